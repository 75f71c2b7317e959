// Reading a form file, the component's capture once it is read, and freeing the form.
#include "FormGenerator.h"
#include "SizedBenchmarks.h"
#include "TLoadedForm.h"
#include "TScalvaneBench.h"

#include "vcl/classes/ReadComponentRes.h"

#include <cstdlib>
#include <map>

namespace {
// glibc keeps small freed blocks unmerged until a large request or a large free comes:
// a 10,000-control form's own lists are large enough to bring that merging into its
// free, a 1,000-control form's leave it to the next read, outside the timing. A large
// request after each free makes every size pay for the merging its free left.
void MergeFreedBlocks() {
    void* Block = std::malloc(4096);
    benchmark::DoNotOptimize(Block);
    std::free(Block);
}

void BM_Loaded(benchmark::State& State, bool Frames) {
    TLoadedForm F({static_cast<int>(State.range(0)), Frames});
    TScalvaneBench S(F.Form()->Scalvane1);
    for (auto _ : State) {
        State.PauseTiming();
        S.ForgetCapture();
        State.ResumeTiming();
        S.Loaded();
    }
    CountControls(State);
}

void BM_LoadForm(benchmark::State& State, bool Frames) {
    const std::string& Data = TLoadedForm::FormFile({static_cast<int>(State.range(0)), Frames});
    for (auto _ : State) {
        TBenchForm* Form = TLoadedForm::Read(Data);
        State.PauseTiming();
        delete Form;
        State.ResumeTiming();
    }
    CountControls(State);
}

void BM_FreeForm(benchmark::State& State, bool Frames) {
    const std::string& Data = TLoadedForm::FormFile({static_cast<int>(State.range(0)), Frames});
    for (auto _ : State) {
        State.PauseTiming();
        TBenchForm* Form = TLoadedForm::Read(Data);
        Form->Show();
        State.ResumeTiming();
        delete Form;
        MergeFreedBlocks();
    }
    CountControls(State);
}

// A form of a class the program lacks, as every real form is to a previewer: its
// class, with a field for every name, and its frames' classes are made while it is read.
void BM_LoadRuntimeForm(benchmark::State& State, bool Frames) {
    static std::map<std::pair<int64_t, bool>, std::string> Files;
    std::string& Data = Files[{State.range(0), Frames}];
    if (Data.empty())
        Data = GenerateForm({static_cast<int>(State.range(0)), Frames}, "TPreviewedForm");
    for (auto _ : State) {
        TAnyFormFile Read = ReadAnyFormFile(Data, _D("Previewed.dfm"));
        State.PauseTiming();
        delete Read.Root;
        State.ResumeTiming();
    }
    CountControls(State);
}

// Freeing such a form, which empties its class's fields name by name.
void BM_FreeRuntimeForm(benchmark::State& State, bool Frames) {
    const std::string Data =
        GenerateForm({static_cast<int>(State.range(0)), Frames}, "TPreviewedForm");
    for (auto _ : State) {
        State.PauseTiming();
        TAnyFormFile Read = ReadAnyFormFile(Data, _D("Previewed.dfm"));
        State.ResumeTiming();
        delete Read.Root;
        MergeFreedBlocks();
    }
    CountControls(State);
}

const bool LoadRegistered = RegisterSized("BM_Loaded", BM_Loaded) &&
                            RegisterSized("BM_LoadForm", BM_LoadForm) &&
                            RegisterSized("BM_FreeForm", BM_FreeForm) &&
                            RegisterSized("BM_LoadRuntimeForm", BM_LoadRuntimeForm) &&
                            RegisterSized("BM_FreeRuntimeForm", BM_FreeRuntimeForm);
} // namespace

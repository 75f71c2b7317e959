// Reading a form file, the component's capture once it is read, and freeing the form.
#include "SizedBenchmarks.h"
#include "TLoadedForm.h"
#include "TScalvaneBench.h"

namespace {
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
    }
    CountControls(State);
}

const bool LoadRegistered = RegisterSized("BM_Loaded", BM_Loaded) &&
                            RegisterSized("BM_LoadForm", BM_LoadForm) &&
                            RegisterSized("BM_FreeForm", BM_FreeForm);
} // namespace

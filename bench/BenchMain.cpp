// scalvane-bench: the benchmarks, the bytes a record takes, and the generated
// form files for runs of the showcase.
//
//   scalvane-bench [benchmark options]
//   scalvane-bench --write-form N FILE [--frames]   writes a form of N controls
//                                                     whose root class is TForm1
//   scalvane-bench --window-drag N [STEPS [RATE]]    a live drag in a real window
//   scalvane-bench --headless-drag N [STEPS [RATE]]  the same drag without a window
#include "FormGenerator.h"
#include "HeadlessDrag.h"
#include "TBenchForm.h"
#include "TLoadedForm.h"
#include "TScalvaneBench.h"
#include "WindowDrag.h"

#include "display/TFaceMeasure.h"

#include "rtl/UnitTable.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/forms/TApplication.h"
#include "vcl/stdctrls/TLabel.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {
// The heap block a text keeps its characters in; none for a short text held inside.
size_t HeapOf(const String& S) {
    const auto* Data = reinterpret_cast<const char*>(S.data());
    const auto* Self = reinterpret_cast<const char*>(&S);
    if (Data >= Self && Data < Self + sizeof(S)) return 0;
    return malloc_usable_size(const_cast<Char*>(S.data()));
}
} // namespace

namespace {
// A record with its font copy, as the capture makes one for a label with a font of its
// own: the two heap blocks, with the allocator's rounding, and the same with the blocks
// of the texts (the control's name, the font's name) that do not fit inside them.
void BM_RecordBytes(benchmark::State& State) {
    TLoadedForm F({10, false});
    TScalvaneBench S(F.Form()->Scalvane1);
    auto* Label = new TLabel(F.Form());
    Label->SetName(_D("Label1234"));
    Label->SetParent(F.Form());
    Label->Font()->SetHeight(-13);
    size_t Bytes = 0, Blocks = 0;
    for (auto _ : State) {
        PCtrlInfo R = S.Capture(Label);
        Blocks = malloc_usable_size(R) + malloc_usable_size(R->Font);
        Bytes = Blocks + HeapOf(R->Name) + HeapOf(R->ParentName) + HeapOf(R->Font->Name());
        TScalvaneBench::Dispose(R);
    }
    State.counters["bytes"] = static_cast<double>(Blocks);
    State.counters["with_texts"] = static_cast<double>(Bytes);
    delete Label;
}
BENCHMARK(BM_RecordBytes);

int WriteForm(int Argc, char** Argv) {
    if (Argc < 4) {
        std::fprintf(stderr, "scalvane-bench: --write-form N FILE [--frames]\n");
        return 2;
    }
    TFormShape Shape{std::atoi(Argv[2]), Argc > 4 && std::string(Argv[4]) == "--frames"};
    std::ofstream Out(Argv[3], std::ios::binary);
    Out << GenerateForm(Shape, "TForm1");
    return Out ? 0 : 1;
}
} // namespace

int main(int Argc, char** Argv) {
    // Text is measured with the faces it is drawn with, as in the showcase.
    TFaceMeasure::InstallForProgram();
    if (Argc > 1 && std::string(Argv[1]) == "--write-form") return WriteForm(Argc, Argv);
    const std::string Mode = Argc > 2 ? Argv[1] : "";
    if (Mode == "--window-drag" || Mode == "--headless-drag") {
        const int Controls = std::atoi(Argv[2]);
        const int Steps = Argc > 3 ? std::atoi(Argv[3]) : 120;
        const int Rate = Argc > 4 ? std::atoi(Argv[4]) : 60;
        if (Controls < 1 || Steps < 1 || Rate < 1) {
            std::fprintf(stderr, "scalvane-bench: %s N [STEPS [RATE]], each above 0\n",
                         Mode.c_str());
            return 2;
        }
        TUnitTable::Module().Initialize();
        Application->Initialize();
        RegisterClass(TBenchForm::StaticClass());
        RegisterClass(TScalvane::StaticClass());
        const int Status = Mode == "--headless-drag" ? RunHeadlessDrag(Controls, Steps, Rate)
                                                     : RunWindowDrag(Controls, Steps, Rate);
        Application->DestroyComponents();
        TUnitTable::Module().Finalize();
        return Status;
    }
    benchmark::Initialize(&Argc, Argv);
    if (benchmark::ReportUnrecognizedArguments(Argc, Argv)) return 2;
    TUnitTable::Module().Initialize();
    Application->Initialize();
    RegisterClass(TBenchForm::StaticClass());
    RegisterClass(TBenchFrame::StaticClass());
    RegisterClass(TScalvane::StaticClass());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Application->DestroyComponents();
    TUnitTable::Module().Finalize();
    return 0;
}

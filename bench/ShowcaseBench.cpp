// One drag step as the headless showcase runs it (the window manager's drag, the
// messages it leaves, the picture of the client area), and the picture alone.
#include "SizedBenchmarks.h"
#include "TLoadedForm.h"
#include "TPassTimer.h"

#include "display/Snapshot.h"
#include "win/Desktop.h"

namespace {
// Besides the time, the step's parts measured in the same iterations: the pass (the
// form's WM_SIZE), the painting, and the rest, which is the desktop's drag and its
// messages.
void BM_ShowcaseStep(benchmark::State& State, bool Frames) {
    TLoadedForm F({static_cast<int>(State.range(0)), Frames});
    const HWND Wnd = F.Handle();
    const TPassTimer Pass(Wnd);
    double DragMs = 0, PaintMs = 0;
    bool Out = false;
    for (auto _ : State) {
        Out = !Out;
        const int D = Out ? 200 : -200;
        const double T0 = TPassTimer::ThreadCpuMs();
        Desktop::Get().Drag(Wnd, WMSZ_BOTTOMRIGHT, {{D, D}});
        PumpMessages();
        const double T1 = TPassTimer::ThreadCpuMs();
        benchmark::DoNotOptimize(RenderClientArea(F.Form()));
        PaintMs += TPassTimer::ThreadCpuMs() - T1;
        DragMs += T1 - T0;
    }
    const double Whole = DragMs + PaintMs;
    if (Whole > 0) {
        State.counters["pass_share"] = Pass.Ms() / Whole;
        State.counters["paint_share"] = PaintMs / Whole;
        State.counters["rest_share"] = (DragMs - Pass.Ms()) / Whole;
    }
    CountControls(State);
}

void BM_ShowcasePaint(benchmark::State& State, bool Frames) {
    TLoadedForm F({static_cast<int>(State.range(0)), Frames});
    for (auto _ : State)
        benchmark::DoNotOptimize(RenderClientArea(F.Form()));
    CountControls(State);
}

const bool ShowcaseRegistered = RegisterSized("BM_ShowcaseStep", BM_ShowcaseStep) &&
                                RegisterSized("BM_ShowcasePaint", BM_ShowcasePaint);
} // namespace

// One drag step as the headless showcase runs it (the window manager's drag, the
// messages it leaves, the picture of the client area), and the picture alone.
#include "SizedBenchmarks.h"
#include "TLoadedForm.h"

#include "display/Snapshot.h"
#include "win/Desktop.h"

namespace {
void BM_ShowcaseStep(benchmark::State& State, bool Frames) {
    TLoadedForm F({static_cast<int>(State.range(0)), Frames});
    const HWND Wnd = F.Handle();
    bool Out = false;
    for (auto _ : State) {
        Out = !Out;
        const int D = Out ? 200 : -200;
        Desktop::Get().Drag(Wnd, WMSZ_BOTTOMRIGHT, {{D, D}});
        PumpMessages();
        benchmark::DoNotOptimize(RenderClientArea(F.Form()));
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

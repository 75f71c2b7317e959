// One drag step as the headless showcase runs it (the window manager's drag, the
// messages it leaves, the picture of the client area), the same steps of a live
// drag, and the picture alone.
#include "DragWalk.h"
#include "SizedBenchmarks.h"
#include "TLoadedForm.h"
#include "TPassTimer.h"

#include "display/Snapshot.h"
#include "win/Desktop.h"

#include <functional>

namespace {
// Steps of a drag, each with its picture of the client area; besides the time, the
// step's parts measured in the same iterations: the pass (the form's WM_SIZE), the
// painting, and the rest, which is the desktop's drag and its messages.
void TimeSteps(benchmark::State& State, TLoadedForm& F, const std::function<void()>& Step) {
    const TPassTimer Pass(F.Handle());
    double DragMs = 0, PaintMs = 0;
    for (auto _ : State) {
        const double T0 = TPassTimer::ThreadCpuMs();
        Step();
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

// A drag of its own each step, 200 pixels out and back: two sizes, drawn again and again.
void BM_ShowcaseStep(benchmark::State& State, bool Frames) {
    TLoadedForm F({static_cast<int>(State.range(0)), Frames});
    bool Out = false;
    TimeSteps(State, F, [&] {
        Out = !Out;
        const int D = Out ? 200 : -200;
        Desktop::Get().Drag(F.Handle(), WMSZ_BOTTOMRIGHT, {{D, D}});
    });
}

// The steps of one live drag, as the window path's hand makes them: through every size
// between, each new font size's texts laid out as the hand first reaches it.
void BM_ShowcaseDrag(benchmark::State& State, bool Frames) {
    TLoadedForm F({static_cast<int>(State.range(0)), Frames});
    Desktop::Get().BeginDrag(F.Handle(), WMSZ_BOTTOMRIGHT);
    int I = 0;
    TimeSteps(State, F, [&] {
        const int D = DragWalk::Out(I++);
        Desktop::Get().DragStep(F.Handle(), {D, D});
    });
    Desktop::Get().EndDrag(F.Handle());
}

void BM_ShowcasePaint(benchmark::State& State, bool Frames) {
    TLoadedForm F({static_cast<int>(State.range(0)), Frames});
    for (auto _ : State)
        benchmark::DoNotOptimize(RenderClientArea(F.Form()));
    CountControls(State);
}

const bool ShowcaseRegistered = RegisterSized("BM_ShowcaseStep", BM_ShowcaseStep) &&
                                RegisterSized("BM_ShowcaseDrag", BM_ShowcaseDrag, false) &&
                                RegisterSized("BM_ShowcasePaint", BM_ShowcasePaint);
} // namespace

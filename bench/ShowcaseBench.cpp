// One drag step as the headless showcase runs it (the window manager's drag, the
// messages it leaves, the picture of the client area), and the picture alone.
#include "SizedBenchmarks.h"
#include "TLoadedForm.h"

#include "display/Snapshot.h"
#include "win/Desktop.h"

#include <ctime>

namespace {
double ShowcaseThreadCpuUs() {
    timespec T{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return static_cast<double>(T.tv_sec) * 1e6 + static_cast<double>(T.tv_nsec) / 1e3;
}

// The form's WM_SIZE, where the component's pass runs, timed from outside the
// component's own procedure.
WNDPROC StepFormProc = nullptr;
double StepSizeUs = 0;
LRESULT CALLBACK TimedSizeProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg != WM_SIZE) return CallWindowProcW(StepFormProc, Wnd, Msg, WParam, LParam);
    const double Start = ShowcaseThreadCpuUs();
    const LRESULT R = CallWindowProcW(StepFormProc, Wnd, Msg, WParam, LParam);
    StepSizeUs += ShowcaseThreadCpuUs() - Start;
    return R;
}

// Besides the time, the step's parts measured in the same iterations: the pass (the
// form's WM_SIZE), the painting, and the rest, which is the desktop's drag and its
// messages.
void BM_ShowcaseStep(benchmark::State& State, bool Frames) {
    TLoadedForm F({static_cast<int>(State.range(0)), Frames});
    const HWND Wnd = F.Handle();
    StepFormProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(Wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TimedSizeProc)));
    StepSizeUs = 0;
    double DragUs = 0, PaintUs = 0;
    bool Out = false;
    for (auto _ : State) {
        Out = !Out;
        const int D = Out ? 200 : -200;
        const double T0 = ShowcaseThreadCpuUs();
        Desktop::Get().Drag(Wnd, WMSZ_BOTTOMRIGHT, {{D, D}});
        PumpMessages();
        const double T1 = ShowcaseThreadCpuUs();
        benchmark::DoNotOptimize(RenderClientArea(F.Form()));
        PaintUs += ShowcaseThreadCpuUs() - T1;
        DragUs += T1 - T0;
    }
    SetWindowLongPtrW(Wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StepFormProc));
    const double Whole = DragUs + PaintUs;
    if (Whole > 0) {
        State.counters["pass_share"] = StepSizeUs / Whole;
        State.counters["paint_share"] = PaintUs / Whole;
        State.counters["rest_share"] = (DragUs - StepSizeUs) / Whole;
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

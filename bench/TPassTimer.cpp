/*
 * Puts TimedSizeProc in front of the window's procedure and adds up the CPU time of its WM_SIZE
 * calls. The saved procedure and the sum are shared by all timers, so a second one made while the
 * first lives would save TimedSizeProc as its own target and call itself without end.
 */
#include "TPassTimer.h"

#include <ctime>

namespace {
WNDPROC FormProc = nullptr;
double PassMs = 0;

LRESULT CALLBACK TimedSizeProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg != WM_SIZE) return CallWindowProcW(FormProc, Wnd, Msg, WParam, LParam);
    const double Start = TPassTimer::ThreadCpuMs();
    const LRESULT R = CallWindowProcW(FormProc, Wnd, Msg, WParam, LParam);
    PassMs += TPassTimer::ThreadCpuMs() - Start;
    return R;
}
} // namespace

TPassTimer::TPassTimer(HWND Wnd) : FWnd(Wnd) {
    PassMs = 0;
    FormProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(Wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TimedSizeProc)));
}

TPassTimer::~TPassTimer() {
    SetWindowLongPtrW(FWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FormProc));
}

double TPassTimer::Ms() const {
    return PassMs;
}

double TPassTimer::ThreadCpuMs() {
    timespec T{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return static_cast<double>(T.tv_sec) * 1e3 + static_cast<double>(T.tv_nsec) / 1e6;
}

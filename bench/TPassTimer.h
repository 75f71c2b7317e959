// Times the form's WM_SIZE, where the component's pass runs, from outside the
// component's own procedure, on the thread's CPU clock: the headless step and the
// window drag measure their pass alike. One at a time.
#pragma once

#include "win/Windows.h"

class TPassTimer {
public:
    explicit TPassTimer(HWND Wnd);
    // Gives the form its procedure back.
    ~TPassTimer();
    TPassTimer(const TPassTimer&) = delete;
    TPassTimer& operator=(const TPassTimer&) = delete;

    // CPU time spent in the form's WM_SIZE since the timer was made.
    double Ms() const;

    // The calling thread's CPU time.
    static double ThreadCpuMs();

private:
    HWND FWnd;
};

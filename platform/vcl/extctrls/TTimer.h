// A non-visual component that raises OnTimer every Interval milliseconds while Enabled.
#pragma once

#include "vcl/classes/TComponent.h"
#include "vcl/typinfo/TypInfo.h"

class TTimer : public TComponent {
    VCL_DECLARE_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* AOwner);

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    int Interval() const { return FInterval; }
    void SetInterval(int Value);
    // What the message loop does when the interval has passed: raises OnTimer if
    // the timer is on and has an interval.
    void Timer();
    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent Value) { FOnTimer = Value; }

private:
    bool FEnabled = true;
    int FInterval = 1000;
    TNotifyEvent FOnTimer;
};

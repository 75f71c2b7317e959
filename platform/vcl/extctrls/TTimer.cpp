/*
 * Publishes a timer's properties and decides, each time Timer is called, whether OnTimer is
 * raised.
 */
#include "vcl/extctrls/TTimer.h"

#include "vcl/classes/TClassBuilder.h"

#include <algorithm>

TMetaClass& TTimer::StaticClass() {
    static TMetaClass M(_D("TTimer"), &TComponent::StaticClass(), &CreateComponent<TTimer>);
    static const bool Filled =
        (TClassBuilder<TTimer>(M)
             .Bool(_D("Enabled"), &TTimer::Enabled, &TTimer::SetEnabled, true)
             .Int(_D("Interval"), &TTimer::Interval, &TTimer::SetInterval, 1000)
             .Event(_D("OnTimer"), TypeInfoTNotifyEvent(), &TTimer::FOnTimer),
         true);
    (void)Filled;
    return M;
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

void TTimer::SetInterval(int Value) {
    // A negative interval becomes 0, and Timer raises nothing at 0 even while the timer is
    // enabled.
    FInterval = std::max(Value, 0);
}

void TTimer::Timer() {
    if (FEnabled && FInterval > 0 && FOnTimer) FOnTimer(this);
}

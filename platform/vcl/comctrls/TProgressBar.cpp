/*
 * Keeps a position within a range and publishes both to form files. Outside loading, a new limit
 * first pulls the other along if the range would be reversed, then passes the position through
 * SetPosition to be clamped. During loading the setters store raw values, as one limit may arrive
 * before the other, and Loaded brings them into order. StepBy moves the position within the same
 * limits.
 */
#include "vcl/comctrls/TProgressBar.h"

#include "vcl/classes/TClassBuilder.h"

#include <algorithm>

TMetaClass& TProgressBar::StaticClass() {
    static TMetaClass M(_D("TProgressBar"), &TWinControl::StaticClass(),
                        &CreateComponent<TProgressBar>);
    static const bool Filled =
        (TClassBuilder<TProgressBar>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TProgressBar::Align, &TProgressBar::SetAlign,
                  alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TProgressBar::Anchors,
                  &TProgressBar::SetAnchors)
             .Stored(&TProgressBar::IsAnchorsStored)
             .Obj<TSizeConstraints>(_D("Constraints"), &TProgressBar::Constraints,
                                    &TProgressBar::SetConstraints)
             .Bool(_D("Enabled"), &TProgressBar::Enabled, &TProgressBar::SetEnabled, true)
             .Int(_D("Max"), &TProgressBar::Max, &TProgressBar::SetMax, 100)
             .Int(_D("Min"), &TProgressBar::Min, &TProgressBar::SetMin, 0)
             .Ord(_D("Orientation"), TypeInfoTProgressBarOrientation, &TProgressBar::Orientation,
                  &TProgressBar::SetOrientation, pbHorizontal)
             .Int(_D("Position"), &TProgressBar::Position, &TProgressBar::SetPosition, 0)
             .Bool(_D("Smooth"), &TProgressBar::Smooth, &TProgressBar::SetSmooth, false)
             .Int(_D("Step"), &TProgressBar::Step, &TProgressBar::SetStep, 10)
             .Int(_D("TabOrder"), &TProgressBar::TabOrder, &TProgressBar::SetTabOrder, -1)
             .Stored(&TProgressBar::IsTabOrderStored)
             .Bool(_D("TabStop"), &TProgressBar::TabStop, &TProgressBar::SetTabStop, false)
             .Bool(_D("Visible"), &TProgressBar::Visible, &TProgressBar::SetVisible, true),
         true);
    (void)Filled;
    return M;
}

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner) {
    FTabStop = false;
    SetBounds(0, 0, 150, 17);
}

// A range set backwards takes the other end along, as the host's bar does. A form
// file's values are taken as they come and brought in line once all are read.
void TProgressBar::SetMin(int Value) {
    FMin = Value;
    if (ComponentState().Contains(csLoading)) return;
    // From 0 to 100 at 50, SetMin(120) raises Max to 120, and the position follows to 120.
    if (FMax < FMin) FMax = FMin;
    SetPosition(FPosition);
}

void TProgressBar::SetMax(int Value) {
    FMax = Value;
    if (ComponentState().Contains(csLoading)) return;
    if (FMin > FMax) FMin = FMax;
    SetPosition(FPosition);
}

void TProgressBar::SetPosition(int Value) {
    // std::clamp requires FMin <= FMax, which need not hold yet while loading.
    FPosition = ComponentState().Contains(csLoading) ? Value : std::clamp(Value, FMin, FMax);
}

void TProgressBar::Loaded() {
    TWinControl::Loaded();
    // Passing Max its own value runs the checks skipped while loading: a file with Min 50 and Max
    // 20 ends with Min 20 and Position 20.
    SetMax(FMax);
}

void TProgressBar::StepBy(int Delta) {
    // The sum is formed in 64 bits because FPosition + Delta could overflow int; the clamped
    // result fits again. From 95, a step of 10 stops at a Max of 100.
    SetPosition(static_cast<int>(std::clamp<int64_t>(int64_t{FPosition} + Delta, FMin, FMax)));
}

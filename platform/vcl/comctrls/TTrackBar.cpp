/*
 * Keeps Min no greater than Max and Position between them once loading is over. SetMin and SetMax
 * first mend the range and then pass the current position through SetPosition, the one place that
 * clamps it and runs OnChange. While csLoading is set these setters only store, because a form
 * file's values arrive one by one and may not fit together yet; Loaded then applies the rules.
 */
#include "vcl/comctrls/TTrackBar.h"

#include "vcl/classes/TClassBuilder.h"

#include <algorithm>

TMetaClass& TTrackBar::StaticClass() {
    static TMetaClass M(_D("TTrackBar"), &TWinControl::StaticClass(), &CreateComponent<TTrackBar>);
    static const bool Filled =
        (TClassBuilder<TTrackBar>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TTrackBar::Align, &TTrackBar::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TTrackBar::Anchors, &TTrackBar::SetAnchors)
             .Stored(&TTrackBar::IsAnchorsStored)
             .Obj<TSizeConstraints>(_D("Constraints"), &TTrackBar::Constraints,
                                    &TTrackBar::SetConstraints)
             .Bool(_D("Enabled"), &TTrackBar::Enabled, &TTrackBar::SetEnabled, true)
             .Int(_D("Frequency"), &TTrackBar::Frequency, &TTrackBar::SetFrequency, 1)
             .Int(_D("LineSize"), &TTrackBar::LineSize, &TTrackBar::SetLineSize, 1)
             .Int(_D("Max"), &TTrackBar::Max, &TTrackBar::SetMax, 10)
             .Int(_D("Min"), &TTrackBar::Min, &TTrackBar::SetMin, 0)
             .Ord(_D("Orientation"), TypeInfoTTrackBarOrientation, &TTrackBar::Orientation,
                  &TTrackBar::SetOrientation, trHorizontal)
             .Int(_D("PageSize"), &TTrackBar::PageSize, &TTrackBar::SetPageSize, 2)
             .Int(_D("Position"), &TTrackBar::Position, &TTrackBar::SetPosition, 0)
             .Int(_D("SelEnd"), &TTrackBar::SelEnd, &TTrackBar::SetSelEnd, 0)
             .Int(_D("SelStart"), &TTrackBar::SelStart, &TTrackBar::SetSelStart, 0)
             .Int(_D("TabOrder"), &TTrackBar::TabOrder, &TTrackBar::SetTabOrder, -1)
             .Stored(&TTrackBar::IsTabOrderStored)
             .Bool(_D("TabStop"), &TTrackBar::TabStop, &TTrackBar::SetTabStop, true)
             .Ord(_D("TickMarks"), TypeInfoTTickMark, &TTrackBar::TickMarks,
                  &TTrackBar::SetTickMarks, tmBottomRight)
             .Ord(_D("TickStyle"), TypeInfoTTickStyle, &TTrackBar::TickStyle,
                  &TTrackBar::SetTickStyle, tsAuto)
             .Bool(_D("Visible"), &TTrackBar::Visible, &TTrackBar::SetVisible, true)
             .Event(_D("OnChange"), TypeInfoTNotifyEvent(), &TTrackBar::FOnChange),
         true);
    (void)Filled;
    return M;
}

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 150, 45);
}

// A range set backwards takes the other end along; the thumb stays inside. A form
// file's values are taken as they come and brought in line once all are read.
void TTrackBar::SetMin(int Value) {
    FMin = Value;
    if (ComponentState().Contains(csLoading)) return;
    // Mended before SetPosition, since std::clamp needs a low end that is not above the high one.
    // With a range of 0 to 10, SetMin(20) gives 20 to 20 and moves the thumb to 20.
    if (FMax < FMin) FMax = FMin;
    SetPosition(FPosition);
}

void TTrackBar::SetMax(int Value) {
    FMax = Value;
    if (ComponentState().Contains(csLoading)) return;
    // The mirror case: with a range of 0 to 10, SetMax(-5) gives -5 to -5.
    if (FMin > FMax) FMin = FMax;
    SetPosition(FPosition);
}

void TTrackBar::Loaded() {
    TWinControl::Loaded();
    // The base call comes first because SetMax goes on to clamp only when csLoading is off. Going
    // through SetMax lets Max win: a file with Min 50 and Max 10 ends as 10 to 10.
    SetMax(FMax);
}

void TTrackBar::SetPosition(int Value) {
    if (ComponentState().Contains(csLoading)) {
        FPosition = Value;
        return;
    }
    Value = std::clamp(Value, FMin, FMax);
    // Compared after clamping, so SetPosition(99) with the thumb already at a Max of 10 does not
    // run OnChange.
    if (Value == FPosition) return;
    FPosition = Value;
    // FPosition is stored by now, so the handler reads the new position.
    if (FOnChange && !ComponentState().Contains(csLoading)) FOnChange(this);
}

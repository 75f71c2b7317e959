/*
 * Steps an integer position and shows it as text in an associated control. Changes of position go
 * through SetPosition, which clamps to the range and then refreshes the text; Click first works
 * out the stepped or wrapped value and hands it over. While csLoading is set, values are stored as
 * they come, neither clamped nor shown, and Loaded settles both afterwards.
 */
#include "vcl/comctrls/TUpDown.h"

#include "rtl/SysUtils.h"
#include "vcl/classes/TClassBuilder.h"

#include <algorithm>

TMetaClass& TUpDown::StaticClass() {
    static TMetaClass M(_D("TUpDown"), &TWinControl::StaticClass(), &CreateComponent<TUpDown>);
    // Initialising this static fills the property table once, on the first call. The defaults
    // listed must agree with the field initialisers and the constructor, so change them together.
    static const bool Filled =
        (TClassBuilder<TUpDown>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TUpDown::Align, &TUpDown::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TUpDown::Anchors, &TUpDown::SetAnchors)
             .Stored(&TUpDown::IsAnchorsStored)
             .Obj<TWinControl>(_D("Associate"), &TUpDown::Associate, &TUpDown::SetAssociate)
             .Bool(_D("ArrowKeys"), &TUpDown::ArrowKeys, &TUpDown::SetArrowKeys, true)
             .Obj<TSizeConstraints>(_D("Constraints"), &TUpDown::Constraints,
                                    &TUpDown::SetConstraints)
             .Bool(_D("Enabled"), &TUpDown::Enabled, &TUpDown::SetEnabled, true)
             .Int(_D("Increment"), &TUpDown::Increment, &TUpDown::SetIncrement, 1)
             .Int(_D("Max"), &TUpDown::Max, &TUpDown::SetMax, 100)
             .Int(_D("Min"), &TUpDown::Min, &TUpDown::SetMin, 0)
             .Ord(_D("Orientation"), TypeInfoTUDOrientation, &TUpDown::Orientation,
                  &TUpDown::SetOrientation, udVertical)
             .Int(_D("Position"), &TUpDown::Position, &TUpDown::SetPosition, 0)
             .Int(_D("TabOrder"), &TUpDown::TabOrder, &TUpDown::SetTabOrder, -1)
             .Stored(&TUpDown::IsTabOrderStored)
             .Bool(_D("TabStop"), &TUpDown::TabStop, &TUpDown::SetTabStop, false)
             .Bool(_D("Thousands"), &TUpDown::Thousands, &TUpDown::SetThousands, true)
             .Bool(_D("Visible"), &TUpDown::Visible, &TUpDown::SetVisible, true)
             .Bool(_D("Wrap"), &TUpDown::Wrap, &TUpDown::SetWrap, false)
             .Event(_D("OnChanging"), TChangingEvent::TypeInfo(_D("TUDChangingEvent")),
                    &TUpDown::FOnChanging)
             .Event(_D("OnClick"), TUDClickEvent::TypeInfo(_D("TUDClickEvent")),
                    &TUpDown::FOnUDClick),
         true);
    (void)Filled;
    return M;
}

TUpDown::TUpDown(TComponent* AOwner) : TWinControl(AOwner) {
    // Matches the default of false that the property table gives for TabStop.
    FTabStop = false;
    SetBounds(0, 0, 17, 25);
}

// A form file's values are taken as they come and brought in line once all are read.
void TUpDown::SetMin(int Value) {
    FMin = Value;
    if (!ComponentState().Contains(csLoading)) SetPosition(FPosition);
}

void TUpDown::SetMax(int Value) {
    FMax = Value;
    // With Position at 80, lowering Max to 50 brings Position to 50 and refreshes the text.
    if (!ComponentState().Contains(csLoading)) SetPosition(FPosition);
}

void TUpDown::SetPosition(int Value) {
    // The limits are sorted because std::clamp needs low before high: with Min 10 and Max 0, a
    // value of 15 becomes 10.
    if (!ComponentState().Contains(csLoading))
        Value = std::clamp(Value, std::min(FMin, FMax), std::max(FMin, FMax));
    FPosition = Value;
    UpdateAssociate();
}

void TUpDown::SetThousands(bool Value) {
    FThousands = Value;
    UpdateAssociate();
}

void TUpDown::SetAssociate(TWinControl* Value) {
    // Associating the control with itself counts as having no associate.
    if (Value == this) Value = nullptr;
    ReferTo(FAssociate, Value);
    if (!Value || ComponentState().Contains(csLoading)) return;
    // Set in code, the arrows take the right end of the control they serve, as a
    // form file already has them placed.
    if (!Value->ComponentState().Contains(csLoading) && Value->Parent() == Parent()) {
        // The pair fills the room the associate had: at left 10 and 100 wide, with arrows 17 wide,
        // it shrinks to 83 and the arrows go to 93.
        const int W = Width();
        Value->SetWidth(std::max(Value->Width() - W, 0));
        SetBounds(Value->Left() + Value->Width(), Value->Top(), W, Value->Height());
    }
    UpdateAssociate();
}

void TUpDown::Loaded() {
    TWinControl::Loaded();
    // Must follow the inherited call, since SetPosition clamps and shows only once csLoading is
    // gone.
    SetPosition(FPosition);
}

void TUpDown::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    // Without this the pointer would outlive the control it refers to.
    if (Operation == opRemove && AComponent == FAssociate) FAssociate = nullptr;
}

void TUpDown::UpdateAssociate() {
    if (!FAssociate || ComponentState().Contains(csLoading)) return;
    // Widened before negating, as the lowest int has no positive counterpart in int.
    String Digits = IntToStr(FPosition < 0 ? -static_cast<int64_t>(FPosition) : FPosition);
    // Working from the right keeps the remaining indices valid: 1234567 gets a comma at 4, then at
    // 1, giving 1,234,567.
    if (FThousands)
        for (int I = static_cast<int>(Digits.size()) - 3; I > 0; I -= 3)
            Digits.insert(static_cast<size_t>(I), 1, static_cast<Char>(','));
    FAssociate->SetText(FPosition < 0 ? _D("-") + Digits : Digits);
}

void TUpDown::Click(TUDBtnType Button) {
    bool Allow = true;
    if (FOnChanging) FOnChanging(this, Allow);
    if (!Allow) return;
    const int Lo = std::min(FMin, FMax), Hi = std::max(FMin, FMax);
    // Summed in 64 bits so that a step near the limits of int cannot overflow.
    const int64_t Next =
        int64_t{FPosition} + (Button == btNext ? FIncrement : -int64_t{FIncrement});
    int Value;
    // Wrapping lands on the opposite end and drops the excess: in 0 to 100, 90 plus 30 gives 0
    // with FWrap, otherwise 100.
    if (Next > Hi)
        Value = FWrap ? Lo : Hi;
    else if (Next < Lo)
        Value = FWrap ? Hi : Lo;
    else
        Value = static_cast<int>(Next);
    SetPosition(Value);
    if (FOnUDClick) FOnUDClick(this, Button);
}

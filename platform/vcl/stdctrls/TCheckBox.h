// A box that is checked, unchecked or greyed, with its caption beside it.
#pragma once

#include "vcl/controls/TWinControl.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
extern const TTypeInfo TypeInfoTCheckBoxState;

class TCheckBox : public TWinControl {
    VCL_DECLARE_CLASS(TCheckBox, TWinControl)
public:
    explicit TCheckBox(TComponent* AOwner);

    // Any change of state clicks the box (OnClick), once loading is done, as on the host.
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState Value);
    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
    // Whether the user's clicks pass through the greyed state.
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }

    // What the user's click does: the next state, unchecked, checked, then greyed if allowed.
    void Toggle();

    // Breaks the caption into lines at word ends to fit beside the glyph.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value) { FWordWrap = Value; }

private:
    bool FWordWrap = false;
    TCheckBoxState FState = cbUnchecked;
    bool FAllowGrayed = false;
};

// A choice among the radio buttons of one parent: checking one unchecks the others.
#pragma once

#include "vcl/controls/TWinControl.h"

class TRadioButton : public TWinControl {
    VCL_DECLARE_CLASS(TRadioButton, TWinControl)
public:
    explicit TRadioButton(TComponent* AOwner);

    // Only the checked button of a group is a tab stop, as the host keeps it.
    // Checking clicks the button (OnClick) once loading is done.
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

    // Breaks the caption into lines at word ends to fit beside the glyph.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value) { FWordWrap = Value; }

private:
    bool FWordWrap = false;
    bool FChecked = false;
};

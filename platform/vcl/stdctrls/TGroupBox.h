// A captioned frame that holds other controls, aligned below its caption and
// inside its etched edge.
#pragma once

#include "vcl/controls/TWinControl.h"

class TGroupBox : public TWinControl {
    VCL_DECLARE_CLASS(TGroupBox, TWinControl)
public:
    explicit TGroupBox(TComponent* AOwner);

protected:
    void AdjustClientRect(RECT& Rect) const override;
    void FontChanged() override;
};

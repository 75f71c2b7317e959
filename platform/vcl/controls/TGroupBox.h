// A captioned frame that holds other controls.
#pragma once

#include "vcl/controls/TWinControl.h"

class TGroupBox : public TWinControl {
    VCL_DECLARE_CLASS(TGroupBox, TWinControl)
public:
    explicit TGroupBox(TComponent* AOwner);
};

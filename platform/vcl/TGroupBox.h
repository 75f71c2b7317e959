// A captioned frame that holds other controls.
#pragma once

#include "TWinControl.h"

class TGroupBox : public TWinControl {
    VCL_DECLARE_CLASS(TGroupBox, TWinControl)
public:
    explicit TGroupBox(TComponent* AOwner);
};

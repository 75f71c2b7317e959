// A windowed control with a published Text instead of a Caption, as an edit box.
#pragma once

#include "vcl/controls/TWinControl.h"

class TEditCtl : public TWinControl {
    VCL_DECLARE_CLASS(TEditCtl, TWinControl)
public:
    explicit TEditCtl(TComponent* AOwner) : TWinControl(AOwner) {}
};

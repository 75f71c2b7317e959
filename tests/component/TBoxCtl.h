// A windowed container, as a panel: the controls placed in it are still owned by
// the form.
#pragma once

#include "vcl/controls/TWinControl.h"

class TBoxCtl : public TWinControl {
    VCL_DECLARE_CLASS(TBoxCtl, TWinControl)
public:
    explicit TBoxCtl(TComponent* AOwner) : TWinControl(AOwner) {
        FControlStyle << csAcceptsControls;
    }
};

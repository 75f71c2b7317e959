// Controls drawn on their parent's surface, without a window of their own.
#pragma once

#include "vcl/controls/TControl.h"

class TGraphicControl : public TControl {
    VCL_DECLARE_CLASS(TGraphicControl, TControl)
public:
    explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
};

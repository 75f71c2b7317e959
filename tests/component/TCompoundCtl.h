// A control that owns a component of its own without being a frame.
#pragma once

#include "vcl/controls/TGraphicControl.h"

class TCompoundCtl : public TGraphicControl {
    VCL_DECLARE_CLASS(TCompoundCtl, TGraphicControl)
public:
    explicit TCompoundCtl(TComponent* AOwner) : TGraphicControl(AOwner) { new TComponent(this); }
};

// A control as most are: a caption, a published font and ParentFont.
#pragma once

#include "vcl/controls/TGraphicControl.h"

class TFontCtl : public TGraphicControl {
    VCL_DECLARE_CLASS(TFontCtl, TGraphicControl)
public:
    explicit TFontCtl(TComponent* AOwner) : TGraphicControl(AOwner) {}
};

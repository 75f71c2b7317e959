// A control whose class publishes no font and no text: only its place and size.
#pragma once

#include "vcl/controls/TGraphicControl.h"

class TPlainCtl : public TGraphicControl {
    VCL_DECLARE_CLASS(TPlainCtl, TGraphicControl)
public:
    explicit TPlainCtl(TComponent* AOwner) : TGraphicControl(AOwner) {}
};

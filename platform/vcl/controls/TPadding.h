// The space a windowed control keeps free inside its client area when it aligns
// its children; none unless it is given.
#pragma once

#include "vcl/controls/TMargins.h"

class TPadding : public TMargins {
    VCL_DECLARE_CLASS(TPadding, TMargins)
public:
    TPadding() : TMargins(0) {}
};

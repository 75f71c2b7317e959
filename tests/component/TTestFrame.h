// A frame class of the application; on a form it stands as an inline entry.
#pragma once

#include "vcl/forms/TFrame.h"

class TTestFrame : public TFrame {
    VCL_DECLARE_CLASS(TTestFrame, TFrame)
public:
    explicit TTestFrame(TComponent* AOwner) : TFrame(AOwner) {}
};

// The frame class that frame classes of an application derive from.
#pragma once

#include "vcl/forms/TCustomFrame.h"

class TFrame : public TCustomFrame {
    VCL_DECLARE_CLASS(TFrame, TCustomFrame)
public:
    explicit TFrame(TComponent* AOwner) : TCustomFrame(AOwner) {}
};

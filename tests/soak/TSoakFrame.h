// The frame class of the soak's form file and of the frames it creates.
#pragma once

#include "vcl/forms/TFrame.h"

class TSoakFrame : public TFrame {
    VCL_DECLARE_CLASS(TSoakFrame, TFrame)
public:
    explicit TSoakFrame(TComponent* AOwner) : TFrame(AOwner) {}
};

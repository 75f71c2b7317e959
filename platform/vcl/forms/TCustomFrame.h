// Frames: a control that owns the controls placed on it. On a form a frame stands
// as an inline entry, and the components listed inside it belong to the frame.
#pragma once

#include "vcl/controls/TWinControl.h"

class TCustomFrame : public TWinControl {
    VCL_DECLARE_CLASS(TCustomFrame, TWinControl)
public:
    explicit TCustomFrame(TComponent* AOwner);
    // A frame class of its own reads its form file, as a form does.
    void AfterConstruction() override;
    TComponent* ChildOwner(TComponent*) override { return this; }
    // The frame's own non-visual components are written inside its entry, as a form's are.
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
};

// A raised or lowered surface that holds other controls, with a caption drawn
// in its middle (or at one side).
#pragma once

#include "vcl/controls/TAlignment.h"
#include "vcl/controls/TWinControl.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
extern const TTypeInfo TypeInfoTBevelCut;

class TPanel : public TWinControl {
    VCL_DECLARE_CLASS(TPanel, TWinControl)
public:
    explicit TPanel(TComponent* AOwner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { FAlignment = Value; }
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    // Widths in pixels: each bevel's, and the flat border between the two.
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);
    // With it, the panel takes the size that holds its visible children.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool AutoSizesToChildren() const override { return FAutoSize; }

protected:
    void AdjustClientRect(RECT& Rect) const override;

private:
    TAlignment FAlignment = taCenter;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    bool FAutoSize = false;
};

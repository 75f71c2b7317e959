// The fill of a shape: a colour and a pattern, or none (bsClear).
#pragma once

#include "vcl/classes/TPersistent.h"
#include "vcl/graphics/Graphics.h"

#include <functional>

enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
extern const TTypeInfo TypeInfoTBrushStyle;

class TBrush : public TPersistent {
    VCL_DECLARE_CLASS(TBrush, TPersistent)
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value);

    void Assign(const TPersistent* Source) override;
    // Called after every change, for the control that draws with the brush.
    void SetOnChange(std::function<void()> Handler) { FOnChange = std::move(Handler); }

private:
    void Changed();
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
    std::function<void()> FOnChange;
};

// The outline of a shape: colour, line style and width in pixels.
#pragma once

#include "vcl/classes/TPersistent.h"
#include "vcl/graphics/Graphics.h"

#include <functional>

enum TPenStyle {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame,
    psUserStyle,
    psAlternate
};
extern const TTypeInfo TypeInfoTPenStyle;

class TPen : public TPersistent {
    VCL_DECLARE_CLASS(TPen, TPersistent)
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle Value);
    int Width() const { return FWidth; }
    // Negative widths are ignored, as the host's pen does.
    void SetWidth(int Value);

    void Assign(const TPersistent* Source) override;
    // Called after every change, for the control that draws with the pen.
    void SetOnChange(std::function<void()> Handler) { FOnChange = std::move(Handler); }

private:
    void Changed();
    TColor FColor = clBlack;
    TPenStyle FStyle = psSolid;
    int FWidth = 1;
    std::function<void()> FOnChange;
};

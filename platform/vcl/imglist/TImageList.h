// A non-visual list of images of one size, kept as the designer wrote them.
#pragma once

#include "vcl/classes/TComponent.h"
#include "vcl/graphics/Graphics.h"

#include <string>

class TImageList : public TComponent {
    VCL_DECLARE_CLASS(TImageList, TComponent)
public:
    explicit TImageList(TComponent* AOwner);

    TColor BkColor() const { return FBkColor; }
    void SetBkColor(TColor Value) { FBkColor = Value; }
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    bool Masked() const { return FMasked; }
    void SetMasked(bool Value) { FMasked = Value; }
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    // The images as the form file holds them, kept byte for byte.
    const std::string& Bitmap() const { return FBitmap; }
    void DefineProperties(TFiler& Filer) override;

private:
    TColor FBkColor = clNone;
    int FHeight = 16;
    bool FMasked = true;
    int FWidth = 16;
    std::string FBitmap;
};

// What an image shows: the picture owns its graphic (a bitmap here) and keeps it
// in form files as Picture.Data, the graphic's class name and then its own data.
#pragma once

#include "vcl/graphics/TBitmap.h"

#include <functional>
#include <memory>

class TPicture : public TPersistent {
    VCL_DECLARE_CLASS(TPicture, TPersistent)
public:
    TPicture();
    ~TPicture() override;

    // nullptr while the picture holds nothing.
    TBitmap* Graphic() const { return FGraphic.get(); }
    // The bitmap, made (empty) when the picture holds none yet.
    TBitmap* Bitmap();
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

    // Takes a copy of a picture's or a bitmap's graphic; nullptr empties the picture.
    void Assign(const TPersistent* Source) override;
    void DefineProperties(TFiler& Filer) override;

    // Called after the graphic or its image is replaced, for the control that shows it.
    void SetOnChange(std::function<void()> Handler) { FOnChange = std::move(Handler); }

private:
    void ReadData(const std::string& Data);
    std::string WriteData() const;
    void SetGraphic(std::unique_ptr<TBitmap> Value);
    void Changed();

    std::unique_ptr<TBitmap> FGraphic;
    std::function<void()> FOnChange;
};

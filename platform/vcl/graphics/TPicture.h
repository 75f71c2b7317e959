// What an image shows: the picture owns its graphic and keeps it in form files as
// Picture.Data, the graphic's class name and then its own data. A bitmap is read
// here; the host's other graphics (icons, PNG and JPEG images, metafiles, GIFs) are
// kept as their data for whoever draws them, and written back as they came.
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
    // The size of the bitmap, or the one another graphic's data gives (0 when unknown).
    int Width() const;
    int Height() const;

    // Another graphic: its class name (TIcon, TPngImage, ...) and its data as the
    // form file holds it; empty while the picture holds a bitmap or nothing.
    const String& OtherClass() const { return FOtherClass; }
    const std::string& OtherData() const { return FOtherData; }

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
    String FOtherClass;
    std::string FOtherData;
    std::function<void()> FOnChange;
};

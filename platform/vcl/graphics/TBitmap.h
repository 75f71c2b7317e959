// A device-independent bitmap as a BMP file holds it: 1, 4, 8, 16, 24 or 32 bits
// per pixel with its palette, uncompressed, run-length (8 and 4 bits) or with
// colour masks (16 and 32 bits), under any of the headers the host reads. The bytes come from form
// files and are not trusted: loading checks every size against the data before it takes anything,
// and a bitmap that fails to load keeps what it held before.
#pragma once

#include "rtl/Exception.h"
#include "vcl/classes/TPersistent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Bitmap data that is malformed or of a kind this class does not read. A form
// file that carries such data is unreadable, so this is a read error too.
RTL_EXCEPTION_CLASS(EInvalidGraphic, EReadError);

class TBitmap : public TPersistent {
    VCL_DECLARE_CLASS(TBitmap, TPersistent)
public:
    bool Empty() const { return FDib.Width == 0; }
    int Width() const { return FDib.Width; }
    int Height() const { return FDib.Height; }
    int BitCount() const { return FDib.BitCount; }
    int PaletteSize() const { return static_cast<int>(FDib.Palette.size() / 4); }
    // Colours as Windows' RGB() makes them: red in the low byte, blue in the third.
    uint32_t PaletteRGB(int Index) const;
    // The pixel at X, Y counted from the top-left corner; an index beyond the
    // palette shows black.
    uint32_t PixelRGB(int X, int Y) const;

    // A whole BMP file: BITMAPFILEHEADER, a core, info, V4 or V5 header, palette, pixel rows.
    // EInvalidGraphic when the data is malformed or of an unsupported kind.
    void LoadFromBytes(std::string_view Bmp);
    // The BMP file as it was read, byte for byte; an empty bitmap gives no bytes.
    std::string SaveToBytes() const;

    // The bitmap as form files hold it: a 32-bit little-endian size, then the BMP file.
    void ReadData(std::string_view Data);
    std::string WriteData() const;

    void Assign(const TPersistent* Source) override;
    // Form files hold a glyph's bitmap as Glyph.Data, in the same layout.
    void DefineProperties(TFiler& Filer) override;

    // Called after the image is replaced, for the picture that holds the bitmap.
    void SetOnChange(std::function<void()> Handler) { FOnChange = std::move(Handler); }

private:
    // The file is kept as it was read, so that writing gives back the same bytes;
    // the numbers are taken from the header once, the palette as four-byte entries
    // and run-length rows spelt out to one byte a pixel.
    struct TDib {
        std::string File;
        std::string Palette;
        std::string Bits;
        std::array<uint32_t, 3> Masks{}; // red, green, blue of 16 and 32 bits
        int Width = 0;
        int Height = 0;
        int BitCount = 0;
        bool TopDown = false;
        size_t Stride = 0;
    };
    void SetDib(TDib Value);

    TDib FDib;
    std::function<void()> FOnChange;
};

/*
 * Cuts one image out of an image list's stored data and returns it as a new ARGB surface, which
 * the caller owns. The images BMP has to be loaded first, because its end is where the mask BMP
 * starts. The index then picks a cell of the images BMP, and the cell is copied pixel by pixel,
 * with masked pixels left transparent. A check that fails on the way gives nullptr.
 */
#include "ImageListSurface.h"

#include "vcl/graphics/TBitmap.h"
#include "vcl/imglist/TImageList.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace {
constexpr size_t HeaderSize = 28;
constexpr uint32_t MaskedFlag = 0x0001;

// Callers check that At + Bytes lies within D; Bytes is at most 4, what the result holds.
uint32_t LittleEndian(std::string_view D, size_t At, int Bytes) {
    uint32_t V = 0;
    for (int I = Bytes - 1; I >= 0; --I)
        V = V << 8 | static_cast<uint8_t>(D[At + I]);
    return V;
}

// The BMP file at At, whose own header says how long it is.
bool LoadBmp(std::string_view D, size_t At, TBitmap& Into, size_t& End) {
    if (At + 6 > D.size() || D[At] != 'B' || D[At + 1] != 'M') return false;
    const uint64_t Size = LittleEndian(D, At + 2, 4);
    // At is already known to lie within D, so the subtraction cannot wrap, whatever Size claims.
    if (Size > D.size() - At) return false;
    try {
        Into.LoadFromBytes(D.substr(At, static_cast<size_t>(Size)));
    } catch (const EInvalidGraphic&) {
        return false;
    }
    End = At + static_cast<size_t>(Size);
    return true;
}
} // namespace

cairo_surface_t* ImageListSurface(const TImageList& List, int Index) {
    const std::string_view D = List.Bitmap();
    if (D.size() < HeaderSize || D[0] != 'I' || D[1] != 'L' || Index < 0) return nullptr;
    const int Count = static_cast<int>(LittleEndian(D, 4, 2));
    const int W = static_cast<int>(LittleEndian(D, 10, 2)),
              H = static_cast<int>(LittleEndian(D, 12, 2));
    const uint32_t Flags = LittleEndian(D, 18, 2);
    if (Index >= Count || W <= 0 || H <= 0) return nullptr;
    TBitmap Images, Masks;
    size_t End = 0;
    if (!LoadBmp(D, HeaderSize, Images, End)) return nullptr;
    size_t MaskEnd = 0;
    // A mask that does not load leaves the image opaque instead of losing it.
    const bool Masked = (Flags & MaskedFlag) && LoadBmp(D, End, Masks, MaskEnd);
    const int Columns = Images.Width() / W;
    if (Columns <= 0) return nullptr;
    // With 4 columns of 16 x 16 images, index 6 gives Left = 2 * 16 = 32 and Top = 1 * 16 = 16.
    const int Left = Index % Columns * W, Top = Index / Columns * H;
    if (Left + W > Images.Width() || Top + H > Images.Height()) return nullptr;
    const bool MaskFits = Masked && Left + W <= Masks.Width() && Top + H <= Masks.Height();
    cairo_surface_t* S = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    if (cairo_surface_status(S) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(S);
        return nullptr;
    }
    unsigned char* Pixels = cairo_image_surface_get_data(S);
    const int Stride = cairo_image_surface_get_stride(S);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            // A set mask bit (white) leaves the pixel out.
            const bool Clear = MaskFits && Masks.PixelRGB(Left + X, Top + Y) == 0xFFFFFF;
            const uint32_t Rgb = Images.PixelRGB(Left + X, Top + Y);
            // PixelRGB has red in its low byte and cairo has it in bits 16 to 23, so 0x0000FF
            // becomes 0xFFFF0000.
            const uint32_t P =
                Clear ? 0u : 0xFF000000u | (Rgb & 0xFF) << 16 | (Rgb & 0xFF00) | (Rgb >> 16 & 0xFF);
            std::memcpy(Pixels + Y * Stride + 4 * X, &P, 4);
        }
    cairo_surface_mark_dirty(S);
    return S;
}

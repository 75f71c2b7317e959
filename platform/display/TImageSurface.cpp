/*
 * Owns one cairo image and offers its pixels for reading, for comparison and as PNG files.
 * Construction either yields a usable surface or throws, and ReadPng converts other formats to
 * ARGB32, so the pixel code can count on four bytes per pixel. A surface has one owner at a time;
 * an object whose surface was moved away holds null and can only be destroyed or assigned to.
 */
#include "TImageSurface.h"

#include "rtl/Exception.h"
#include "rtl/FileReplace.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace {
// Builds the exception but leaves the throwing to the caller.
Exception CairoError(const std::string& Path, cairo_status_t Status) {
    return Exception(UTF8ToString(Path + ": " + cairo_status_to_string(Status)));
}
} // namespace

// Negative sizes become 0, so -5 x 10 is made as an empty 0 x 10 image; the error message still
// names the sizes asked for.
TImageSurface::TImageSurface(int Width, int Height)
    : FSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(Width, 0),
                                          std::max(Height, 0))) {
    const cairo_status_t Status = cairo_surface_status(FSurface);
    if (Status != CAIRO_STATUS_SUCCESS) {
        // A failed create returns an error surface, not null. It is released here because the
        // destructor does not run when a constructor throws.
        cairo_surface_destroy(FSurface);
        throw EOutOfResources(
            UTF8ToString("An image of " + std::to_string(Width) + " x " + std::to_string(Height) +
                         " pixels cannot be made: " + cairo_status_to_string(Status)));
    }
}

TImageSurface::~TImageSurface() {
    if (FSurface) cairo_surface_destroy(FSurface);
}

TImageSurface::TImageSurface(TImageSurface&& Other) noexcept
    : FSurface(std::exchange(Other.FSurface, nullptr)) {}

// Swaps instead of releasing: the old surface goes to Other and is destroyed with it, and
// assigning an object to itself changes nothing.
TImageSurface& TImageSurface::operator=(TImageSurface&& Other) noexcept {
    std::swap(FSurface, Other.FSurface);
    return *this;
}

int TImageSurface::Width() const {
    return cairo_image_surface_get_width(FSurface);
}
int TImageSurface::Height() const {
    return cairo_image_surface_get_height(FSurface);
}

// Returns red in the lowest byte and blue in the third, without alpha: a stored 0xFF112233 comes
// back as 0x332211. The colour stays multiplied by alpha, as cairo keeps it.
uint32_t TImageSurface::PixelRGB(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= Width() || Y >= Height())
        throw std::out_of_range("pixel outside the image");
    // Finishes pending drawing, so that the memory read below is up to date.
    cairo_surface_flush(FSurface);
    const unsigned char* Row =
        cairo_image_surface_get_data(FSurface) + Y * cairo_image_surface_get_stride(FSurface);
    uint32_t Argb;
    std::memcpy(&Argb, Row + 4 * X, 4);
    return (Argb >> 16 & 0xFF) | (Argb & 0xFF00) | (Argb & 0xFF) << 16;
}

// Alpha is compared along with the colours. Images of different size are unequal at once.
bool TImageSurface::SamePixels(const TImageSurface& Other) const {
    if (Width() != Other.Width() || Height() != Other.Height()) return false;
    cairo_surface_flush(FSurface);
    cairo_surface_flush(Other.FSurface);
    const int Stride = cairo_image_surface_get_stride(FSurface),
              OtherStride = cairo_image_surface_get_stride(Other.FSurface);
    const unsigned char* A = cairo_image_surface_get_data(FSurface);
    const unsigned char* B = cairo_image_surface_get_data(Other.FSurface);
    // Goes row by row, because the stride may be longer than the pixels and the bytes between rows
    // must not count.
    for (int Y = 0; Y < Height(); ++Y)
        if (std::memcmp(A + Y * Stride, B + Y * OtherStride, 4 * static_cast<size_t>(Width())) != 0)
            return false;
    return true;
}

void TImageSurface::WriteToPng(const std::string& Path) const {
    if (Width() == 0 || Height() == 0)
        throw EInvalidOperation(UTF8ToString(Path + ": an empty image cannot be written"));
    // Made in memory, then written whole: a failure names the system's reason and
    // leaves an old file as it was.
    std::string Png;
    const cairo_status_t Status = cairo_surface_write_to_png_stream(
        FSurface,
        [](void* Closure, const unsigned char* Data, unsigned int Length) {
            // Cairo hands over the file in pieces, so each is appended to what came before.
            static_cast<std::string*>(Closure)->append(reinterpret_cast<const char*>(Data), Length);
            return CAIRO_STATUS_SUCCESS;
        },
        &Png);
    if (Status != CAIRO_STATUS_SUCCESS) throw CairoError(Path, Status);
    ReplaceFile(Path, Png);
}

TImageSurface TImageSurface::ReadPng(const std::string& Path) {
    cairo_surface_t* S = cairo_image_surface_create_from_png(Path.c_str());
    const cairo_status_t Status = cairo_surface_status(S);
    if (Status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(S);
        throw CairoError(Path, Status);
    }
    // A PNG without alpha reads as RGB24; the painter's images are ARGB32.
    if (cairo_image_surface_get_format(S) != CAIRO_FORMAT_ARGB32) {
        TImageSurface Copy(cairo_image_surface_get_width(S), cairo_image_surface_get_height(S));
        cairo_t* Cr = cairo_create(Copy.Surface());
        cairo_set_source_surface(Cr, S, 0, 0);
        // Replaces the new image's pixels instead of blending over them.
        cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(Cr);
        cairo_destroy(Cr);
        cairo_surface_destroy(S);
        return Copy;
    }
    // Nothing is destroyed on this path, as S lives on in the returned object.
    return TImageSurface(S);
}

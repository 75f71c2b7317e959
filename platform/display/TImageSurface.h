// An off-screen image of 32-bit pixels (cairo's ARGB32) that the painter draws
// into, a snapshot saves and a window shows. It owns its cairo surface.
#pragma once

#include <cairo.h>
#include <cstdint>
#include <string>

class TImageSurface {
public:
    // A new image, every pixel transparent black. Negative sizes count as 0;
    // EOutOfResources when cairo cannot make it (a side past 32767, or no memory).
    TImageSurface(int Width, int Height);
    ~TImageSurface();
    TImageSurface(TImageSurface&& Other) noexcept;
    TImageSurface& operator=(TImageSurface&& Other) noexcept;
    TImageSurface(const TImageSurface&) = delete;
    TImageSurface& operator=(const TImageSurface&) = delete;

    int Width() const;
    int Height() const;
    cairo_surface_t* Surface() const { return FSurface; }

    // The pixel at X, Y (from the top-left) as Windows' RGB() makes colours, red in
    // the low byte, alpha left out; std::out_of_range outside the image.
    uint32_t PixelRGB(int X, int Y) const;
    // Whether both images have the same size and the same bytes in every pixel.
    bool SamePixels(const TImageSurface& Other) const;

    // EInvalidOperation for an empty image, which PNG cannot hold; Exception naming
    // the path when the file cannot be written.
    void WriteToPng(const std::string& Path) const;
    // Exception naming the path when the file cannot be read as PNG.
    static TImageSurface ReadPng(const std::string& Path);

private:
    explicit TImageSurface(cairo_surface_t* Adopted) : FSurface(Adopted) {}
    cairo_surface_t* FSurface;
};

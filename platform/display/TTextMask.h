// A line of text drawn once into an image of coverage alone, so that drawing it again,
// in any colour, is one composite through it instead of one per glyph. Its pixels are
// the glyphs' as cairo shows them on an image from a whole-pixel origin; it is made only
// where those are the same from every such origin and are coverage alone (no glyphs of
// their own colours).
#pragma once

#include <cairo.h>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TGlyphMasks;

class TTextMask {
public:
    // The line of Glyphs (laid out in Font's font) as it is shown at Font's scale; at a
    // scale other than 1, Utf8 laid out again there, as cairo shows text. Null where the
    // coverage would not be what cairo shows.
    static std::unique_ptr<TTextMask>
    Make(TGlyphMasks& Font, const std::vector<cairo_glyph_t>& Glyphs, const std::string& Utf8);
    ~TTextMask();
    TTextMask(const TTextMask&) = delete;
    TTextMask& operator=(const TTextMask&) = delete;

    double Scale() const { return FScale; }
    // What it keeps, its pixels and itself.
    size_t Bytes() const;

    // Cr's source through the coverage, the baseline origin at X, Baseline. Cr must
    // draw on an image with OVER and a translation by whole pixels, clipped to
    // whole-pixel rectangles, or the pixels would not be the glyphs'.
    void Draw(cairo_t* Cr, int X, int Baseline) const;

private:
    TTextMask(cairo_surface_t* Surface, int Left, int Top, double Scale)
        : FSurface(Surface), FLeft(Left), FTop(Top), FScale(Scale) {}

    cairo_surface_t* FSurface; // A8; null when no glyph inks a pixel
    int FLeft, FTop;           // its top-left from the baseline origin
    double FScale;
    // cairo takes its own hold of an image it reads without atomics: draws take turns.
    mutable std::mutex FMutex;
};

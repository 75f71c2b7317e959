// The glyphs of one font at one horizontal scale, each drawn once alone as cairo shows it
// on an image, for each place within a pixel that it falls at: what the masks of lines in
// that font are put together from, so that a line costs no drawing of glyphs one by one.
#pragma once

#include <cairo.h>
#include <cstddef>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

class TGlyphMasks {
public:
    // A glyph's coverage, from the pixel its origin falls in (Left, Top) over Width by
    // Height pixels, a row after another; empty where it inks nothing.
    struct TGlyph {
        int Left = 0, Top = 0, Width = 0, Height = 0;
        std::vector<unsigned char> Coverage;
    };

    // Holds a reference to Font while it lives.
    TGlyphMasks(cairo_scaled_font_t* Font, double Scale);
    ~TGlyphMasks();
    TGlyphMasks(const TGlyphMasks&) = delete;
    TGlyphMasks& operator=(const TGlyphMasks&) = delete;

    cairo_scaled_font_t* Font() const { return FFont; }
    double Scale() const { return FScale; }
    // What the coverages keep.
    size_t Bytes() const { return FBytes; }

    // A line laid out as cairo lays it out at the scale: Glyphs (laid out in Font) as they
    // are at 1, else Utf8 again; false when it cannot be.
    bool LayOut(const std::vector<cairo_glyph_t>& Glyphs, const char* Utf8, int Bytes,
                std::vector<cairo_glyph_t>& Laid) const;
    // Glyph (as laid out, before the scale) where it falls within a pixel; null where its
    // coverage cannot be told (a glyph of its own colours, or ink beyond its extents).
    const TGlyph* Coverage(const cairo_glyph_t& Glyph);
    // Whether Glyphs drawn at once, as they are shown, cover Width by Height pixels from
    // Left, Top (from the baseline origin) as Coverage says, a row after another.
    bool Line(const std::vector<cairo_glyph_t>& Glyphs, int Left, int Top, int Width, int Height,
              const std::vector<unsigned char>& Coverage) const;

private:
    std::optional<TGlyph> Draw(const cairo_glyph_t& Glyph, double Column, double Row) const;

    cairo_scaled_font_t* FFont;
    double FScale;
    // A context of the font at the scale, for its layout and extents.
    cairo_surface_t* FProbe;
    cairo_t* FMeasure;
    // By glyph and the fractions of a pixel of its origin; a glyph that cannot be told
    // is kept as none, so that it is not drawn again.
    std::map<std::tuple<unsigned long, double, double>, std::optional<TGlyph>> FGlyphs;
    size_t FBytes = 0;
};

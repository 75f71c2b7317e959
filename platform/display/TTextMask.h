// A line of text drawn once into coverage alone, so that drawing it again, in any
// colour, is one pass over its pixels instead of cairo's work for each glyph. Its pixels are
// the glyphs' as cairo shows them on an image from a whole-pixel origin; it is made only
// where those are the same from every such origin and are coverage alone (no glyphs of
// their own colours).
#pragma once

#include <cairo.h>
#include <cstddef>
#include <cstdint>
#include <memory>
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

    double Scale() const { return FScale; }
    // Its top-left from the baseline origin, and its size; empty where nothing is inked.
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Row Y's coverage, Width bytes.
    const unsigned char* Row(int Y) const {
        return FCoverage.data() + static_cast<size_t>(Y) * static_cast<size_t>(FWidth);
    }
    // A pixel that a later glyph inks over an earlier one's ink: cairo composites the
    // glyphs one over another, so such a pixel takes each later coverage in turn, in
    // the glyphs' order, after the first one that Row gives.
    struct TLaterInk {
        uint32_t At; // Y * Width + X
        unsigned char Coverage;
    };
    const std::vector<TLaterInk>& LaterInks() const { return FLaterInks; }
    // What it keeps, its coverage and itself.
    size_t Bytes() const {
        return sizeof(*this) + FCoverage.capacity() + FLaterInks.capacity() * sizeof(TLaterInk);
    }

    // An opaque pixel composited in through Coverage over Under, as pixman composites a
    // glyph: each channel rounded as it rounds them, two channels at a time. A bare
    // pixel (0) keeps Under and a full one (255) takes Pixel, exactly.
    static uint32_t Over(uint32_t Under, uint32_t Pixel, uint32_t Coverage) {
        const uint32_t Rest = 0xFF - Coverage;
        const uint32_t RedBlue = Sum(Times(Pixel, Coverage), Times(Under, Rest));
        const uint32_t AlphaGreen = Sum(Times(Pixel >> 8, Coverage), Times(Under >> 8, Rest));
        return RedBlue | AlphaGreen << 8;
    }
    // Over for each of Count pixels of Row, through the coverage of each: the same
    // pixels, several at a time.
    static void OverRow(uint32_t* Row, const unsigned char* Coverage, size_t Count, uint32_t Pixel);

private:
    explicit TTextMask(double Scale) : FScale(Scale) {}
    // The products of the 8-bit values in bits 0-7 and 16-23 of X with A, rounded as
    // pixman rounds each.
    static uint32_t Times(uint32_t X, uint32_t A) {
        const uint32_t T = (X & 0xFF00FF) * A + 0x800080;
        return ((T + ((T >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    }
    // The sums of two such pairs, each held to 255.
    static uint32_t Sum(uint32_t X, uint32_t Y) {
        const uint32_t T = X + Y;
        return (T | (0x1000100 - ((T >> 8) & 0x10001))) & 0xFF00FF;
    }

    double FScale;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    std::vector<unsigned char> FCoverage;
    std::vector<TLaterInk> FLaterInks;
};

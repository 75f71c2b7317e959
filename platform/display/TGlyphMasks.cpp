#include "TGlyphMasks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// Room around a glyph's extents for what antialiasing and emboldening add; ink that
// reaches the edge says it was not room enough.
constexpr int GlyphRoom = 3;

// An image of cairo's ARGB32 that glyphs of a font are drawn on in white, at a scale
// across, from a baseline origin at X, Y. Drawn over nothing, a pixel that one glyph
// inks is that glyph's coverage, in every channel.
class TWhiteGlyphs {
public:
    TWhiteGlyphs(int W, int H, cairo_scaled_font_t* Font, double X, double Y, double Scale)
        : FSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H)),
          FCr(cairo_create(FSurface)), FData(cairo_image_surface_get_data(FSurface)),
          FStride(cairo_image_surface_get_stride(FSurface)) {
        cairo_set_source_rgb(FCr, 1, 1, 1);
        cairo_set_scaled_font(FCr, Font);
        cairo_translate(FCr, X, Y);
        if (Scale != 1) cairo_scale(FCr, Scale, 1);
    }
    ~TWhiteGlyphs() {
        cairo_destroy(FCr);
        cairo_surface_destroy(FSurface);
    }
    TWhiteGlyphs(const TWhiteGlyphs&) = delete;
    TWhiteGlyphs& operator=(const TWhiteGlyphs&) = delete;

    // False when cairo could not make the image.
    bool Show(const cairo_glyph_t* Glyphs, int Count) {
        if (cairo_status(FCr) != CAIRO_STATUS_SUCCESS || !FData) return false;
        cairo_show_glyphs(FCr, Glyphs, Count);
        cairo_surface_flush(FSurface);
        return cairo_status(FCr) == CAIRO_STATUS_SUCCESS;
    }
    const uint32_t* Row(int Y) const {
        return reinterpret_cast<const uint32_t*>(FData + static_cast<ptrdiff_t>(Y) * FStride);
    }

private:
    cairo_surface_t* FSurface;
    cairo_t* FCr;
    unsigned char* FData;
    int FStride;
};

// A place within a pixel as a key: the 64th it lies on where it is only as far from one as
// arithmetic strays (7.000000000000001), which draws the same.
double Fraction(double F) {
    const double Nearest = std::round(F * 64) / 64;
    return std::abs(F - Nearest) < 1e-9 ? Nearest : F;
}

// The coverage of a white pixel; -1 for one of another colour, from a glyph of its own.
int CoverageOf(uint32_t P) {
    const uint32_t A = P >> 24;
    if ((P >> 16 & 0xFF) != A || (P >> 8 & 0xFF) != A || (P & 0xFF) != A) return -1;
    return static_cast<int>(A);
}
} // namespace

TGlyphMasks::TGlyphMasks(cairo_scaled_font_t* Font, double Scale)
    : FFont(cairo_scaled_font_reference(Font)), FScale(Scale),
      FProbe(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)),
      FMeasure(cairo_create(FProbe)) {
    cairo_set_scaled_font(FMeasure, FFont);
    if (Scale != 1) cairo_scale(FMeasure, Scale, 1);
}

TGlyphMasks::~TGlyphMasks() {
    cairo_destroy(FMeasure);
    cairo_surface_destroy(FProbe);
    cairo_scaled_font_destroy(FFont);
}

bool TGlyphMasks::LayOut(const std::vector<cairo_glyph_t>& Glyphs, const char* Utf8, int Bytes,
                         std::vector<cairo_glyph_t>& Laid) const {
    if (FScale == 1) {
        Laid = Glyphs;
        return true;
    }
    cairo_glyph_t* G = nullptr;
    int Count = 0;
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(FMeasure), 0, 0, Utf8, Bytes, &G,
                                         &Count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
        return false;
    Laid.assign(G, G + Count);
    cairo_glyph_free(G);
    return true;
}

const TGlyphMasks::TGlyph* TGlyphMasks::Coverage(const cairo_glyph_t& Glyph) {
    const double X = Glyph.x * FScale, Y = Glyph.y;
    const double Column = std::floor(X), Row = std::floor(Y);
    const auto Key = std::make_tuple(Glyph.index, Fraction(X - Column), Fraction(Y - Row));
    auto It = FGlyphs.find(Key);
    if (It == FGlyphs.end()) {
        It = FGlyphs.emplace(Key, Draw(Glyph, Column, Row)).first;
        FBytes += sizeof(*It) + 64 + (It->second ? It->second->Coverage.size() : 0);
    }
    return It->second ? &*It->second : nullptr;
}

std::optional<TGlyphMasks::TGlyph> TGlyphMasks::Draw(const cairo_glyph_t& Glyph, double Column,
                                                     double Row) const {
    // The ink from the glyph's origin, on the device.
    cairo_text_extents_t E;
    cairo_glyph_extents(FMeasure, &Glyph, 1, &E);
    const double Left = std::floor(std::min(0.0, E.x_bearing * FScale)) - GlyphRoom;
    const double Top = std::floor(std::min(0.0, E.y_bearing)) - GlyphRoom;
    const double Right = std::ceil(std::max(0.0, (E.x_bearing + E.width) * FScale)) + GlyphRoom + 1;
    const double Bottom = std::ceil(std::max(0.0, E.y_bearing + E.height)) + GlyphRoom + 1;
    if ((Right - Left) * (Bottom - Top) > 1 << 20) return std::nullopt;
    const int W = static_cast<int>(Right - Left), H = static_cast<int>(Bottom - Top);
    // Drawn where it falls within a pixel as in the line, by whole pixels elsewhere.
    TWhiteGlyphs Image(W, H, FFont, -Left - Column, -Top - Row, FScale);
    if (!Image.Show(&Glyph, 1)) return std::nullopt;
    int X0 = W, Y0 = H, X1 = -1, Y1 = -1;
    for (int Y = 0; Y < H; ++Y) {
        const uint32_t* Pixels = Image.Row(Y);
        for (int X = 0; X < W; ++X) {
            const int C = CoverageOf(Pixels[X]);
            if (C < 0) return std::nullopt;
            if (C == 0) continue;
            X0 = std::min(X0, X);
            X1 = std::max(X1, X);
            Y0 = std::min(Y0, Y);
            Y1 = std::max(Y1, Y);
        }
    }
    TGlyph G;
    if (X1 < 0) return G;
    if (X0 == 0 || Y0 == 0 || X1 == W - 1 || Y1 == H - 1) return std::nullopt;
    G.Left = X0 + static_cast<int>(Left);
    G.Top = Y0 + static_cast<int>(Top);
    G.Width = X1 - X0 + 1;
    G.Height = Y1 - Y0 + 1;
    G.Coverage.reserve(static_cast<size_t>(G.Width) * G.Height);
    for (int Y = Y0; Y <= Y1; ++Y)
        for (int X = X0; X <= X1; ++X)
            G.Coverage.push_back(static_cast<unsigned char>(Image.Row(Y)[X] >> 24));
    return G;
}

bool TGlyphMasks::Line(const std::vector<cairo_glyph_t>& Glyphs, int Left, int Top, int Width,
                       int Height, const std::vector<unsigned char>& Coverage) const {
    TWhiteGlyphs Image(Width, Height, FFont, -Left, -Top, FScale);
    if (!Image.Show(Glyphs.data(), static_cast<int>(Glyphs.size()))) return false;
    for (int Y = 0; Y < Height; ++Y) {
        const uint32_t* Pixels = Image.Row(Y);
        const unsigned char* Expected = &Coverage[static_cast<size_t>(Y) * Width];
        // White over nothing: the coverage in every byte.
        for (int X = 0; X < Width; ++X)
            if (Pixels[X] != Expected[X] * 0x01010101u) return false;
    }
    return true;
}

#include "TTextMask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// A glyph's place on the device that cairo rounds to the same place in a pixel from any
// whole-pixel origin, so that the coverage moves with the origin: a fraction that adding
// whole pixels keeps exactly (a 64th, as hinted metrics give), or one clear of where
// cairo rounds (at eighths of a pixel, or halves).
bool ShiftsWhole(double V) {
    if (!(std::abs(V) < 1 << 20)) return false;
    if (V * 64 == std::floor(V * 64)) return true;
    return std::abs(V * 8 - std::round(V * 8)) > 1e-6;
}

// The image the glyphs are first drawn on, with room around their ink, is no larger
// than this; a longer or larger line is shown glyph by glyph each time.
constexpr double MaxDrawnPixels = 1 << 20;

// The glyphs as laid out on a context that scales as the line's does; false where one
// would not move with the origin.
bool LayOut(cairo_t* Cr, const std::vector<cairo_glyph_t>& Glyphs, const std::string& Utf8,
            double Scale, std::vector<cairo_glyph_t>& Laid) {
    if (Scale == 1) {
        Laid = Glyphs;
    } else {
        cairo_glyph_t* G = nullptr;
        int Count = 0;
        if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(Cr), 0, 0, Utf8.c_str(),
                                             static_cast<int>(Utf8.size()), &G, &Count, nullptr,
                                             nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
            return false;
        Laid.assign(G, G + Count);
        cairo_glyph_free(G);
    }
    return std::all_of(Laid.begin(), Laid.end(), [&](const cairo_glyph_t& One) {
        return ShiftsWhole(One.x * Scale) && ShiftsWhole(One.y);
    });
}

// An image of cairo's ARGB32 that glyphs of Font are drawn on in white, at Scale across,
// from a baseline origin at -Left, -Top.
class TGlyphImage {
public:
    TGlyphImage(int W, int H, cairo_scaled_font_t* Font, double Left, double Top, double Scale,
                cairo_operator_t Op)
        : FSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H)),
          FCr(cairo_create(FSurface)) {
        cairo_set_operator(FCr, Op);
        cairo_set_source_rgb(FCr, 1, 1, 1);
        cairo_set_scaled_font(FCr, Font);
        cairo_translate(FCr, -Left, -Top);
        if (Scale != 1) cairo_scale(FCr, Scale, 1);
    }
    ~TGlyphImage() {
        cairo_destroy(FCr);
        cairo_surface_destroy(FSurface);
    }
    TGlyphImage(const TGlyphImage&) = delete;
    TGlyphImage& operator=(const TGlyphImage&) = delete;

    bool Ok() const { return cairo_status(FCr) == CAIRO_STATUS_SUCCESS; }
    cairo_t* Context() const { return FCr; }
    void Show(const cairo_glyph_t* Glyphs, int Count) {
        cairo_show_glyphs(FCr, Glyphs, Count);
        cairo_surface_flush(FSurface);
    }
    void Clear(int X0, int Y0, int X1, int Y1) {
        for (int Y = Y0; Y < Y1; ++Y)
            std::fill(Row(Y) + X0, Row(Y) + X1, 0u);
        cairo_surface_mark_dirty_rectangle(FSurface, X0, Y0, X1 - X0, Y1 - Y0);
    }
    uint32_t* Row(int Y) const {
        return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(FSurface) +
                                           static_cast<ptrdiff_t>(Y) *
                                               cairo_image_surface_get_stride(FSurface));
    }

private:
    cairo_surface_t* FSurface;
    cairo_t* FCr;
};

// The coverage of a white pixel; -1 for one of another colour, from a glyph of its own.
int CoverageOf(uint32_t P) {
    const uint32_t A = P >> 24;
    return (P >> 16 & 0xFF) == A && (P >> 8 & 0xFF) == A && (P & 0xFF) == A ? static_cast<int>(A)
                                                                            : -1;
}
} // namespace

std::unique_ptr<TTextMask> TTextMask::Make(cairo_scaled_font_t* Font,
                                           const std::vector<cairo_glyph_t>& Glyphs,
                                           const std::string& Utf8, double Scale) {
    if (cairo_scaled_font_status(Font) != CAIRO_STATUS_SUCCESS || !(Scale > 0)) return nullptr;
    cairo_surface_t* Probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* Measure = cairo_create(Probe);
    cairo_set_scaled_font(Measure, Font);
    if (Scale != 1) cairo_scale(Measure, Scale, 1);
    std::vector<cairo_glyph_t> Laid;
    const bool Moves = LayOut(Measure, Glyphs, Utf8, Scale, Laid);
    cairo_text_extents_t E{};
    if (Moves && !Laid.empty())
        cairo_glyph_extents(Measure, Laid.data(), static_cast<int>(Laid.size()), &E);
    cairo_destroy(Measure);
    cairo_surface_destroy(Probe);
    if (!Moves) return nullptr;
    if (Laid.empty()) return std::unique_ptr<TTextMask>(new TTextMask(nullptr, 0, 0, Scale));

    // Room around the ink that the extents give, for what antialiasing and emboldening
    // add; coverage that reaches the edge says it was not room enough.
    const double Margin = 4 + std::ceil(E.height / 4);
    const double Left = std::floor(E.x_bearing * Scale) - Margin;
    const double Top = std::floor(E.y_bearing) - Margin;
    const double Width = std::ceil((E.x_bearing + E.width) * Scale) + Margin - Left;
    const double Height = std::ceil(E.y_bearing + E.height) + Margin - Top;
    if (Width * Height > MaxDrawnPixels) return nullptr;
    const int W = static_cast<int>(Width), H = static_cast<int>(Height);
    TGlyphImage One(W, H, Font, Left, Top, Scale, CAIRO_OPERATOR_OVER);
    TGlyphImage All(W, H, Font, Left, Top, Scale, CAIRO_OPERATOR_ADD);
    if (!One.Ok() || !All.Ok()) return nullptr;

    // Each glyph alone first: cairo may composite glyphs one over another, which gives
    // pixels that two of them ink other values than any one mask would.
    std::vector<unsigned char> Coverage(static_cast<size_t>(W) * H);
    for (const cairo_glyph_t& G : Laid) {
        cairo_text_extents_t GE;
        cairo_glyph_extents(One.Context(), &G, 1, &GE);
        const int X0 =
            std::max(0, static_cast<int>(std::floor(GE.x_bearing * Scale - Left - Margin)));
        const int Y0 = std::max(0, static_cast<int>(std::floor(GE.y_bearing - Top - Margin)));
        const int X1 = std::min(
            W, static_cast<int>(std::ceil((GE.x_bearing + GE.width) * Scale - Left + Margin)));
        const int Y1 =
            std::min(H, static_cast<int>(std::ceil(GE.y_bearing + GE.height - Top + Margin)));
        if (X0 >= X1 || Y0 >= Y1) continue;
        One.Clear(X0, Y0, X1, Y1);
        One.Show(&G, 1);
        for (int Y = Y0; Y < Y1; ++Y)
            for (int X = X0; X < X1; ++X) {
                const int C = CoverageOf(One.Row(Y)[X]);
                unsigned char& Was = Coverage[static_cast<size_t>(Y) * W + X];
                if (C < 0 || (C > 0 && Was > 0)) return nullptr;
                if (C > 0) Was = static_cast<unsigned char>(C);
            }
    }
    // Then all at once, as they are shown: any ink outside the glyphs' own boxes shows.
    All.Show(Laid.data(), static_cast<int>(Laid.size()));
    int X0 = W, Y0 = H, X1 = -1, Y1 = -1;
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            const int C = CoverageOf(All.Row(Y)[X]);
            if (C != Coverage[static_cast<size_t>(Y) * W + X]) return nullptr;
            if (C == 0) continue;
            X0 = std::min(X0, X);
            X1 = std::max(X1, X);
            Y0 = std::min(Y0, Y);
            Y1 = std::max(Y1, Y);
        }
    if (X1 < 0) return std::unique_ptr<TTextMask>(new TTextMask(nullptr, 0, 0, Scale));
    if (X0 == 0 || Y0 == 0 || X1 == W - 1 || Y1 == H - 1) return nullptr;

    cairo_surface_t* Alpha = cairo_image_surface_create(CAIRO_FORMAT_A8, X1 - X0 + 1, Y1 - Y0 + 1);
    if (cairo_surface_status(Alpha) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(Alpha);
        return nullptr;
    }
    unsigned char* To = cairo_image_surface_get_data(Alpha);
    const int Stride = cairo_image_surface_get_stride(Alpha);
    for (int Y = Y0; Y <= Y1; ++Y)
        std::copy(&Coverage[static_cast<size_t>(Y) * W + X0],
                  &Coverage[static_cast<size_t>(Y) * W + X1] + 1,
                  To + static_cast<ptrdiff_t>(Y - Y0) * Stride);
    cairo_surface_mark_dirty(Alpha);
    return std::unique_ptr<TTextMask>(
        new TTextMask(Alpha, static_cast<int>(Left) + X0, static_cast<int>(Top) + Y0, Scale));
}

TTextMask::~TTextMask() {
    if (FSurface) cairo_surface_destroy(FSurface);
}

size_t TTextMask::Bytes() const {
    if (!FSurface) return sizeof(*this);
    return sizeof(*this) + static_cast<size_t>(cairo_image_surface_get_stride(FSurface)) *
                               static_cast<size_t>(cairo_image_surface_get_height(FSurface));
}

void TTextMask::Draw(cairo_t* Cr, int X, int Baseline) const {
    if (!FSurface) return;
    std::lock_guard Lock(FMutex);
    cairo_mask_surface(Cr, FSurface, X + FLeft, Baseline + FTop);
}

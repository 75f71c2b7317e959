#include "TTextMask.h"

#include "TGlyphMasks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
// A glyph's place on the device that cairo rounds to the same place in a pixel from any
// whole-pixel origin, so that the coverage moves with the origin: a fraction that adding
// whole pixels keeps exactly (a 64th, as hinted metrics give), or one clear of where
// cairo rounds a place (at a half, or odd eighths where it keeps quarters of a pixel).
bool ShiftsWhole(double V) {
    if (!(std::abs(V) < 1 << 20)) return false;
    if (V * 64 == std::floor(V * 64)) return true;
    const double Fraction = V - std::floor(V);
    for (const double Edge : {0.125, 0.375, 0.5, 0.625, 0.875})
        if (std::abs(Fraction - Edge) < 1e-6) return false;
    return true;
}

#ifdef __SSE2__
// Over's products for the 8-bit values in the 16-bit lanes of X with those of A,
// rounded the same way; a product fits a lane with its rounding.
__m128i TimesLanes(__m128i X, __m128i A) {
    const __m128i T = _mm_add_epi16(_mm_mullo_epi16(X, A), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(T, _mm_srli_epi16(T, 8)), 8);
}

// Two pixels over Under, a channel to a lane, through A (each pixel's coverage in its
// four lanes): the sums reach 510 at most, and are held to 255 when packed.
__m128i OverLanes(__m128i Under, __m128i Pixel, __m128i A) {
    return _mm_add_epi16(TimesLanes(Pixel, A),
                         TimesLanes(Under, _mm_sub_epi16(_mm_set1_epi16(0xFF), A)));
}
#endif

// A line's mask is no larger than this; a longer or larger line is shown glyph by glyph.
constexpr double MaxLinePixels = 1 << 20;
} // namespace

std::unique_ptr<TTextMask> TTextMask::Make(TGlyphMasks& Font,
                                           const std::vector<cairo_glyph_t>& Glyphs,
                                           const std::string& Utf8) {
    const double Scale = Font.Scale();
    std::vector<cairo_glyph_t> Laid;
    if (!Font.LayOut(Glyphs, Utf8.c_str(), static_cast<int>(Utf8.size()), Laid)) return nullptr;
    if (!std::all_of(Laid.begin(), Laid.end(), [&](const cairo_glyph_t& One) {
            return ShiftsWhole(One.x * Scale) && ShiftsWhole(One.y);
        }))
        return nullptr;

    // The glyphs' own coverages side by side; where a glyph inks a pixel that an earlier
    // one inked, its coverage is kept to be composited over, as cairo composites glyphs
    // one over another.
    struct TPlaced {
        const TGlyphMasks::TGlyph* Glyph;
        int Left, Top;
    };
    std::vector<TPlaced> Placed;
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    for (const cairo_glyph_t& One : Laid) {
        const TGlyphMasks::TGlyph* G = Font.Coverage(One);
        if (!G) return nullptr;
        if (G->Coverage.empty()) continue;
        const TPlaced P{G, static_cast<int>(std::floor(One.x * Scale)) + G->Left,
                        static_cast<int>(std::floor(One.y)) + G->Top};
        if (Placed.empty()) {
            X0 = P.Left, Y0 = P.Top, X1 = P.Left + G->Width, Y1 = P.Top + G->Height;
        } else {
            X0 = std::min(X0, P.Left), Y0 = std::min(Y0, P.Top);
            X1 = std::max(X1, P.Left + G->Width), Y1 = std::max(Y1, P.Top + G->Height);
        }
        Placed.push_back(P);
    }
    // A pixel of room, in which the line drawn at once must ink nothing either.
    --X0, --Y0, ++X1, ++Y1;
    const int W = X1 - X0, H = Y1 - Y0;
    if (static_cast<double>(W) * H > MaxLinePixels) return nullptr;
    std::vector<unsigned char> Together(static_cast<size_t>(W) * H);
    std::vector<TTextMask::TLaterInk> Later; // At in the room's pixels, for now
    for (const TPlaced& P : Placed)
        for (int Y = 0; Y < P.Glyph->Height; ++Y) {
            const unsigned char* From = &P.Glyph->Coverage[static_cast<size_t>(Y) * P.Glyph->Width];
            const size_t Row = static_cast<size_t>(P.Top - Y0 + Y) * W + (P.Left - X0);
            for (int X = 0; X < P.Glyph->Width; ++X) {
                if (!From[X]) continue;
                if (!Together[Row + X])
                    Together[Row + X] = From[X];
                else
                    Later.push_back({static_cast<uint32_t>(Row + X), From[X]});
            }
        }
    // White over nothing gives the coverage in every byte: the line drawn at once must
    // give that, each later ink composited over in turn.
    std::vector<unsigned char> Expected = Together;
    for (const TTextMask::TLaterInk& L : Later)
        Expected[L.At] =
            static_cast<unsigned char>(TTextMask::Over(Expected[L.At], 0xFF, L.Coverage) & 0xFF);
    if (!Font.Line(Laid, X0, Y0, W, H, Expected)) return nullptr;
    std::unique_ptr<TTextMask> Mask(new TTextMask(Scale));
    if (Placed.empty()) return Mask;
    Mask->FLeft = X0 + 1;
    Mask->FTop = Y0 + 1;
    Mask->FWidth = W - 2;
    Mask->FHeight = H - 2;
    Mask->FCoverage.reserve(static_cast<size_t>(W - 2) * static_cast<size_t>(H - 2));
    for (int Y = 1; Y < H - 1; ++Y) {
        const auto From = Together.begin() + static_cast<ptrdiff_t>(Y) * W;
        Mask->FCoverage.insert(Mask->FCoverage.end(), From + 1, From + W - 1);
    }
    // The room's border is never inked, so every later ink lies within the mask.
    Mask->FLaterInks.reserve(Later.size());
    for (const TTextMask::TLaterInk& L : Later)
        Mask->FLaterInks.push_back(
            {(L.At / W - 1) * static_cast<uint32_t>(W - 2) + (L.At % W - 1), L.Coverage});
    return Mask;
}

void TTextMask::OverRow(uint32_t* Row, const unsigned char* Coverage, size_t Count,
                        uint32_t Pixel) {
    size_t I = 0;
#ifdef __SSE2__
    // Four pixels at a time.
    const __m128i Zero = _mm_setzero_si128();
    const __m128i Ink = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(Pixel)), Zero);
    for (; I + 4 <= Count; I += 4) {
        int32_t Four;
        std::memcpy(&Four, Coverage + I, sizeof Four);
        const __m128i Each = _mm_unpacklo_epi8(_mm_cvtsi32_si128(Four), Zero);
        const __m128i Twice = _mm_unpacklo_epi16(Each, Each);
        const __m128i Under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Row + I));
        const __m128i First =
            OverLanes(_mm_unpacklo_epi8(Under, Zero), Ink, _mm_unpacklo_epi32(Twice, Twice));
        const __m128i Last =
            OverLanes(_mm_unpackhi_epi8(Under, Zero), Ink, _mm_unpackhi_epi32(Twice, Twice));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Row + I), _mm_packus_epi16(First, Last));
    }
#endif
    for (; I < Count; ++I)
        Row[I] = Over(Row[I], Pixel, Coverage[I]);
}

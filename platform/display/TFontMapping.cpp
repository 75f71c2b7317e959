#include "TFontMapping.h"

#include "rtl/SysUtils.h"

#include <array>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <map>
#include <mutex>

namespace {
struct TFace {
    const char* Host; // in capitals
    const char* Family;
    double Width; // of the stand-in's glyphs, so that captions fit as they do on the host
};
// The faces form files name most, each taken by the DejaVu family closest in kind.
// The host's interface faces are narrower than DejaVu Sans: they get it condensed
// to nine tenths, as DejaVu's own Condensed cut is, which not every machine has.
constexpr std::array<TFace, 25> KnownFaces{{
    {"MS SANS SERIF", "DejaVu Sans", 0.9},
    {"MICROSOFT SANS SERIF", "DejaVu Sans", 0.9},
    {"MS SHELL DLG", "DejaVu Sans", 0.9},
    {"MS SHELL DLG 2", "DejaVu Sans", 0.9},
    {"TAHOMA", "DejaVu Sans", 0.9},
    {"ARIAL", "DejaVu Sans", 0.9},
    {"SEGOE UI", "DejaVu Sans", 0.9},
    {"VERDANA", "DejaVu Sans", 1.0},
    {"MS UI GOTHIC", "DejaVu Sans", 0.9},
    {"MS PGOTHIC", "DejaVu Sans", 0.9},
    {"SYSTEM", "DejaVu Sans", 0.9},
    {"SMALL FONTS", "DejaVu Sans", 0.9},
    {"MS SERIF", "DejaVu Serif", 0.9},
    {"TIMES NEW ROMAN", "DejaVu Serif", 0.9},
    {"TIMES", "DejaVu Serif", 0.9},
    {"GEORGIA", "DejaVu Serif", 1.0},
    {"MS MINCHO", "DejaVu Serif", 1.0},
    {"MS PMINCHO", "DejaVu Serif", 0.9},
    {"COURIER NEW", "DejaVu Sans Mono", 1.0},
    {"COURIER", "DejaVu Sans Mono", 1.0},
    {"FIXEDSYS", "DejaVu Sans Mono", 1.0},
    {"TERMINAL", "DejaVu Sans Mono", 1.0},
    {"LUCIDA CONSOLE", "DejaVu Sans Mono", 1.0},
    {"CONSOLAS", "DejaVu Sans Mono", 1.0},
    {"MS GOTHIC", "DejaVu Sans Mono", 1.0},
}};

const TFace* FindFace(const String& FaceName) {
    const std::string Upper = StringToUTF8(AnsiUpperCase(FaceName));
    for (const TFace& F : KnownFaces)
        if (Upper == F.Host) return &F;
    return nullptr;
}
} // namespace

TFontMapping::TFontMapping(int PixelsPerInch)
    : FPixelsPerInch(PixelsPerInch > 0 ? PixelsPerInch : 96) {}

std::string TFontMapping::Family(const String& FaceName) {
    if (const TFace* F = FindFace(FaceName)) return F->Family;
    return FaceName.empty() ? "sans-serif" : StringToUTF8(FaceName);
}

double TFontMapping::WidthFactor(const String& FaceName) {
    const TFace* F = FindFace(FaceName);
    return F ? F->Width : 1.0;
}

double TFontMapping::PixelSize(const TFont& Font) const {
    const int Size = Font.Size();
    // The same fifth for the internal leading that the font's own metrics allow.
    const double Points = Size >= 0 ? Size : -Size / 1.2;
    return Points * FPixelsPerInch / 72.0;
}

void TFontMapping::Select(cairo_t* Cr, const TFont& Font) const {
    const TFontStyles Style = Font.Style();
    cairo_select_font_face(
        Cr, Family(Font.Name()).c_str(),
        Style.Contains(fsItalic) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        Style.Contains(fsBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    const double Size = PixelSize(Font);
    cairo_matrix_t Matrix;
    cairo_matrix_init_scale(&Matrix, Size * WidthFactor(Font.Name()), Size);
    cairo_set_font_matrix(Cr, &Matrix);
    cairo_font_options_t* Options = cairo_font_options_create();
    cairo_font_options_set_antialias(Options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(Options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(Options, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_subpixel_order(Options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    cairo_set_font_options(Cr, Options);
    cairo_font_options_destroy(Options);
}

namespace {
std::string AskFontconfig(const std::string& Utf8) {
    FcCharSet* Chars = FcCharSetCreate();
    const auto* Text = reinterpret_cast<const FcChar8*>(Utf8.data());
    for (int Left = static_cast<int>(Utf8.size()); Left > 0;) {
        FcChar32 C;
        const int N = FcUtf8ToUcs4(Text, &C, Left);
        if (N <= 0) break;
        if (C >= 0x20) FcCharSetAddChar(Chars, C);
        Text += N;
        Left -= N;
    }
    FcPattern* Pattern = FcPatternCreate();
    FcPatternAddString(Pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddCharSet(Pattern, FC_CHARSET, Chars);
    FcConfigSubstitute(nullptr, Pattern, FcMatchPattern);
    FcDefaultSubstitute(Pattern);
    FcResult Result;
    std::string Family;
    if (FcPattern* Match = FcFontMatch(nullptr, Pattern, &Result)) {
        FcCharSet* Has = nullptr;
        FcChar8* Name = nullptr;
        // The best match may still lack some: then no face helps.
        if (FcPatternGetCharSet(Match, FC_CHARSET, 0, &Has) == FcResultMatch &&
            FcCharSetIsSubset(Chars, Has) &&
            FcPatternGetString(Match, FC_FAMILY, 0, &Name) == FcResultMatch)
            Family = reinterpret_cast<const char*>(Name);
        FcPatternDestroy(Match);
    }
    FcPatternDestroy(Pattern);
    FcCharSetDestroy(Chars);
    return Family;
}

// Captions are few and drawn again and again, so each is asked about once.
std::mutex CoverMutex;
std::map<std::string, std::string>& CoverCache() {
    static std::map<std::string, std::string> Cache;
    return Cache;
}
} // namespace

std::string TFontMapping::CoveringFamily(const std::string& Utf8) {
    std::lock_guard Lock(CoverMutex);
    auto& Cache = CoverCache();
    auto It = Cache.find(Utf8);
    if (It == Cache.end()) It = Cache.emplace(Utf8, AskFontconfig(Utf8)).first;
    return It->second;
}

void TFontMapping::ReleaseCaches() {
    {
        std::lock_guard Lock(CoverMutex);
        CoverCache().clear();
    }
    cairo_debug_reset_static_data();
    FcFini();
}

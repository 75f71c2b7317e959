#include "TFontMapping.h"

#include "TGlyphMasks.h"

#include "rtl/SysUtils.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cairo-ft.h>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <freetype/tttables.h>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <tuple>
#include <unistd.h>
#include <unordered_map>

namespace {
// Where Debian installs the two packages of faces made to the host's metrics.
constexpr const char* WineFaces = "/usr/share/wine/fonts/";
constexpr const char* LiberationFaces = "/usr/share/fonts/truetype/liberation2/";

// A size that a bitmap face holds: its cell and its character height, the cell
// less the internal leading, as the host's font mapper matches them.
struct TStrike {
    int Cell;
    int Character;
};

struct THostFace {
    const char* Host; // in capitals
    const char* Dir;
    // Regular, bold, italic, bold italic; none: the regular one emboldened or slanted.
    std::array<const char*, 4> Files;
    // For a bitmap face, its sizes; then Beyond, when given, draws the sizes it lacks.
    std::array<TStrike, 3> Strikes = {};
    const char* Beyond = nullptr;
};

const std::array<THostFace, 10> HostFaces{{
    {"MS SANS SERIF", WineFaces, {"ms_sans_serif.ttf"}, {{{13, 11}, {16, 13}, {20, 16}}}},
    {"TAHOMA", WineFaces, {"tahoma.ttf", "tahomabd.ttf"}},
    {"SMALL FONTS", WineFaces, {"small_fonts.ttf"}, {{{11, 9}}}},
    {"SYSTEM", WineFaces, {"system.ttf"}, {{{16, 13}}}},
    {"COURIER", WineFaces, {"courier.ttf"}, {{{13, 11}}}, "COURIER NEW"},
    {"MARLETT", WineFaces, {"marlett.ttf"}},
    {"ARIAL",
     LiberationFaces,
     {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
      "LiberationSans-BoldItalic.ttf"}},
    {"TIMES NEW ROMAN",
     LiberationFaces,
     {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
      "LiberationSerif-BoldItalic.ttf"}},
    {"COURIER NEW",
     LiberationFaces,
     {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf", "LiberationMono-Italic.ttf",
      "LiberationMono-BoldItalic.ttf"}},
    {"SYMBOL", WineFaces, {"symbol.ttf"}},
}};

// Names the host itself maps to one of the faces above.
struct TAlias {
    const char* Host;
    const char* Face;
};
constexpr std::array<TAlias, 7> Aliases{{
    {"MS SHELL DLG", "MS SANS SERIF"},
    {"MS SHELL DLG 2", "TAHOMA"},
    {"MICROSOFT SANS SERIF", "ARIAL"},
    {"HELVETICA", "ARIAL"},
    {"TIMES", "TIMES NEW ROMAN"},
    {"MS SERIF", "TIMES NEW ROMAN"},
    {"FIXEDSYS", "COURIER NEW"},
}};

struct TFace {
    const char* Host; // in capitals
    const char* Family;
    double Width; // of the stand-in's glyphs, so that captions fit as they do on the host
    // The host face's cell and ascent per em, which the stand-in's own may not
    // match; 0: the stand-in's.
    double Cell = 0;
    double Ascent = 0;
};
// The faces without a stand-in file, each taken by a family of this machine
// closest in kind: DejaVu's for the western ones; IPA's for the Japanese, Droid's
// fallback for the Chinese and Nanum's for the Korean, which the project installs.
// The host's East Asian interface faces have a cell of one em, most of it ascent.
constexpr std::array<TFace, 37> KnownFaces{{
    {"SEGOE UI", "DejaVu Sans", 0.9},
    {"VERDANA", "DejaVu Sans", 1.0},
    {"GEORGIA", "DejaVu Serif", 1.0},
    {"TERMINAL", "DejaVu Sans Mono", 1.0},
    {"LUCIDA CONSOLE", "DejaVu Sans Mono", 1.0},
    {"CONSOLAS", "DejaVu Sans Mono", 1.0},
    {"MS UI GOTHIC", "IPAPGothic", 1.0, 1.0, 0.86},
    {"MS PGOTHIC", "IPAPGothic", 1.0, 1.0, 0.86},
    {"MS GOTHIC", "IPAGothic", 1.0, 1.0, 0.86},
    {"MS MINCHO", "IPAMincho", 1.0, 1.0, 0.86},
    {"MS PMINCHO", "IPAPMincho", 1.0, 1.0, 0.86},
    {"ＭＳ Ｐゴシック", "IPAPGothic", 1.0, 1.0, 0.86},
    {"ＭＳ ゴシック", "IPAGothic", 1.0, 1.0, 0.86},
    {"ＭＳ 明朝", "IPAMincho", 1.0, 1.0, 0.86},
    {"ＭＳ Ｐ明朝", "IPAPMincho", 1.0, 1.0, 0.86},
    {"MEIRYO", "IPAPGothic", 1.0, 1.5, 1.06},
    {"MEIRYO UI", "IPAPGothic", 1.0, 1.33, 1.0},
    {"メイリオ", "IPAPGothic", 1.0, 1.5, 1.06},
    {"SIMSUN", "Droid Sans Fallback", 1.0, 1.0, 0.86},
    {"NSIMSUN", "Droid Sans Fallback", 1.0, 1.0, 0.86},
    {"SIMHEI", "Droid Sans Fallback", 1.0, 1.0, 0.86},
    {"MINGLIU", "Droid Sans Fallback", 1.0, 1.0, 0.86},
    {"PMINGLIU", "Droid Sans Fallback", 1.0, 1.0, 0.86},
    {"宋体", "Droid Sans Fallback", 1.0, 1.0, 0.86},
    {"新宋体", "Droid Sans Fallback", 1.0, 1.0, 0.86},
    {"黑体", "Droid Sans Fallback", 1.0, 1.0, 0.86},
    {"細明體", "Droid Sans Fallback", 1.0, 1.0, 0.86},
    {"新細明體", "Droid Sans Fallback", 1.0, 1.0, 0.86},
    {"MICROSOFT YAHEI", "Droid Sans Fallback", 1.0, 1.32, 1.06},
    {"微软雅黑", "Droid Sans Fallback", 1.0, 1.32, 1.06},
    {"GULIM", "NanumGothic", 1.0, 1.0, 0.86},
    {"DOTUM", "NanumGothic", 1.0, 1.0, 0.86},
    {"BATANG", "NanumMyeongjo", 1.0, 1.0, 0.86},
    {"굴림", "NanumGothic", 1.0, 1.0, 0.86},
    {"돋움", "NanumGothic", 1.0, 1.0, 0.86},
    {"바탕", "NanumMyeongjo", 1.0, 1.0, 0.86},
    {"MALGUN GOTHIC", "NanumGothic", 1.0, 1.33, 1.07},
}};

std::string Upper(const String& FaceName) {
    return StringToUTF8(AnsiUpperCase(FaceName));
}

const THostFace* FindHostFaceByUpper(std::string Name) {
    for (const TAlias& A : Aliases)
        if (Name == A.Host) Name = A.Face;
    for (const THostFace& F : HostFaces)
        if (Name == F.Host) return &F;
    return nullptr;
}

const THostFace* FindHostFace(const String& FaceName) {
    return FindHostFaceByUpper(Upper(FaceName));
}

// The file of Face in a style, or the regular one when the style has none of its
// own; empty when the package is not installed.
std::string FileOf(const THostFace& Face, bool Bold, bool Italic, bool& Synthetic) {
    const char* Styled = Face.Files[(Bold ? 1 : 0) + (Italic ? 2 : 0)];
    Synthetic = !Styled;
    const char* Name = Styled ? Styled : Face.Files[0];
    if (!Name) return {};
    std::string Path = std::string(Face.Dir) + Name;
    return access(Path.c_str(), R_OK) == 0 ? Path : std::string();
}

// The faces loaded from files, one cairo face per file and synthesized style. Each
// FreeType face lives as long as cairo holds its cairo face; the library ends with
// the last of them.
std::mutex FreeTypeMutex; // FreeType's library is not to be used from two threads at once
FT_Library Library = nullptr;
std::atomic<int> LiveFaces{0};
cairo_user_data_key_t FaceKey;

void DoneFace(void* Face) {
    std::lock_guard Lock(FreeTypeMutex);
    FT_Done_Face(static_cast<FT_Face>(Face));
    if (--LiveFaces == 0 && Library) {
        FT_Done_FreeType(Library);
        Library = nullptr;
    }
}

struct TLoaded {
    cairo_font_face_t* Face = nullptr;
    FT_Face FreeType = nullptr;
};

std::mutex LoadedMutex;
std::map<std::string, TLoaded>& LoadedFaces() {
    static std::map<std::string, TLoaded> Faces;
    return Faces;
}

TLoaded Load(const std::string& Path, bool SyntheticBold, bool SyntheticItalic) {
    const std::string Key = Path + (SyntheticBold ? "|b" : "") + (SyntheticItalic ? "|i" : "");
    std::lock_guard Lock(LoadedMutex);
    auto& Faces = LoadedFaces();
    if (auto It = Faces.find(Key); It != Faces.end()) return It->second;
    TLoaded L;
    {
        std::lock_guard FtLock(FreeTypeMutex);
        if (!Library && FT_Init_FreeType(&Library) != 0) Library = nullptr;
        if (!Library || FT_New_Face(Library, Path.c_str(), 0, &L.FreeType) != 0) return {};
        ++LiveFaces;
    }
    // Outlines where the face has them: the embedded bitmaps of Wine's Tahoma are
    // its one-bit rendering, not the host's.
    const int Flags = FT_IS_SCALABLE(L.FreeType) ? FT_LOAD_NO_BITMAP : FT_LOAD_DEFAULT;
    L.Face = cairo_ft_font_face_create_for_ft_face(L.FreeType, Flags);
    if (cairo_font_face_set_user_data(L.Face, &FaceKey, L.FreeType, DoneFace) !=
        CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(L.Face);
        DoneFace(L.FreeType);
        return {};
    }
    unsigned Synthesize = 0;
    if (SyntheticBold) Synthesize |= CAIRO_FT_SYNTHESIZE_BOLD;
    if (SyntheticItalic) Synthesize |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
    if (Synthesize) cairo_ft_font_face_set_synthesize(L.Face, Synthesize);
    Faces.emplace(Key, L);
    return L;
}

void SetOptions(cairo_t* Cr) {
    cairo_font_options_t* Options = cairo_font_options_create();
    cairo_font_options_set_antialias(Options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(Options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(Options, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_subpixel_order(Options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    cairo_set_font_options(Cr, Options);
    cairo_font_options_destroy(Options);
}

void SetEm(cairo_t* Cr, double Em, double Width, bool Slant = false) {
    cairo_matrix_t Matrix;
    cairo_matrix_init_scale(&Matrix, Em * Width, Em);
    // A slant of a fifth, as an italic is made of an upright face that has none.
    if (Slant) Matrix.xy = -Em * 0.2;
    cairo_set_font_matrix(Cr, &Matrix);
}

// The ascent and descent in whole pixels of the font now selected.
void CellOf(cairo_t* Cr, TFontMetrics& M) {
    cairo_font_extents_t E;
    cairo_font_extents(Cr, &E);
    M.Ascent = static_cast<int>(std::lround(E.ascent));
    M.Descent = static_cast<int>(std::lround(E.descent));
}

// A scalable face's cell as the host takes it: the face's Windows ascent and descent.
bool WindowsCell(FT_Face Face, double Em, TFontMetrics& M) {
    const auto* Os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(Face, FT_SFNT_OS2));
    if (!Os2 || Os2->usWinAscent + Os2->usWinDescent == 0 || Face->units_per_EM == 0) return false;
    M.Ascent = static_cast<int>(std::lround(Os2->usWinAscent * Em / Face->units_per_EM));
    M.Descent = static_cast<int>(std::lround(Os2->usWinDescent * Em / Face->units_per_EM));
    return true;
}

double CellPerEm(FT_Face Face) {
    const auto* Os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(Face, FT_SFNT_OS2));
    if (Os2 && Os2->usWinAscent + Os2->usWinDescent > 0 && Face->units_per_EM > 0)
        return static_cast<double>(Os2->usWinAscent + Os2->usWinDescent) / Face->units_per_EM;
    if (Face->units_per_EM > 0 && Face->height > 0)
        return static_cast<double>(Face->ascender - Face->descender) / Face->units_per_EM;
    return 1.2;
}

// Selects a host face's file for a request (a character height, or a cell when
// negative); false when the face's package is missing.
bool SelectHostFace(cairo_t* Cr, const THostFace& Host, bool Bold, bool Italic, double Request,
                    TFontMetrics& M) {
    bool Synthetic = false;
    const std::string Path = FileOf(Host, Bold, Italic, Synthetic);
    if (Path.empty()) return false;
    const TLoaded L = Load(Path, Synthetic && Bold, Synthetic && Italic);
    if (!L.Face) return false;
    if (Host.Strikes[0].Cell > 0) {
        // A bitmap face: its own size when it holds the one asked for, or when the
        // request is below its smallest, as the host's mapper takes them; a size
        // between is drawn by the face for them, or scaled from the nearest.
        const TStrike* Best = &Host.Strikes[0];
        const TStrike* Exact = nullptr;
        for (const TStrike& S : Host.Strikes) {
            if (S.Cell == 0) break;
            const double Own = Request > 0 ? S.Character : -S.Cell;
            if (std::abs(Own - Request) < 0.5) Exact = &S;
            const double BestOwn = Request > 0 ? Best->Character : -Best->Cell;
            if (std::abs(Own - Request) < std::abs(BestOwn - Request)) Best = &S;
        }
        const double Smallest = Request > 0 ? Host.Strikes[0].Character : -Host.Strikes[0].Cell;
        if (!Exact && std::abs(Request) < std::abs(Smallest)) Exact = &Host.Strikes[0];
        if (!Exact && Host.Beyond)
            if (const THostFace* Beyond = FindHostFaceByUpper(Host.Beyond))
                if (SelectHostFace(Cr, *Beyond, Bold, Italic, Request, M)) return true;
        const TStrike& S = Exact ? *Exact : *Best;
        M.Em = Exact ? S.Cell : S.Cell * (Request > 0 ? Request / S.Character : -Request / S.Cell);
        cairo_set_font_face(Cr, L.Face);
        // Bitmaps are not slanted by the face's own synthesis: the matrix does it.
        SetEm(Cr, M.Em, 1.0, Italic && Synthetic);
        CellOf(Cr, M);
    } else {
        M.Em = Request > 0 ? Request : -Request / CellPerEm(L.FreeType);
        cairo_set_font_face(Cr, L.Face);
        SetEm(Cr, M.Em, 1.0);
        if (!WindowsCell(L.FreeType, M.Em, M)) CellOf(Cr, M);
    }
    M.HostFace = true;
    return true;
}

const TFace* FindFace(const String& FaceName) {
    const std::string Name = Upper(FaceName);
    for (const TFace& F : KnownFaces)
        if (Name == F.Host) return &F;
    return nullptr;
}
} // namespace

TFontMapping::TFontMapping(int PixelsPerInch)
    : FPixelsPerInch(PixelsPerInch > 0 ? PixelsPerInch : 96) {}

std::string TFontMapping::FaceFile(const String& FaceName, bool Bold, bool Italic) {
    const THostFace* Host = FindHostFace(FaceName);
    bool Synthetic = false;
    return Host ? FileOf(*Host, Bold, Italic, Synthetic) : std::string();
}

std::string TFontMapping::Family(const String& FaceName) {
    if (const TFace* F = FindFace(FaceName)) return F->Family;
    // A host face whose package is missing is drawn by DejaVu's of its kind.
    if (const THostFace* H = FindHostFace(FaceName)) {
        const std::string Name = H->Host;
        if (Name == "TIMES NEW ROMAN") return "DejaVu Serif";
        if (Name == "COURIER NEW" || Name == "COURIER") return "DejaVu Sans Mono";
        return "DejaVu Sans";
    }
    return FaceName.empty() ? "sans-serif" : StringToUTF8(FaceName);
}

double TFontMapping::WidthFactor(const String& FaceName) {
    if (const TFace* F = FindFace(FaceName)) return F->Width;
    // DejaVu standing in for a missing host face is condensed to nine tenths, as
    // the host's interface faces are narrower.
    if (FindHostFace(FaceName) && FaceFile(FaceName).empty())
        return Family(FaceName) == "DejaVu Sans Mono" ? 1.0 : 0.9;
    return 1.0;
}

double TFontMapping::RequestedHeight(const TFont& Font) const {
    // The font's own pixels when it is at the screen's pixels per inch, so that
    // nothing is lost to rounding through points.
    const int Pixels = Font.PixelsPerInch() == FPixelsPerInch
                           ? -Font.Height()
                           : MulDiv(Font.Size(), FPixelsPerInch, 72);
    // Height 0 asks for the face's default size: the host gives 8 points.
    return Pixels != 0 ? Pixels : MulDiv(8, FPixelsPerInch, 72);
}

namespace {
// Selects Font on Cr for a request (see RequestedHeight) and says what it came to.
TFontMetrics SelectFace(cairo_t* Cr, const TFont& Font, double Request) {
    SetOptions(Cr);
    const TFontStyles Style = Font.Style();
    const bool Bold = Style.Contains(fsBold), Italic = Style.Contains(fsItalic);
    TFontMetrics M;
    if (const THostFace* Host = FindHostFace(Font.Name()))
        if (SelectHostFace(Cr, *Host, Bold, Italic, Request, M)) return M;
    cairo_select_font_face(Cr, TFontMapping::Family(Font.Name()).c_str(),
                           Italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    const double Width = TFontMapping::WidthFactor(Font.Name());
    M.Em = std::abs(Request);
    if (const TFace* F = FindFace(Font.Name()); F && F->Cell > 0) {
        if (Request < 0) M.Em = -Request / F->Cell;
        SetEm(Cr, M.Em, Width);
        const int Cell = static_cast<int>(std::lround(M.Em * F->Cell));
        M.Ascent = static_cast<int>(std::lround(M.Em * F->Ascent));
        M.Descent = Cell - M.Ascent;
        return M;
    }
    SetEm(Cr, M.Em, Width);
    if (Request < 0) {
        // A cell height: the em that gives a cell of that height in this face.
        CellOf(Cr, M);
        if (M.Ascent + M.Descent > 0) {
            M.Em = M.Em * M.Em / (M.Ascent + M.Descent);
            SetEm(Cr, M.Em, Width);
        }
    }
    CellOf(Cr, M);
    return M;
}

// A kept font's key; its name lies in the kept font itself.
struct TFontKey {
    std::basic_string_view<Char> Name;
    bool Bold, Italic;
    double Request;
    bool operator<(const TFontKey& O) const {
        return std::tie(Name, Bold, Italic, Request) <
               std::tie(O.Name, O.Bold, O.Italic, O.Request);
    }
};
} // namespace

// A font as worked out once: its metrics, cairo's font for it on an image surface,
// the fonts that cover what it lacks, by family, and its text runs.
struct TFontSelection {
    String Name;
    bool Bold = false, Italic = false;
    TFontMetrics Metrics;
    cairo_scaled_font_t* Scaled = nullptr;
    std::map<std::string, cairo_scaled_font_t*> Covers;
    std::unordered_map<std::string, TTextRun> Runs;
};

namespace {
// Beyond these the fonts and runs are worked out each time rather than kept, so that
// a form of endless distinct texts cannot grow the process without bound.
constexpr size_t MaxKeptFonts = 1024;
constexpr size_t MaxKeptRuns = 32768;
constexpr size_t MaxKeptText = 256; // bytes of UTF-8
// The runs' masks and the glyphs they are put together from: beyond this no more are
// made (one line's worth past it at most), and the runs are shown glyph by glyph. A
// caption of ten characters in an 11-pixel font keeps some 500 bytes: 16 MiB holds some
// 30,000 such, about as many as the runs kept.
constexpr size_t MaxKeptMaskBytes = 16 << 20;

// Everything kept, behind one lock, with a context on an image surface of its own
// where the fonts are worked out.
struct TKept {
    std::mutex Mutex;
    cairo_surface_t* Surface = nullptr;
    cairo_t* Cr = nullptr;
    std::map<TFontKey, std::unique_ptr<TFontSelection>> Fonts;
    size_t Runs = 0;
    // The glyphs of each kept font as the runs' masks are put together from, and what
    // those and the masks hold.
    std::map<cairo_scaled_font_t*, std::unique_ptr<TGlyphMasks>> GlyphMasks;
    size_t MaskBytes = 0;

    cairo_t* Context() {
        if (!Cr) {
            Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
            Cr = cairo_create(Surface);
        }
        return Cr;
    }
    void Clear() {
        for (auto& [Key, F] : Fonts) {
            for (auto& [Family, Cover] : F->Covers)
                cairo_scaled_font_destroy(Cover);
            cairo_scaled_font_destroy(F->Scaled);
        }
        Fonts.clear();
        GlyphMasks.clear();
        Runs = 0;
        MaskBytes = 0;
        if (Cr) cairo_destroy(Cr);
        if (Surface) cairo_surface_destroy(Surface);
        Cr = nullptr;
        Surface = nullptr;
    }
};

TKept& Kept() {
    static TKept K;
    return K;
}

bool Drawable(cairo_scaled_font_t* Font) {
    return cairo_scaled_font_status(Font) == CAIRO_STATUS_SUCCESS;
}

// Lays Utf8 out as cairo_show_text would on an image surface, taking the covering
// family's face, in the font's style, when the selected face lacks a glyph.
void MakeRun(TKept& K, TFontSelection& F, const std::string& Utf8, TTextRun& Run) {
    auto Glyphs = [&](cairo_scaled_font_t* Font, bool& Missing) {
        cairo_glyph_t* G = nullptr;
        int Count = 0;
        Run.Glyphs.clear();
        Missing = false;
        if (cairo_scaled_font_text_to_glyphs(Font, 0, 0, Utf8.c_str(),
                                             static_cast<int>(Utf8.size()), &G, &Count, nullptr,
                                             nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
            return false;
        Run.Glyphs.assign(G, G + Count);
        cairo_glyph_free(G);
        for (const cairo_glyph_t& One : Run.Glyphs)
            Missing = Missing || One.index == 0;
        return true;
    };
    Run.Font = F.Scaled;
    bool Missing = false;
    if (Glyphs(F.Scaled, Missing) && Missing) {
        const std::string Family = TFontMapping::CoveringFamily(Utf8);
        if (!Family.empty()) {
            cairo_scaled_font_t*& Cover = F.Covers[Family];
            if (!Cover) {
                cairo_t* Cr = K.Context();
                cairo_set_scaled_font(Cr, F.Scaled);
                cairo_select_font_face(Cr, Family.c_str(),
                                       F.Italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                       F.Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
                Cover = cairo_scaled_font_reference(cairo_get_scaled_font(Cr));
            }
            if (Drawable(Cover)) {
                Run.Font = Cover;
                Glyphs(Cover, Missing);
            }
        }
    }
    cairo_text_extents_t E{};
    if (!Run.Glyphs.empty())
        cairo_scaled_font_glyph_extents(Run.Font, Run.Glyphs.data(),
                                        static_cast<int>(Run.Glyphs.size()), &E);
    Run.Advance = E.x_advance;
}
} // namespace

TFontMetrics TFontMapping::Metrics(const TFont& Font) const {
    const double Request = RequestedHeight(Font);
    const TFontStyles Style = Font.Style();
    const bool Bold = Style.Contains(fsBold), Italic = Style.Contains(fsItalic);
    TKept& K = Kept();
    std::lock_guard Lock(K.Mutex);
    const TFontKey Key{Font.Name(), Bold, Italic, Request};
    if (auto It = K.Fonts.find(Key); It != K.Fonts.end()) return It->second->Metrics;
    cairo_t* Cr = K.Context();
    TFontMetrics M = SelectFace(Cr, Font, Request);
    cairo_scaled_font_t* Scaled = cairo_get_scaled_font(Cr);
    if (K.Fonts.size() >= MaxKeptFonts || !Drawable(Scaled)) return M;
    auto F = std::make_unique<TFontSelection>();
    F->Name = Font.Name();
    F->Bold = Bold;
    F->Italic = Italic;
    F->Scaled = cairo_scaled_font_reference(Scaled);
    M.Selection = F.get();
    F->Metrics = M;
    const TFontKey Own{F->Name, Bold, Italic, Request};
    K.Fonts.emplace(Own, std::move(F));
    return M;
}

TFontMetrics TFontMapping::Select(cairo_t* Cr, const TFont& Font) const {
    const TFontMetrics M = Metrics(Font);
    // The kept font is cairo's for an image surface; another kind of surface merges
    // options of its own, so it is given the font the long way.
    if (M.Selection && cairo_surface_get_type(cairo_get_target(Cr)) == CAIRO_SURFACE_TYPE_IMAGE) {
        cairo_set_scaled_font(Cr, M.Selection->Scaled);
        return M;
    }
    return SelectFace(Cr, Font, RequestedHeight(Font));
}

const TTextRun& TFontMapping::Layout(const TFontMetrics& Font, const std::string& Utf8,
                                     TTextRun& Scratch) {
    TKept& K = Kept();
    std::lock_guard Lock(K.Mutex);
    auto* F = const_cast<TFontSelection*>(Font.Selection);
    if (auto It = F->Runs.find(Utf8); It != F->Runs.end()) return It->second;
    const bool Keep = Utf8.size() <= MaxKeptText && K.Runs < MaxKeptRuns;
    TTextRun& Run = Keep ? F->Runs[Utf8] : Scratch;
    K.Runs += Keep;
    MakeRun(K, *F, Utf8, Run);
    Run.Kept = Keep;
    return Run;
}

const TTextMask* TFontMapping::Mask(const TTextRun& Run, const std::string& Utf8, double Scale,
                                    int& ToMake) {
    if (!Run.Kept) return nullptr;
    TKept& K = Kept();
    std::lock_guard Lock(K.Mutex);
    // A kept run goes only with the caches, at the program's end: its mask, made once
    // here, is then drawn without the lock. It is made on the run's second draw, so
    // that a size a drag passes through once costs no masks.
    if (Run.Draws == 0) {
        Run.Draws = 1;
    } else if (Run.Draws == 1 && ToMake > 0) {
        Run.Draws = 2;
        if (K.MaskBytes < MaxKeptMaskBytes) {
            --ToMake;
            // A narrowed run has a scale of its own: its glyphs are drawn for it alone.
            std::unique_ptr<TGlyphMasks> Alone;
            TGlyphMasks* Glyphs = nullptr;
            if (Scale == 1) {
                std::unique_ptr<TGlyphMasks>& Font = K.GlyphMasks[Run.Font];
                if (!Font) Font = std::make_unique<TGlyphMasks>(Run.Font, 1);
                Glyphs = Font.get();
            } else {
                Alone = std::make_unique<TGlyphMasks>(Run.Font, Scale);
                Glyphs = Alone.get();
            }
            const size_t Before = Alone ? 0 : Glyphs->Bytes();
            Run.Mask = TTextMask::Make(*Glyphs, Run.Glyphs, Utf8);
            K.MaskBytes +=
                (Alone ? 0 : Glyphs->Bytes() - Before) + (Run.Mask ? Run.Mask->Bytes() : 0);
        }
    }
    return Run.Mask && Run.Mask->Scale() == Scale ? Run.Mask.get() : nullptr;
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
    {
        std::lock_guard Lock(Kept().Mutex);
        Kept().Clear();
    }
    {
        std::lock_guard Lock(LoadedMutex);
        for (auto& [Key, L] : LoadedFaces())
            cairo_font_face_destroy(L.Face);
        LoadedFaces().clear();
    }
    // The FreeType faces go as cairo lets go of their cairo faces, the library with the last.
    cairo_debug_reset_static_data();
    FcFini();
}

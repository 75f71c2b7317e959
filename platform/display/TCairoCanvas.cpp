#include "TCairoCanvas.h"

#include "TFaceMeasure.h"
#include "vcl/graphics/TFont.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

namespace {
int Round(double Value) {
    return static_cast<int>(std::lround(Value));
}
} // namespace

namespace {
bool WholePixels(double V) {
    return V == std::floor(V) && std::abs(V) < 1 << 24;
}

// The one rectangle, on the image, that Cr's clip is; false when it is none or more.
bool ClipRect(cairo_t* Cr, const POINT& Origin, RECT& Clip) {
    cairo_rectangle_list_t* List = cairo_copy_clip_rectangle_list(Cr);
    const bool One = List->status == CAIRO_STATUS_SUCCESS && List->num_rectangles == 1;
    if (One) {
        const cairo_rectangle_t& R = List->rectangles[0];
        if (WholePixels(R.x) && WholePixels(R.y) && WholePixels(R.width) && WholePixels(R.height)) {
            Clip = {static_cast<LONG>(R.x) + Origin.x, static_cast<LONG>(R.y) + Origin.y,
                    static_cast<LONG>(R.x + R.width) + Origin.x,
                    static_cast<LONG>(R.y + R.height) + Origin.y};
            cairo_rectangle_list_destroy(List);
            return true;
        }
    }
    cairo_rectangle_list_destroy(List);
    return false;
}

RECT Intersection(const RECT& A, const RECT& B) {
    RECT R{std::max(A.left, B.left), std::max(A.top, B.top), std::min(A.right, B.right),
           std::min(A.bottom, B.bottom)};
    if (R.right < R.left) R.right = R.left;
    if (R.bottom < R.top) R.bottom = R.top;
    return R;
}
} // namespace

TCairoCanvas::TCairoCanvas(cairo_t* Cr, const TFontMapping& Fonts, TLook Look)
    : FCr(Cr), FImage(cairo_surface_get_type(cairo_get_target(Cr)) == CAIRO_SURFACE_TYPE_IMAGE),
      FFonts(Fonts), FLook(Look) {
    // A text's metric width is asked for as often as the text is drawn; the program's
    // own measure lays it out as the canvas does, which it need not do twice.
    const TTextMeasure* Measure = TTextMeasure::Current();
    FOwnMeasure = Measure && typeid(*Measure) == typeid(TFaceMeasure) &&
                  Fonts.PixelsPerInch() == ScreenLogPixels();
    // Rectangles go straight into the pixels of an image of cairo's ARGB32, drawn on
    // with whole pixels: what cairo itself would make of them, without its paths.
    cairo_surface_t* Target = cairo_get_target(Cr);
    if (cairo_get_group_target(Cr) != Target ||
        cairo_surface_get_type(Target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(Target) != CAIRO_FORMAT_ARGB32)
        return;
    double DX, DY, SX, SY;
    cairo_surface_get_device_offset(Target, &DX, &DY);
    cairo_surface_get_device_scale(Target, &SX, &SY);
    cairo_matrix_t M;
    cairo_get_matrix(Cr, &M);
    if (DX != 0 || DY != 0 || SX != 1 || SY != 1 || M.xx != 1 || M.yy != 1 || M.xy != 0 ||
        M.yx != 0 || !WholePixels(M.x0) || !WholePixels(M.y0))
        return;
    FOrigin = {static_cast<LONG>(M.x0), static_cast<LONG>(M.y0)};
    FCairoOrigin = FOrigin;
    if (!ClipRect(Cr, FOrigin, FClip)) return;
    FClip = Intersection(FClip, {0, 0, cairo_image_surface_get_width(Target),
                                 cairo_image_surface_get_height(Target)});
    cairo_surface_flush(Target);
    FPixels = cairo_image_surface_get_data(Target);
    FStride = cairo_image_surface_get_stride(Target);
}

TCairoCanvas::~TCairoCanvas() {
    if (FFilled) cairo_surface_mark_dirty(cairo_get_target(FCr));
}

bool TCairoCanvas::Shows(const RECT& R) const {
    if (!FPixels) return true;
    const RECT On{R.left + FOrigin.x, R.top + FOrigin.y, R.right + FOrigin.x, R.bottom + FOrigin.y};
    return On.left < FClip.right && On.right > FClip.left && On.top < FClip.bottom &&
           On.bottom > FClip.top && FClip.left < FClip.right && FClip.top < FClip.bottom;
}

bool TCairoCanvas::AsKnown() const {
    if (!FPixels || cairo_get_operator(FCr) != CAIRO_OPERATOR_OVER) return false;
    // Someone moved cairo's origin without the canvas: cairo knows best.
    cairo_matrix_t M;
    cairo_get_matrix(FCr, &M);
    return M.xx == 1 && M.yy == 1 && M.xy == 0 && M.yx == 0 && M.x0 == FCairoOrigin.x &&
           M.y0 == FCairoOrigin.y;
}

namespace {
// A colour as an opaque pixel of an ARGB32 image.
uint32_t OpaquePixel(TColor Color) {
    const uint32_t Rgb = ColorToRGB(Color);
    return 0xFF000000u | (Rgb & 0xFF) << 16 | (Rgb & 0xFF00) | (Rgb >> 16 & 0xFF);
}
} // namespace

bool TCairoCanvas::FillPixels(const RECT& R, TColor Color) {
    if (!AsKnown()) return false;
    const RECT On = Intersection(
        {R.left + FOrigin.x, R.top + FOrigin.y, R.right + FOrigin.x, R.bottom + FOrigin.y}, FClip);
    if (On.right > On.left && On.bottom > On.top) FillOn(On, OpaquePixel(Color));
    return true;
}

void TCairoCanvas::FillOn(const RECT& On, uint32_t Pixel) {
    // cairo takes a new image for clear, and composites on it as such, until told.
    if (!FFilled) cairo_surface_mark_dirty(cairo_get_target(FCr));
    FFilled = true;
    const ptrdiff_t Step = FStride / 4, Width = On.right - On.left;
    uint32_t* P =
        reinterpret_cast<uint32_t*>(FPixels + static_cast<ptrdiff_t>(On.top) * FStride) + On.left;
    // A frame's side, one pixel wide, is most of the fills a control makes.
    if (Width == 1) {
        for (LONG Y = On.top; Y < On.bottom; ++Y, P += Step)
            *P = Pixel;
        return;
    }
    for (LONG Y = On.top; Y < On.bottom; ++Y, P += Step)
        std::fill_n(P, Width, Pixel);
}

namespace {
// Going round a hole costs about what filling this many pixels of a row costs; a
// narrower one is filled over, as what covers it is drawn over it anyway.
constexpr LONG MinHole = 32;
} // namespace

void TCairoCanvas::FillBackground(const RECT& R, TColor Color) {
    if (R.right <= R.left || R.bottom <= R.top) return;
    if (FCovered.empty() || !AsKnown()) return FillRect(R, Color);
    const RECT On = Intersection(
        {R.left + FOrigin.x, R.top + FOrigin.y, R.right + FOrigin.x, R.bottom + FOrigin.y}, FClip);
    if (On.right <= On.left || On.bottom <= On.top) return;
    std::vector<RECT> Holes;
    for (const RECT& C : FCovered) {
        const POINT& O = FCoveredOrigin;
        const RECT H = Intersection({C.left + O.x, C.top + O.y, C.right + O.x, C.bottom + O.y}, On);
        if (H.right - H.left >= MinHole && H.bottom > H.top) Holes.push_back(H);
    }
    const uint32_t Pixel = OpaquePixel(Color);
    if (Holes.empty()) return FillOn(On, Pixel);
    std::sort(Holes.begin(), Holes.end(),
              [](const RECT& A, const RECT& B) { return A.top < B.top; });
    // Down through bands of rows that the same holes cross, each filled where none lies:
    // a band costs what crosses it, never more than the rows of the holes it skips.
    std::vector<RECT> Across; // by their left ends
    size_t Next = 0;
    for (LONG Top = On.top; Top < On.bottom;) {
        for (; Next < Holes.size() && Holes[Next].top == Top; ++Next)
            Across.insert(
                std::upper_bound(Across.begin(), Across.end(), Holes[Next],
                                 [](const RECT& A, const RECT& B) { return A.left < B.left; }),
                Holes[Next]);
        LONG Bottom = Next < Holes.size() ? Holes[Next].top : On.bottom;
        for (const RECT& H : Across)
            Bottom = std::min(Bottom, H.bottom);
        LONG X = On.left;
        for (const RECT& H : Across) {
            if (H.left > X) FillOn({X, Top, H.left, Bottom}, Pixel);
            X = std::max(X, H.right);
        }
        if (X < On.right) FillOn({X, Top, On.right, Bottom}, Pixel);
        Top = Bottom;
        std::erase_if(Across, [Top](const RECT& H) { return H.bottom <= Top; });
    }
}

void TCairoCanvas::MaskPixels(const TTextMask& Mask, int X, int Baseline, TColor Color) {
    const RECT On = Intersection({X + Mask.Left() + FOrigin.x, Baseline + Mask.Top() + FOrigin.y,
                                  X + Mask.Left() + Mask.Width() + FOrigin.x,
                                  Baseline + Mask.Top() + Mask.Height() + FOrigin.y},
                                 FClip);
    if (On.right <= On.left || On.bottom <= On.top) return;
    if (!FFilled) cairo_surface_mark_dirty(cairo_get_target(FCr));
    FFilled = true;
    const uint32_t Pixel = OpaquePixel(Color);
    const int MaskX = X + Mask.Left() + FOrigin.x, MaskY = Baseline + Mask.Top() + FOrigin.y;
    for (LONG Y = On.top; Y < On.bottom; ++Y) {
        auto* Row = reinterpret_cast<uint32_t*>(FPixels + static_cast<ptrdiff_t>(Y) * FStride);
        // No test of the coverage: bare and full pixels come out of the same sums exactly,
        // and text's coverage changes too often from pixel to pixel to branch on.
        TTextMask::OverRow(Row + On.left, Mask.Row(Y - MaskY) + (On.left - MaskX),
                           static_cast<size_t>(On.right - On.left), Pixel);
    }
    for (const TTextMask::TLaterInk& L : Mask.LaterInks()) {
        const LONG I = MaskX + static_cast<LONG>(L.At % static_cast<uint32_t>(Mask.Width()));
        const LONG Y = MaskY + static_cast<LONG>(L.At / static_cast<uint32_t>(Mask.Width()));
        if (I < On.left || I >= On.right || Y < On.top || Y >= On.bottom) continue;
        auto* Row = reinterpret_cast<uint32_t*>(FPixels + static_cast<ptrdiff_t>(Y) * FStride);
        Row[I] = TTextMask::Over(Row[I], Pixel, L.Coverage);
    }
}

int TCairoCanvas::Scale(int Pixels) const {
    return MulDiv(Pixels, FFonts.PixelsPerInch(), 96);
}

TCairoCanvas::TState::TState(TCairoCanvas& Canvas)
    : FCanvas(Canvas), FOuter(Canvas.FInner), FOrigin(Canvas.FOrigin), FClip(Canvas.FClip),
      FPending(Canvas.FSteps.size()) {
    Canvas.FInner = this;
}

TCairoCanvas::TState::~TState() {
    TCairoCanvas& C = FCanvas;
    if (FSaved) {
        // Undoes the steps handed since the save: the outer ones among them are kept
        // for cairo again.
        cairo_restore(C.FCr);
        C.FHanded = FHanded;
        C.FCairoOrigin = FCairoOrigin;
    }
    C.FSteps.resize(FPending);
    C.FInner = FOuter;
    C.FOrigin = FOrigin;
    C.FClip = FClip;
}

void TCairoCanvas::Defer(const TStep& Step) {
    // Outside any state, what is set on the context outlives the canvas: it is set now.
    if (!FInner) return Apply(Step);
    FSteps.push_back(Step);
}

void TCairoCanvas::Hand() {
    if (!FInner) return;
    if (!FInner->FSaved) {
        cairo_save(FCr);
        FInner->FSaved = true;
        FInner->FHanded = FHanded;
        FInner->FCairoOrigin = FCairoOrigin;
    }
    // In the order they were made, so that cairo ends as if it had had each at once.
    for (; FHanded < FSteps.size(); ++FHanded)
        Apply(FSteps[FHanded]);
}

void TCairoCanvas::Apply(const TStep& Step) {
    const RECT& R = Step.R;
    switch (Step.Kind) {
    case TStep::skTranslate:
        cairo_translate(FCr, R.left, R.top);
        FCairoOrigin = {FCairoOrigin.x + R.left, FCairoOrigin.y + R.top};
        break;
    case TStep::skClip:
        cairo_rectangle(FCr, R.left, R.top, std::max<LONG>(R.right - R.left, 0),
                        std::max<LONG>(R.bottom - R.top, 0));
        cairo_clip(FCr);
        break;
    case TStep::skFont:
        FFonts.Select(FCr, *Step.Font);
        break;
    }
}

void TCairoCanvas::Translate(int X, int Y) {
    FOrigin = {FOrigin.x + X, FOrigin.y + Y};
    Defer({TStep::skTranslate, {X, Y, 0, 0}, nullptr});
}

void TCairoCanvas::Clip(const RECT& R) {
    FClip = Intersection(
        FClip, {R.left + FOrigin.x, R.top + FOrigin.y, R.right + FOrigin.x, R.bottom + FOrigin.y});
    Defer({TStep::skClip, R, nullptr});
}

void TCairoCanvas::SetSource(TColor Color) {
    Hand();
    const uint32_t Rgb = ColorToRGB(Color);
    cairo_set_source_rgb(FCr, (Rgb & 0xFF) / 255.0, (Rgb >> 8 & 0xFF) / 255.0,
                         (Rgb >> 16 & 0xFF) / 255.0);
}

void TCairoCanvas::FillRect(const RECT& R, TColor Color) {
    if (R.right <= R.left || R.bottom <= R.top) return;
    if (FillPixels(R, Color)) return;
    SetSource(Color);
    cairo_rectangle(FCr, R.left, R.top, R.right - R.left, R.bottom - R.top);
    cairo_fill(FCr);
}

void TCairoCanvas::Frame3D(RECT& R, TColor TopLeft, TColor BottomRight, int Width) {
    for (int I = 0; I < Width && R.right > R.left && R.bottom > R.top; ++I) {
        FillRect({R.left, R.top, R.right - 1, R.top + 1}, TopLeft);
        FillRect({R.left, R.top, R.left + 1, R.bottom - 1}, TopLeft);
        FillRect({R.right - 1, R.top, R.right, R.bottom}, BottomRight);
        FillRect({R.left, R.bottom - 1, R.right, R.bottom}, BottomRight);
        R = {R.left + 1, R.top + 1, R.right - 1, R.bottom - 1};
    }
}

void TCairoCanvas::RaisedEdge(RECT& R) {
    Frame3D(R, clBtnHighlight, ClassicDarkShadow);
    Frame3D(R, ClassicLight, clBtnShadow);
}

void TCairoCanvas::SunkenEdge(RECT& R) {
    Frame3D(R, clBtnShadow, clBtnHighlight);
    Frame3D(R, ClassicDarkShadow, ClassicLight);
}

void TCairoCanvas::EtchedFrame(const RECT& R) {
    RECT Edge = R;
    Frame3D(Edge, clBtnShadow, clBtnHighlight);
    Frame3D(Edge, clBtnHighlight, clBtnShadow);
}

void TCairoCanvas::FlatFrame(RECT& R, TColor Color) {
    Frame3D(R, Color, Color);
}

void TCairoCanvas::ClientEdge(RECT& R) {
    if (Themed())
        FlatFrame(R, ThemedFrame);
    else
        SunkenEdge(R);
}

void TCairoCanvas::GroupFrame(const RECT& R) {
    if (!Themed()) return EtchedFrame(R);
    RECT Edge = R;
    FlatFrame(Edge, ThemedGroupLine);
}

void TCairoCanvas::DottedFrame(const RECT& R, TColor Color) {
    for (LONG X = R.left; X < R.right; X += 2) {
        FillRect({X, R.top, X + 1, R.top + 1}, Color);
        FillRect({X, R.bottom - 1, X + 1, R.bottom}, Color);
    }
    for (LONG Y = R.top; Y < R.bottom; Y += 2) {
        FillRect({R.left, Y, R.left + 1, Y + 1}, Color);
        FillRect({R.right - 1, Y, R.right, Y + 1}, Color);
    }
}

void TCairoCanvas::SetFont(const TFont& Font) {
    // A kept font is given to cairo as it is; any other is worked out on the context.
    const TFontMetrics M = FFonts.Metrics(Font);
    if (M.Selection && FImage) {
        FMetrics = M;
        Defer({TStep::skFont, {}, &Font});
    } else {
        Hand();
        FMetrics = FFonts.Select(FCr, Font);
    }
    FStyle = Font.Style();
    FFont = &Font;
}

cairo_font_face_t* TCairoCanvas::CoverText(const std::string& Utf8) {
    Hand();
    cairo_glyph_t* Glyphs = nullptr;
    int Count = 0;
    cairo_scaled_font_t* Font = cairo_get_scaled_font(FCr);
    if (cairo_scaled_font_text_to_glyphs(Font, 0, 0, Utf8.c_str(), static_cast<int>(Utf8.size()),
                                         &Glyphs, &Count, nullptr, nullptr,
                                         nullptr) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    bool Missing = false;
    for (int I = 0; I < Count && !Missing; ++I)
        Missing = Glyphs[I].index == 0;
    cairo_glyph_free(Glyphs);
    if (!Missing) return nullptr;
    const std::string Family = TFontMapping::CoveringFamily(Utf8);
    if (Family.empty()) return nullptr;
    cairo_font_face_t* Previous = cairo_font_face_reference(cairo_get_font_face(FCr));
    cairo_select_font_face(
        FCr, Family.c_str(),
        FStyle.Contains(fsItalic) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        FStyle.Contains(fsBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    return Previous;
}

void TCairoCanvas::RestoreFace(cairo_font_face_t* Previous) {
    if (!Previous) return;
    cairo_set_font_face(FCr, Previous);
    cairo_font_face_destroy(Previous);
}

double TCairoCanvas::Advance(const std::string& Utf8) {
    cairo_text_extents_t E;
    cairo_text_extents(FCr, Utf8.c_str(), &E);
    return E.x_advance;
}

int TCairoCanvas::MetricWidth(const String& Text) const {
    return FFont ? FFont->TextWidth(Text) : 0;
}

int TCairoCanvas::MetricWidth(const String& Text, double Advance) const {
    // As TFaceMeasure answers through TFont, which clamps it.
    if (FOwnMeasure && FFont)
        return Text.empty()
                   ? 0
                   : std::clamp(static_cast<int>(std::lround(Advance)), 0, TFont::MaxTextExtent);
    return MetricWidth(Text);
}

int TCairoCanvas::DrawnWidth(const String& Text) {
    const std::string Utf8 = StringToUTF8(Text);
    if (FMetrics.Selection) {
        TTextRun Scratch;
        return Round(TFontMapping::Layout(FMetrics, Utf8, Scratch).Advance);
    }
    cairo_font_face_t* Previous = CoverText(Utf8);
    const int Drawn = Round(Advance(Utf8));
    RestoreFace(Previous);
    return Drawn;
}

int TCairoCanvas::TextWidth(const String& Text) {
    if (FMetrics.Selection) {
        TTextRun Scratch;
        const double Advance = TFontMapping::Layout(FMetrics, StringToUTF8(Text), Scratch).Advance;
        return std::min(Round(Advance), MetricWidth(Text, Advance));
    }
    const int Drawn = DrawnWidth(Text);
    return FFont ? std::min(Drawn, MetricWidth(Text)) : Drawn;
}

int TCairoCanvas::TextHeight() {
    if (!FFont) {
        Hand();
        cairo_font_extents_t E;
        cairo_font_extents(FCr, &E);
        return Round(E.ascent) + Round(E.descent);
    }
    return FMetrics.Ascent + FMetrics.Descent;
}

void TCairoCanvas::TextOut(int X, int Top, const String& Text, TColor Color) {
    if (Text.empty()) return;
    // The line stays where the selected face puts it, whatever face draws the glyphs.
    int Ascent = FMetrics.Ascent, Descent = FMetrics.Descent;
    if (!FFont) {
        Hand();
        cairo_font_extents_t E;
        cairo_font_extents(FCr, &E);
        Ascent = Round(E.ascent);
        Descent = Round(E.descent);
    }
    const int Baseline = Top + Ascent;
    const std::string Utf8 = StringToUTF8(Text);
    if (FMetrics.Selection) {
        // The kept run, drawn as laid out; narrowed, cairo lays it out again at its scale.
        TTextRun Scratch;
        const TTextRun& Run = TFontMapping::Layout(FMetrics, Utf8, Scratch);
        const int Limit = MetricWidth(Text, Run.Advance);
        const bool Narrowed = Run.Advance > Limit && Limit > 0;
        const double Scale = Narrowed ? Limit / Run.Advance : 1;
        // Drawn once as coverage, the run is one pass over the pixels a draw; that gives
        // the glyphs' own pixels only on the canvas's image at its whole-pixel origin.
        const TTextMask* Mask =
            AsKnown() ? TFontMapping::Mask(Run, Utf8, Scale, FMasksToMake) : nullptr;
        if (Mask) {
            MaskPixels(*Mask, X, Baseline, Color);
        } else {
            SetSource(Color);
            cairo_save(FCr);
            cairo_set_scaled_font(FCr, Run.Font);
            cairo_translate(FCr, X, Baseline);
            if (Narrowed) {
                cairo_scale(FCr, Scale, 1);
                cairo_move_to(FCr, 0, 0);
                cairo_show_text(FCr, Utf8.c_str());
            } else {
                cairo_show_glyphs(FCr, Run.Glyphs.data(), static_cast<int>(Run.Glyphs.size()));
            }
            cairo_restore(FCr);
        }
    } else {
        cairo_font_face_t* Previous = CoverText(Utf8);
        const double Drawn = Advance(Utf8);
        const int Limit = MetricWidth(Text);
        SetSource(Color);
        cairo_save(FCr);
        cairo_translate(FCr, X, Baseline);
        if (FFont && Drawn > Limit && Limit > 0) cairo_scale(FCr, Limit / Drawn, 1);
        cairo_move_to(FCr, 0, 0);
        cairo_show_text(FCr, Utf8.c_str());
        cairo_restore(FCr);
        RestoreFace(Previous);
    }
    if (!FStyle.Contains(fsUnderline) && !FStyle.Contains(fsStrikeOut)) return;
    // Lines as thick as the font's strokes, across the text's advance.
    const int Thickness = std::max(1, Round(Ascent / 12.0));
    const int Width = TextWidth(Text);
    if (FStyle.Contains(fsUnderline)) {
        const int Y = Baseline + std::max(1, Round(Descent / 2.5));
        FillRect({X, Y, X + Width, Y + Thickness}, Color);
    }
    if (FStyle.Contains(fsStrikeOut)) {
        const int Y = Baseline - Round(Ascent / 3.0);
        FillRect({X, Y, X + Width, Y + Thickness}, Color);
    }
}

void TCairoCanvas::DisabledTextOut(int X, int Top, const String& Text) {
    TextOut(X + 1, Top + 1, Text, clBtnHighlight);
    TextOut(X, Top, Text, clBtnShadow);
}

void TCairoCanvas::Arrow(const RECT& R, TArrowDirection Direction, TColor Color) {
    const int W = R.right - R.left, H = R.bottom - R.top;
    // Four rows deep in a button of 17 pixels, as the classic glyph is.
    const int Rows = std::max(1, (std::min(W, H) * 4 + 8) / 17);
    const int Base = 2 * Rows - 1;
    const bool Vertical = Direction == adUp || Direction == adDown;
    const int Left = R.left + (W - (Vertical ? Base : Rows)) / 2;
    const int Top = R.top + (H - (Vertical ? Rows : Base)) / 2;
    for (int I = 0; I < Rows; ++I) {
        // Row I counted from the tip: 2I + 1 pixels across.
        const int Depth = Direction == adUp || Direction == adLeft ? I : Rows - 1 - I;
        const int Start = Rows - 1 - I;
        if (Vertical)
            FillRect({Left + Start, Top + Depth, Left + Start + 2 * I + 1, Top + Depth + 1}, Color);
        else
            FillRect({Left + Depth, Top + Start, Left + Depth + 1, Top + Start + 2 * I + 1}, Color);
    }
}

void TCairoCanvas::CheckMark(const RECT& R, TColor Color) {
    // The classic tick: seven columns, each three cells high, down and then up.
    const int Cell = std::max<int>(1, std::min(R.right - R.left, R.bottom - R.top) / 9);
    const int Left = R.left + (R.right - R.left - 7 * Cell) / 2;
    const int Top = R.top + (R.bottom - R.top - 7 * Cell) / 2;
    for (int C = 0; C < 7; ++C) {
        const int Start = C <= 2 ? C + 2 : 6 - C;
        FillRect(
            {Left + C * Cell, Top + Start * Cell, Left + (C + 1) * Cell, Top + (Start + 3) * Cell},
            Color);
    }
}

void TCairoCanvas::Chevron(const RECT& R, TArrowDirection Direction, TColor Color) {
    const int W = R.right - R.left, H = R.bottom - R.top;
    // Four pixels deep in a box of 17, as the themed glyph is, and twice as wide.
    const int Depth = std::max(2, (std::min(W, H) * 4 + 8) / 17);
    const bool Vertical = Direction == adUp || Direction == adDown;
    const int Left = R.left + (W - (Vertical ? 2 * Depth + 1 : Depth + 1)) / 2;
    const int Top = R.top + (H - (Vertical ? Depth + 1 : 2 * Depth + 1)) / 2;
    for (int I = 0; I <= Depth; ++I) {
        // Two pixels of the stroke on each side of the point, row I from the open end.
        const int Row = Direction == adDown || Direction == adRight ? I : Depth - I;
        const int A = I, B = 2 * Depth - I;
        if (Vertical) {
            FillRect({Left + A, Top + Row, Left + A + 2, Top + Row + 1}, Color);
            FillRect({Left + B - 1, Top + Row, Left + B + 1, Top + Row + 1}, Color);
        } else {
            FillRect({Left + Row, Top + A, Left + Row + 1, Top + A + 2}, Color);
            FillRect({Left + Row, Top + B - 1, Left + Row + 1, Top + B + 1}, Color);
        }
    }
}

#include "TPainter.h"

#include "PictureSurface.h"
#include "PlaceholderPainting.h"
#include "TCairoCanvas.h"
#include "TControlPainter.h"
#include "TScrollBarLayout.h"
#include "vcl/comctrls/TTabSheet.h"
#include "vcl/extctrls/TImage.h"
#include "vcl/extctrls/TPanel.h"
#include "vcl/extctrls/TShape.h"
#include "vcl/filectrl/TDirectoryListBox.h"
#include "vcl/forms/TCustomFrame.h"
#include "vcl/graphics/WrapText.h"
#include "vcl/menus/StripHotkey.h"
#include "vcl/stdctrls/TButton.h"
#include "vcl/stdctrls/TCheckBox.h"
#include "vcl/stdctrls/TComboBox.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TGroupBox.h"
#include "vcl/stdctrls/TLabel.h"
#include "vcl/stdctrls/TRadioButton.h"
#include "vcl/stdctrls/TScrollBar.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <unordered_map>
#include <vector>

namespace {
// The classic metrics at 96 pixels per inch.
constexpr int CheckBoxSize = 13;
constexpr int RadioButtonSize = 12;
constexpr int CaptionGap = 4;       // between a check box or radio button and its caption
constexpr int ScrollArrowSize = 17; // a list's scroll bar and a combo box's button
constexpr int MinThumbSize = 8;
constexpr int GroupCaptionLeft = 8;

int WidthOf(const RECT& R) {
    return R.right - R.left;
}
int HeightOf(const RECT& R) {
    return R.bottom - R.top;
}

// A check box's or radio button's glyph: the system's size, grown with a caption
// larger than the system's (13 pixels high), and never larger than the control, so
// that its frame stays whole.
int GlyphSize(TCairoCanvas& C, int SystemSize, int Width, int Height) {
    const int ForText = C.TextHeight() * SystemSize / 13;
    return std::max(1, std::min({std::max(C.Scale(SystemSize), ForText), Width, Height}));
}

uint32_t ToArgb(uint32_t Rgb) {
    return 0xFF000000u | (Rgb & 0xFF) << 16 | (Rgb & 0xFF00) | (Rgb >> 16 & 0xFF);
}

// A pattern of whole pixels, repeated from the origin of the control being drawn.
cairo_pattern_t* PixelPattern(int Size, const std::function<uint32_t(int X, int Y)>& Argb) {
    cairo_surface_t* S = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Size, Size);
    unsigned char* Data = cairo_image_surface_get_data(S);
    const int Stride = cairo_image_surface_get_stride(S);
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X) {
            const uint32_t P = Argb(X, Y);
            std::memcpy(Data + Y * Stride + 4 * X, &P, 4);
        }
    cairo_surface_mark_dirty(S);
    cairo_pattern_t* Pattern = cairo_pattern_create_for_surface(S);
    cairo_surface_destroy(S);
    cairo_pattern_set_extend(Pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(Pattern, CAIRO_FILTER_NEAREST);
    return Pattern;
}

// The lines of a hatched brush in an 8 x 8 cell, over what lies beneath.
bool HatchPixel(TBrushStyle Style, int X, int Y) {
    switch (Style) {
    case bsHorizontal:
        return Y == 0;
    case bsVertical:
        return X == 0;
    case bsFDiagonal:
        return X == Y;
    case bsBDiagonal:
        return X == 7 - Y;
    case bsCross:
        return X == 0 || Y == 0;
    case bsDiagCross:
        return X == Y || X == 7 - Y;
    default:
        return false;
    }
}

// The host's patterns for pens one pixel wide; wider pens draw solid lines.
void SetDash(cairo_t* Cr, TPenStyle Style) {
    static const double Dash[] = {18, 6}, Dot[] = {3, 3}, DashDot[] = {9, 6, 3, 6},
                        DashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (Style) {
    case psDash:
        return cairo_set_dash(Cr, Dash, 2, 0);
    case psDot:
        return cairo_set_dash(Cr, Dot, 2, 0);
    case psDashDot:
        return cairo_set_dash(Cr, DashDot, 4, 0);
    case psDashDotDot:
        return cairo_set_dash(Cr, DashDotDot, 6, 0);
    default:
        return;
    }
}

// The rectangle a picture of W x H takes in a control of CW x CH.
RECT PictureRect(const TImage& Image, int W, int H, int CW, int CH) {
    if (Image.Stretch() || (Image.Proportional() && (W > CW || H > CH))) {
        if (Image.Proportional() && W > 0 && H > 0) {
            // The largest size of the picture's proportions that fits.
            const int64_t ByWidth = static_cast<int64_t>(H) * CW / W;
            if (ByWidth <= CH) {
                H = static_cast<int>(ByWidth);
                W = CW;
            } else {
                W = static_cast<int>(static_cast<int64_t>(W) * CH / H);
                H = CH;
            }
        } else {
            W = CW;
            H = CH;
        }
    }
    RECT R{0, 0, W, H};
    if (Image.Center()) R = {(CW - W) / 2, (CH - H) / 2, (CW - W) / 2 + W, (CH - H) / 2 + H};
    return R;
}

// Column or row I of N drawn pixels samples the source's pixel at the same
// proportion of its span, so both first and last pixels show the source's own.
int SourceIndex(int I, int N, int SourceN) {
    if (N <= 1 || SourceN <= 1) return 0;
    return static_cast<int>((static_cast<int64_t>(I) * (SourceN - 1) * 2 + (N - 1)) /
                            (2 * static_cast<int64_t>(N - 1)));
}

// How deep the directory itself lies: "/" is 0, "/usr/lib" 2.
int DirectoryDepth(const String& Dir) {
    int Depth = 0;
    for (size_t I = 0; I < Dir.size(); ++I)
        if (Dir[I] == '/' && I + 1 < Dir.size()) ++Depth;
    return Depth;
}

constexpr TColor FolderFace = 0x50C8F0;  // RGB 240, 200, 80
constexpr TColor FolderFront = 0x8CE6FF; // RGB 255, 230, 140
constexpr TColor FolderLine = 0x1478A0;  // RGB 160, 120, 20

// A folder glyph in R: tab and body, with the front flap lowered when open.
void FolderGlyph(TCairoCanvas& C, const RECT& R, bool Open) {
    const int W = WidthOf(R), H = HeightOf(R);
    const int Tab = std::max(1, H / 5);
    C.FillRect({R.left, R.top, R.left + W / 2, R.top + Tab + 1}, FolderLine);
    C.FillRect({R.left + 1, R.top + 1, R.left + W / 2 - 1, R.top + Tab + 1}, FolderFace);
    C.FillRect({R.left, R.top + Tab, R.right, R.bottom}, FolderLine);
    C.FillRect({R.left + 1, R.top + Tab + 1, R.right - 1, R.bottom - 1}, FolderFace);
    if (!Open) return;
    // The flap: a slanted quadrilateral over the body's lower part.
    cairo_t* Cr = C.Context();
    const double Top = R.top + Tab + (H - Tab) / 3.0, Slant = W / 5.0;
    cairo_move_to(Cr, R.left + Slant, Top);
    cairo_line_to(Cr, R.right, Top);
    cairo_line_to(Cr, R.right - Slant, R.bottom);
    cairo_line_to(Cr, R.left, R.bottom);
    cairo_close_path(Cr);
    C.SetSource(FolderFront);
    cairo_fill_preserve(Cr);
    C.SetSource(FolderLine);
    cairo_set_line_width(Cr, 1);
    cairo_stroke(Cr);
}
} // namespace

TPainter::TPainter(int PixelsPerInch, TLook Look) : FFonts(PixelsPerInch), FLook(Look) {}

TImageSurface TPainter::Render(TWinControl* Root, int Width, int Height) const {
    TImageSurface Image(Width, Height);
    cairo_t* Cr = cairo_create(Image.Surface());
    Paint(Root, Cr, Image.Width(), Image.Height());
    cairo_destroy(Cr);
    cairo_surface_flush(Image.Surface());
    return Image;
}

void TPainter::Paint(TWinControl* Root, cairo_t* Cr, int Width, int Height) const {
    TCairoCanvas C(Cr, FFonts, FLook);
    TCairoCanvas::TState State(C);
    C.Clip({0, 0, Width, Height});
    const TLayers L = Layers(Root);
    C.LeaveOut(L.Covered);
    C.FillBackground({0, 0, Width, Height}, Root->Color());
    C.LeaveOut({});
    PaintChildren(C, Root, L.Hidden);
}

bool TPainter::PaintsWholeBounds(const TControl* Control) {
    const TMetaClass* Class = &Control->ClassType();
    return Class == &TButton::StaticClass() || Class == &TEdit::StaticClass() ||
           Class == &TPanel::StaticClass() || Class == &TGroupBox::StaticClass() ||
           Class == &TCheckBox::StaticClass() || Class == &TRadioButton::StaticClass() ||
           (Class == &TLabel::StaticClass() &&
            !static_cast<const TLabel*>(Control)->Transparent()) ||
           Control->Is<TCustomFrame>(); // filled in its colour, as any plain windowed control
}

bool TPainter::Drawn(const TControl* Control) {
    // The designer shows hidden controls too.
    if (!Control->Visible() && !Control->ComponentState().Contains(csDesigning)) return false;
    return !TControlPainter::Skipped(Control) && Control->Width() > 0 && Control->Height() > 0;
}

namespace {
// The controls of a parent that a later one, drawn over them, hides wholly: a form
// of many controls heaped on one another draws only what shows. Each control that
// covers its bounds is noted in the cells of a grid that it overlaps; one that
// contains a control contains its top left corner, so only that corner's cell is asked.
class TCoverGrid {
public:
    bool Covered(const RECT& R) const {
        auto It = FCells.find(Key(R.left, R.top));
        if (It == FCells.end()) return false;
        for (const RECT& C : It->second)
            if (C.left <= R.left && C.top <= R.top && C.right >= R.right && C.bottom >= R.bottom)
                return true;
        return false;
    }
    void Add(const RECT& R) {
        const LONG X0 = Cell(R.left), Y0 = Cell(R.top), X1 = Cell(R.right - 1),
                   Y1 = Cell(R.bottom - 1);
        // A very large control is asked of by every cell.
        if ((X1 - X0 + 1) * (Y1 - Y0 + 1) > MaxCells) return;
        for (LONG Y = Y0; Y <= Y1; ++Y)
            for (LONG X = X0; X <= X1; ++X)
                FCells[Key(X << CellBits, Y << CellBits)].push_back(R);
    }

private:
    static constexpr int CellBits = 6; // cells of 64 pixels
    static constexpr LONG MaxCells = 256;
    static LONG Cell(LONG V) { return V >> CellBits; }
    static uint64_t Key(LONG X, LONG Y) {
        return static_cast<uint64_t>(static_cast<uint32_t>(Cell(X))) << 32 |
               static_cast<uint32_t>(Cell(Y));
    }
    std::unordered_map<uint64_t, std::vector<RECT>> FCells;
};
} // namespace

TPainter::TLayers TPainter::Layers(const TWinControl* Parent) {
    const int Count = Parent->ControlCount();
    TLayers L;
    L.Hidden.assign(static_cast<size_t>(Count), false);
    // Later controls lie on top: going back from the last, each is hidden when one
    // drawn after it covers it.
    TCoverGrid Covers;
    for (int I = Count - 1; I >= 0; --I) {
        const TControl* Control = Parent->Controls(I);
        if (!Drawn(Control)) {
            L.Hidden[static_cast<size_t>(I)] = true;
            continue;
        }
        const RECT R{Control->Left(), Control->Top(), Control->Left() + Control->Width(),
                     Control->Top() + Control->Height()};
        if (Count > 1 && Covers.Covered(R)) {
            L.Hidden[static_cast<size_t>(I)] = true;
            continue;
        }
        if (!PaintsWholeBounds(Control)) continue;
        L.Covered.push_back(R);
        if (Count > 1) Covers.Add(R);
    }
    return L;
}

void TPainter::PaintChildren(TCairoCanvas& C, TWinControl* Parent,
                             const std::vector<bool>& Hidden) const {
    for (int I = 0; I < Parent->ControlCount(); ++I)
        if (!Hidden[static_cast<size_t>(I)]) PaintControl(C, Parent->Controls(I));
}

void TPainter::PaintControl(TCairoCanvas& C, TControl* Control) const {
    // Each control is clipped to its bounds: one outside the clip draws nothing.
    if (!C.Shows({Control->Left(), Control->Top(), Control->Left() + Control->Width(),
                  Control->Top() + Control->Height()}))
        return;
    TCairoCanvas::TState State(C);
    C.Translate(Control->Left(), Control->Top());
    C.Clip({0, 0, Control->Width(), Control->Height()});
    C.SetFont(*Control->Font());
    // The children that will cover parts of a windowed control's background, known
    // before it is drawn so that it is not filled beneath them.
    auto* Windowed = DynamicCast<TWinControl>(Control);
    const TLayers Layered = Windowed ? Layers(Windowed) : TLayers{};
    C.LeaveOut(Layered.Covered);

    if (PaintStandard(C, Control)) {
        // one of the plain standard controls
    } else if (TControlPainter(*this, C).Paint(Control)) {
        // one of the controls that TControlPainter draws
    } else if (auto* L = DynamicCast<TLabel>(Control))
        PaintLabel(C, L);
    else if (auto* S = DynamicCast<TShape>(Control))
        PaintShape(C, S);
    else if (auto* Im = DynamicCast<TImage>(Control))
        PaintImage(C, Im);
    else if (auto* E = DynamicCast<TEdit>(Control))
        PaintEdit(C, E);
    else if (auto* G = DynamicCast<TGroupBox>(Control))
        PaintGroupBox(C, G);
    else if (auto* Ch = DynamicCast<TCheckBox>(Control))
        PaintCheckBox(C, Ch);
    else if (auto* Rb = DynamicCast<TRadioButton>(Control))
        PaintRadioButton(C, Rb);
    else if (auto* Sb = DynamicCast<TScrollBar>(Control))
        PaintScrollBar(C, {0, 0, Sb->Width(), Sb->Height()}, Sb->Kind() == sbVertical, Sb->Min(),
                       Sb->Max(), Sb->Position(), Sb->PageSize(), Sb->Enabled());
    else if (auto* Cb = DynamicCast<TComboBox>(Control))
        PaintComboBox(C, Cb);
    else if (auto* D = DynamicCast<TDirectoryListBox>(Control))
        PaintDirectoryListBox(C, D);
    else if (auto* Lb = DynamicCast<TCustomListBox>(Control))
        PaintListBox(C, Lb, nullptr);
    else if (auto* B = DynamicCast<TButton>(Control))
        PaintButton(C, B);
    else if (auto* P = DynamicCast<TPanel>(Control))
        PaintPanel(C, P);
    else if (IsPlaceholderControl(Control))
        PaintPlaceholder(C, Control);
    else if (Windowed)
        C.FillBackground({0, 0, Control->Width(), Control->Height()}, Control->Color());
    // A graphic control of another kind draws nothing of its own here.

    C.LeaveOut({});
    if (Windowed) PaintChildren(C, Windowed, Layered.Hidden);
}

bool TPainter::PaintStandard(TCairoCanvas& C, TControl* Control) const {
    // The classes themselves, not those derived from them, which may be drawn otherwise.
    const TMetaClass* Class = &Control->ClassType();
    if (Class == &TLabel::StaticClass())
        PaintLabel(C, static_cast<TLabel*>(Control));
    else if (Class == &TEdit::StaticClass())
        PaintEdit(C, static_cast<TEdit*>(Control));
    else if (Class == &TButton::StaticClass())
        PaintButton(C, static_cast<TButton*>(Control));
    else if (Class == &TPanel::StaticClass())
        PaintPanel(C, static_cast<TPanel*>(Control));
    else if (Class == &TCheckBox::StaticClass())
        PaintCheckBox(C, static_cast<TCheckBox*>(Control));
    else if (Class == &TRadioButton::StaticClass())
        PaintRadioButton(C, static_cast<TRadioButton*>(Control));
    else if (Class == &TGroupBox::StaticClass())
        PaintGroupBox(C, static_cast<TGroupBox*>(Control));
    else
        return false;
    return true;
}

TColor TPainter::FaceColor(const TControl* Control) const {
    if (FLook != lkThemed) return Control->Color();
    // Up through the controls that show their parent's colour, to the one that gives it.
    const TControl* Giver = Control;
    while (Giver->ParentColor() && Giver->Parent())
        Giver = Giver->Parent();
    if (Giver->Is<TTabSheet>() && Giver->Color() == clBtnFace && Control->Color() == clBtnFace)
        return clWindow;
    return Control->Color();
}

void TPainter::PaintCaption(TCairoCanvas& C, TControl* Control, int X, int Top,
                            const String& Text) const {
    if (Control->Enabled())
        C.TextOut(X, Top, Text, Control->Font()->Color());
    else
        C.DisabledTextOut(X, Top, Text);
}

void TPainter::PaintGlyphCaption(TCairoCanvas& C, TControl* Control, int X, const String& Text,
                                 bool Wrap) const {
    const std::vector<String> Lines = WrapText(Text, *Control->Font(), Control->Width() - X, Wrap);
    const int LineHeight = C.TextHeight();
    int Y = (Control->Height() - LineHeight * static_cast<int>(Lines.size())) / 2;
    for (const String& Line : Lines) {
        PaintCaption(C, Control, X, Y, Line);
        Y += LineHeight;
    }
}

void TPainter::PaintLabel(TCairoCanvas& C, TLabel* Label) const {
    const int W = Label->Width(), H = Label->Height();
    if (!Label->Transparent()) C.FillRect({0, 0, W, H}, FaceColor(Label));
    const std::vector<String> Lines =
        WrapText(Label->DisplayText(), *Label->Font(), W, Label->WordWrap());
    const int LineHeight = C.TextHeight();
    const int Total = LineHeight * static_cast<int>(Lines.size());
    int Y = Label->Layout() == tlCenter   ? (H - Total) / 2
            : Label->Layout() == tlBottom ? H - Total
                                          : 0;
    for (const String& Line : Lines) {
        const int TW = C.TextWidth(Line);
        const int X = Label->Alignment() == taCenter         ? (W - TW) / 2
                      : Label->Alignment() == taRightJustify ? W - TW
                                                             : 0;
        PaintCaption(C, Label, X, Y, Line);
        Y += LineHeight;
    }
}

void TPainter::PaintShape(TCairoCanvas& C, TShape* Shape) const {
    const TPen* Pen = Shape->Pen();
    const TBrush* Brush = Shape->Brush();
    const TShapeType Kind = Shape->Shape();
    // The figure's box: the whole control, or the largest square centred in it.
    int X = 0, Y = 0, W = Shape->Width(), H = Shape->Height();
    if (Kind == stSquare || Kind == stRoundSquare || Kind == stCircle) {
        const int S = std::min(W, H);
        X = (W - S) / 2;
        Y = (H - S) / 2;
        W = H = S;
    }
    const bool Outline = Pen->Style() != psClear;
    // A width of 0 still draws one pixel, as the host's pens do; the outline lies
    // inside the box.
    const int LineWidth = Outline ? std::max(Pen->Width(), 1) : 0;
    const double Inset = LineWidth / 2.0;
    const double PW = W - LineWidth, PH = H - LineWidth;
    if (PW <= 0 || PH <= 0) {
        if (Outline) C.FillRect({X, Y, X + W, Y + H}, Pen->Color());
        return;
    }
    cairo_t* Cr = C.Context();
    cairo_new_path(Cr);
    const double L = X + Inset, T = Y + Inset;
    switch (Kind) {
    case stRectangle:
    case stSquare:
        cairo_rectangle(Cr, L, T, PW, PH);
        break;
    case stRoundRect:
    case stRoundSquare: {
        // Corners of an eighth of the shorter side, as the host rounds them.
        const double R = std::min(std::min(W, H) / 8.0, std::min(PW, PH) / 2);
        cairo_new_sub_path(Cr);
        cairo_arc(Cr, L + PW - R, T + R, R, -std::numbers::pi / 2, 0);
        cairo_arc(Cr, L + PW - R, T + PH - R, R, 0, std::numbers::pi / 2);
        cairo_arc(Cr, L + R, T + PH - R, R, std::numbers::pi / 2, std::numbers::pi);
        cairo_arc(Cr, L + R, T + R, R, std::numbers::pi, 3 * std::numbers::pi / 2);
        cairo_close_path(Cr);
        break;
    }
    case stEllipse:
    case stCircle:
        cairo_save(Cr);
        cairo_translate(Cr, L + PW / 2, T + PH / 2);
        cairo_scale(Cr, PW / 2, PH / 2);
        cairo_arc(Cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(Cr);
        break;
    }
    if (Brush->Style() == bsSolid) {
        C.SetSource(Brush->Color());
        cairo_fill_preserve(Cr);
    } else if (Brush->Style() != bsClear) {
        const uint32_t Line = ToArgb(ColorToRGB(Brush->Color()));
        const TBrushStyle Style = Brush->Style();
        cairo_pattern_t* Hatch =
            PixelPattern(8, [&](int PX, int PY) { return HatchPixel(Style, PX, PY) ? Line : 0u; });
        cairo_set_source(Cr, Hatch);
        cairo_fill_preserve(Cr);
        cairo_pattern_destroy(Hatch);
    }
    if (Outline) {
        C.SetSource(Pen->Color());
        cairo_set_line_width(Cr, LineWidth);
        if (LineWidth == 1) SetDash(Cr, Pen->Style());
        cairo_stroke(Cr);
        cairo_set_dash(Cr, nullptr, 0, 0);
    }
    cairo_new_path(Cr);
}

void TPainter::PaintImage(TCairoCanvas& C, TImage* Image) const {
    const TBitmap* Bitmap = Image->Picture()->Graphic();
    if (cairo_surface_t* Other = OtherGraphicSurface(*Image->Picture())) {
        // An icon, PNG or JPEG image, scaled smoothly into its place.
        const int SW = cairo_image_surface_get_width(Other),
                  SH = cairo_image_surface_get_height(Other);
        const RECT R = PictureRect(*Image, SW, SH, Image->Width(), Image->Height());
        cairo_t* Cr = C.Context();
        cairo_save(Cr);
        cairo_rectangle(Cr, R.left, R.top, WidthOf(R), HeightOf(R));
        cairo_clip(Cr);
        cairo_translate(Cr, R.left, R.top);
        cairo_scale(Cr, static_cast<double>(WidthOf(R)) / SW,
                    static_cast<double>(HeightOf(R)) / SH);
        cairo_set_source_surface(Cr, Other, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(Cr), CAIRO_FILTER_GOOD);
        cairo_paint(Cr);
        cairo_restore(Cr);
        cairo_surface_destroy(Other);
        return;
    }
    if (!Bitmap || Bitmap->Empty()) {
        if (Image->ComponentState().Contains(csDesigning))
            C.DottedFrame({0, 0, Image->Width(), Image->Height()}, clBlack);
        return;
    }
    const int SW = Bitmap->Width(), SH = Bitmap->Height();
    const RECT R = PictureRect(*Image, SW, SH, Image->Width(), Image->Height());
    // Only the part that can be seen is sampled: inside the control and inside the
    // clipping that its parents leave, which keeps a huge control's picture small.
    double X1, Y1, X2, Y2;
    cairo_clip_extents(C.Context(), &X1, &Y1, &X2, &Y2);
    const int Left = std::max({static_cast<int>(R.left), 0, static_cast<int>(std::floor(X1))});
    const int Top = std::max({static_cast<int>(R.top), 0, static_cast<int>(std::floor(Y1))});
    const int Right =
        std::min({static_cast<int>(R.right), Image->Width(), static_cast<int>(std::ceil(X2))});
    const int Bottom =
        std::min({static_cast<int>(R.bottom), Image->Height(), static_cast<int>(std::ceil(Y2))});
    if (Right <= Left || Bottom <= Top) return;
    // A transparent bitmap leaves out the colour of its bottom-left pixel, as the host's does.
    const bool Transparent = Image->Transparent();
    const uint32_t Key = Bitmap->PixelRGB(0, SH - 1);
    cairo_surface_t* S =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Right - Left, Bottom - Top);
    if (cairo_surface_status(S) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(S);
        throw EOutOfResources(_D("The picture of ") + Image->Name() + _D(" cannot be drawn"));
    }
    unsigned char* Data = cairo_image_surface_get_data(S);
    const int Stride = cairo_image_surface_get_stride(S);
    std::vector<int> Columns(Right - Left);
    for (int X = Left; X < Right; ++X)
        Columns[X - Left] = SourceIndex(X - R.left, WidthOf(R), SW);
    for (int Y = Top; Y < Bottom; ++Y) {
        const int SY = SourceIndex(Y - R.top, HeightOf(R), SH);
        for (int X = Left; X < Right; ++X) {
            const uint32_t Rgb = Bitmap->PixelRGB(Columns[X - Left], SY);
            const uint32_t P = Transparent && Rgb == Key ? 0u : ToArgb(Rgb);
            std::memcpy(Data + (Y - Top) * Stride + 4 * (X - Left), &P, 4);
        }
    }
    cairo_surface_mark_dirty(S);
    cairo_t* Cr = C.Context();
    cairo_set_source_surface(Cr, S, Left, Top);
    cairo_paint(Cr);
    cairo_surface_destroy(S);
}

void TPainter::PaintEdit(TCairoCanvas& C, TEdit* Edit) const {
    RECT R{0, 0, Edit->Width(), Edit->Height()};
    C.ClientEdge(R);
    C.FillRect(R, Edit->Color());
    C.Clip(R);
    const TColor Color = Edit->Enabled() ? Edit->Font()->Color() : clGrayText;
    C.TextOut(R.left + 1, R.top + 1, Edit->Text(), Color);
}

void TPainter::PaintGroupBox(TCairoCanvas& C, TGroupBox* Box) const {
    const int W = Box->Width(), H = Box->Height();
    C.FillBackground({0, 0, W, H}, FaceColor(Box));
    const int TH = C.TextHeight();
    // The frame runs through the middle of the caption's line.
    C.GroupFrame({0, TH / 2, W, H});
    const String Caption = StripHotkey(Box->Caption());
    if (Caption.empty()) return;
    const int X = GroupCaptionLeft;
    C.FillRect({X - 2, 0, X + C.TextWidth(Caption) + 2, TH}, FaceColor(Box));
    PaintCaption(C, Box, X, 0, Caption);
}

void TPainter::PaintCheckBox(TCairoCanvas& C, TCheckBox* Box) const {
    const int W = Box->Width(), H = Box->Height();
    C.FillRect({0, 0, W, H}, FaceColor(Box));
    const int Size = GlyphSize(C, CheckBoxSize, W, H);
    const int Top = (H - Size) / 2;
    RECT Inner{0, Top, Size, Top + Size};
    // The edges thicken with the glyph, as a larger system glyph's do.
    const int Edge = std::max(1, Size / CheckBoxSize);
    const bool Plain = Box->Enabled() && Box->State() != cbGrayed;
    if (C.Themed()) {
        // One dark pixel round a white square, the tick in the same dark.
        C.Frame3D(Inner, Box->Enabled() ? ThemedGlyph : clBtnShadow,
                  Box->Enabled() ? ThemedGlyph : clBtnShadow, Edge);
        C.FillRect(Inner, Box->Enabled() ? clWindow : clBtnFace);
        if (Box->State() == cbGrayed) {
            const int Inset = std::max(2, Size / 4);
            C.FillRect({Inner.left + Inset - 1, Inner.top + Inset - 1, Inner.right - Inset + 1,
                        Inner.bottom - Inset + 1},
                       ThemedGlyph);
        } else if (Box->State() == cbChecked) {
            C.CheckMark(Inner, Box->Enabled() ? ThemedGlyph : clBtnShadow);
        }
    } else {
        C.Frame3D(Inner, clBtnShadow, clBtnHighlight, Edge);
        C.Frame3D(Inner, ClassicDarkShadow, ClassicLight, Edge);
        C.FillRect(Inner, Plain ? clWindow : clBtnFace);
        if (Box->State() != cbUnchecked) C.CheckMark(Inner, Plain ? clWindowText : clBtnShadow);
    }
    PaintGlyphCaption(C, Box, Size + C.Scale(CaptionGap), StripHotkey(Box->Caption()),
                      Box->WordWrap());
}

void TPainter::PaintRadioButton(TCairoCanvas& C, TRadioButton* Button) const {
    const int W = Button->Width(), H = Button->Height();
    C.FillRect({0, 0, W, H}, FaceColor(Button));
    // The themed glyph is as large as a check box's.
    const int Size = GlyphSize(C, C.Themed() ? CheckBoxSize : RadioButtonSize, W, H);
    const double R = Size / 2.0, CX = R, CY = (H - Size) / 2 + R;
    cairo_t* Cr = C.Context();
    if (C.Themed()) {
        const TColor Ring = Button->Enabled() ? ThemedGlyph : clBtnShadow;
        cairo_arc(Cr, CX, CY, R - 0.5, 0, 2 * std::numbers::pi);
        C.SetSource(Button->Enabled() ? clWindow : clBtnFace);
        cairo_fill_preserve(Cr);
        C.SetSource(Ring);
        cairo_set_line_width(Cr, std::max(1, Size / CheckBoxSize));
        cairo_stroke(Cr);
        if (Button->Checked()) {
            cairo_arc(Cr, CX, CY, Size * 3.5 / 13, 0, 2 * std::numbers::pi);
            C.SetSource(Ring);
            cairo_fill(Cr);
        }
        PaintGlyphCaption(C, Button, Size + C.Scale(CaptionGap), StripHotkey(Button->Caption()),
                          Button->WordWrap());
        return;
    }
    // Two rings, each shaded on its upper left half and lit on its lower right.
    const double Edge = std::max(1, Size / RadioButtonSize);
    auto Ring = [&](double Radius, TColor UpperLeft, TColor LowerRight) {
        cairo_set_line_width(Cr, Edge);
        cairo_new_path(Cr);
        cairo_arc(Cr, CX, CY, Radius, 3 * std::numbers::pi / 4, 7 * std::numbers::pi / 4);
        C.SetSource(UpperLeft);
        cairo_stroke(Cr);
        cairo_arc(Cr, CX, CY, Radius, -std::numbers::pi / 4, 3 * std::numbers::pi / 4);
        C.SetSource(LowerRight);
        cairo_stroke(Cr);
    };
    Ring(R - Edge / 2, clBtnShadow, clBtnHighlight);
    Ring(R - 1.5 * Edge, ClassicDarkShadow, ClassicLight);
    cairo_arc(Cr, CX, CY, std::max(R - 2 * Edge, 0.0), 0, 2 * std::numbers::pi);
    C.SetSource(Button->Enabled() ? clWindow : clBtnFace);
    cairo_fill(Cr);
    if (Button->Checked()) {
        cairo_arc(Cr, CX, CY, Size / 6.0, 0, 2 * std::numbers::pi);
        C.SetSource(Button->Enabled() ? clWindowText : clBtnShadow);
        cairo_fill(Cr);
    }
    PaintGlyphCaption(C, Button, Size + C.Scale(CaptionGap), StripHotkey(Button->Caption()),
                      Button->WordWrap());
}

void TPainter::PaintScrollBar(TCairoCanvas& C, const RECT& R, bool Vertical, int Min, int Max,
                              int Position, int PageSize, bool Enabled) const {
    const TScrollBarLayout Layout(R, Vertical, Min, Max, Position, PageSize, C.Scale(MinThumbSize));
    if (C.Themed()) {
        // A flat track, chevrons on it, and a flat thumb.
        C.FillRect(R, clBtnFace);
        const TColor Glyph = Enabled ? ThemedArrow : clBtnShadow;
        C.Chevron(Layout.FirstArrow(), Vertical ? adUp : adLeft, Glyph);
        C.Chevron(Layout.SecondArrow(), Vertical ? adDown : adRight, Glyph);
        if (Enabled && Layout.HasThumb()) {
            RECT T = Layout.Thumb();
            if (Vertical)
                T = {T.left + 1, T.top, T.right - 1, T.bottom};
            else
                T = {T.left, T.top + 1, T.right, T.bottom - 1};
            C.FillRect(T, ThemedThumb);
        }
        return;
    }
    // The classic track: highlight and face in alternate pixels.
    const uint32_t Light = ToArgb(ColorToRGB(clBtnHighlight)), Face = ToArgb(ColorToRGB(clBtnFace));
    cairo_pattern_t* Dither =
        PixelPattern(2, [&](int X, int Y) { return (X + Y) % 2 ? Face : Light; });
    cairo_t* Cr = C.Context();
    const RECT& T = Layout.Track();
    cairo_rectangle(Cr, T.left, T.top, WidthOf(T), HeightOf(T));
    cairo_set_source(Cr, Dither);
    cairo_fill(Cr);
    cairo_pattern_destroy(Dither);

    auto Button = [&](RECT B) {
        C.RaisedEdge(B);
        C.FillRect(B, clBtnFace);
    };
    auto Arrow = [&](const RECT& B, TArrowDirection Direction) {
        Button(B);
        if (Enabled) {
            C.Arrow(B, Direction, clBtnText);
        } else {
            C.Arrow({B.left + 1, B.top + 1, B.right + 1, B.bottom + 1}, Direction, clBtnHighlight);
            C.Arrow(B, Direction, clBtnShadow);
        }
    };
    Arrow(Layout.FirstArrow(), Vertical ? adUp : adLeft);
    Arrow(Layout.SecondArrow(), Vertical ? adDown : adRight);
    if (Enabled && Layout.HasThumb()) Button(Layout.Thumb());
}

void TPainter::PaintComboBox(TCairoCanvas& C, TComboBox* Box) const {
    const int W = Box->Width(), H = Box->Height();
    const TColor TextColor = Box->Enabled() ? Box->Font()->Color() : clGrayText;
    if (Box->Style() == csSimple) {
        // An edit box over a list that is always shown.
        const int EditHeight = std::min(H, Box->Font()->TextHeight() + 8);
        RECT Edit{0, 0, W, EditHeight};
        C.ClientEdge(Edit);
        C.FillRect(Edit, Box->Color());
        {
            TCairoCanvas::TState State(C);
            C.Clip(Edit);
            C.TextOut(Edit.left + 1, Edit.top + 1, Box->Text(), TextColor);
        }
        RECT List{0, EditHeight, W, H};
        C.ClientEdge(List);
        C.FillRect(List, Box->Color());
        C.Clip(List);
        const int Pitch = Box->Font()->TextHeight();
        for (int I = 0; I < Box->Items()->Count() && List.top + I * Pitch < List.bottom; ++I)
            C.TextOut(List.left + 2, List.top + I * Pitch, Box->Items()->Strings(I), TextColor);
        return;
    }
    RECT R{0, 0, W, H};
    if (C.Themed()) {
        // A list to pick from looks like a button; one that can be typed in like an
        // edit; either with a flat chevron at its end.
        const bool Pick = Box->Style() == csDropDownList;
        C.FlatFrame(R, Pick ? ThemedButtonFrame : ThemedFrame);
        C.FillRect(R, Pick ? ThemedButtonFace : Box->Color());
        const int ButtonWidth = std::min(C.Scale(ScrollArrowSize), WidthOf(R));
        C.Chevron({R.right - ButtonWidth, R.top, R.right, R.bottom}, adDown,
                  Box->Enabled() ? ThemedArrow : clBtnShadow);
        C.Clip({R.left, R.top, R.right - ButtonWidth, R.bottom});
        C.TextOut(R.left + 2, R.top + (HeightOf(R) - C.TextHeight()) / 2, Box->Text(), TextColor);
        return;
    }
    C.SunkenEdge(R);
    C.FillRect(R, Box->Color());
    const int ButtonWidth = std::min(C.Scale(ScrollArrowSize), WidthOf(R));
    RECT Button{R.right - ButtonWidth, R.top, R.right, R.bottom};
    RECT Face = Button;
    C.RaisedEdge(Face);
    C.FillRect(Face, clBtnFace);
    C.Arrow(Button, adDown, Box->Enabled() ? clBtnText : clBtnShadow);
    C.Clip({R.left, R.top, Button.left, R.bottom});
    C.TextOut(R.left + 2, R.top + (HeightOf(R) - C.TextHeight()) / 2, Box->Text(), TextColor);
}

void TPainter::PaintListBox(TCairoCanvas& C, TCustomListBox* List,
                            const TItemDecoration& Decoration) const {
    RECT R{0, 0, List->Width(), List->Height()};
    C.ClientEdge(R);
    C.FillRect(R, List->Color());
    const TStrings* Items = List->Items();
    const int Count = Items->Count();
    // Items never lie closer than the font's lines, as the host's lists space them.
    const int Pitch = std::max({List->ItemHeight(), List->Font()->TextHeight(), 1});
    const int Visible = std::max(1, HeightOf(R) / Pitch);
    // The list is scrolled as little as needed to show the selected item.
    const int TopIndex = List->ItemIndex() >= Visible ? List->ItemIndex() - Visible + 1 : 0;
    if (Count > Visible) {
        const int BarWidth = std::min(C.Scale(ScrollArrowSize), WidthOf(R));
        PaintScrollBar(C, {R.right - BarWidth, R.top, R.right, R.bottom}, true, 0, Count - 1,
                       TopIndex, Visible, List->Enabled());
        R.right -= BarWidth;
    }
    C.Clip(R);
    const int TH = C.TextHeight();
    for (int I = TopIndex, Y = R.top; I < Count && Y < R.bottom; ++I, Y += Pitch) {
        const RECT Item{R.left, Y, R.right, Y + Pitch};
        const bool Selected = I == List->ItemIndex();
        if (Selected) C.FillRect(Item, clHighlight);
        const int Indent = Decoration ? Decoration(C, I, Item) : 0;
        const TColor Color = !List->Enabled() ? clGrayText
                             : Selected       ? clHighlightText
                                              : List->Font()->Color();
        C.TextOut(Item.left + 2 + Indent, Y + (Pitch - TH) / 2, Items->Strings(I), Color);
    }
}

void TPainter::PaintDirectoryListBox(TCairoCanvas& C, TDirectoryListBox* List) const {
    // The items up to the directory's own are its path, each a step deeper; its
    // subdirectories lie one step below it.
    const int Current = DirectoryDepth(List->Directory());
    PaintListBox(C, List, [Current](TCairoCanvas& Canvas, int Index, const RECT& Item) {
        const int Height = std::min(HeightOf(Item) - 2, Canvas.Scale(13));
        const int Width = Height * 16 / 13;
        const int Step = Width / 2;
        const int Left = Item.left + 2 + std::min(Index, Current + 1) * Step;
        const int Top = Item.top + (HeightOf(Item) - Height) / 2;
        FolderGlyph(Canvas, {Left, Top, Left + Width, Top + Height}, Index <= Current);
        return Left + Width + Canvas.Scale(4) - Item.left - 2;
    });
}

void TPainter::PaintButton(TCairoCanvas& C, TButton* Button) const {
    const int W = Button->Width(), H = Button->Height();
    RECT R{0, 0, W, H};
    if (C.Themed()) {
        // Flat, with a grey frame; the default button's is two pixels of blue.
        if (Button->Default()) {
            C.FlatFrame(R, ThemedDefaultFrame);
            C.FlatFrame(R, ThemedDefaultFrame);
        } else {
            C.FlatFrame(R, ThemedButtonFrame);
        }
        C.FillRect(R, ThemedButtonFace);
    } else {
        // The default button wears one more frame, in the window frame's black.
        if (Button->Default()) C.Frame3D(R, clBlack, clBlack);
        C.RaisedEdge(R);
        C.FillRect(R, clBtnFace);
    }
    const String Caption = StripHotkey(Button->Caption());
    PaintCaption(C, Button, (W - C.TextWidth(Caption)) / 2, (H - C.TextHeight()) / 2, Caption);
}

void TPainter::PaintPanel(TCairoCanvas& C, TPanel* Panel) const {
    RECT R{0, 0, Panel->Width(), Panel->Height()};
    C.FillBackground(R, Panel->Color());
    auto Bevel = [&](TBevelCut Cut) {
        if (Cut == bvNone) return;
        const TColor TopLeft = Cut == bvRaised    ? clBtnHighlight
                               : Cut == bvLowered ? clBtnShadow
                                                  : Panel->Color();
        const TColor BottomRight = Cut == bvRaised    ? clBtnShadow
                                   : Cut == bvLowered ? clBtnHighlight
                                                      : Panel->Color();
        C.Frame3D(R, TopLeft, BottomRight, Panel->BevelWidth());
    };
    Bevel(Panel->BevelOuter());
    C.Frame3D(R, Panel->Color(), Panel->Color(), Panel->BorderWidth());
    Bevel(Panel->BevelInner());
    const String Caption = StripHotkey(Panel->Caption());
    if (Caption.empty()) return;
    C.Clip(R);
    const int TW = C.TextWidth(Caption);
    const int X = Panel->Alignment() == taLeftJustify    ? R.left
                  : Panel->Alignment() == taRightJustify ? R.right - TW
                                                         : R.left + (WidthOf(R) - TW) / 2;
    PaintCaption(C, Panel, X, R.top + (HeightOf(R) - C.TextHeight()) / 2, Caption);
}

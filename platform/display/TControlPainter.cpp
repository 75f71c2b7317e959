/*
 * Paints one control at a time onto a cairo canvas, in coordinates that run from 0, 0 to the
 * control's width and height. Paint tries the control against one type after another: the first
 * match draws it and returns true, and a control that matches none is left undrawn with false.
 * Where a branch has a border, the edge call takes the rectangle by reference, and the fill, the
 * clip and the text that follow work with what it leaves, so the order of these calls matters.
 * Captions, scroll bars, face colours and list boxes come from TPainter through FP, so that they
 * look the same in both painters. Nothing is kept between calls except the references to that
 * painter and to the canvas.
 */
#include "TControlPainter.h"

#include "ImageListSurface.h"
#include "TPainter.h"
#include "vcl/buttons/TBitBtn.h"
#include "vcl/buttons/TSpeedButton.h"
#include "vcl/checklst/TCheckListBox.h"
#include "vcl/comctrls/TListView.h"
#include "vcl/comctrls/TPageControl.h"
#include "vcl/comctrls/TProgressBar.h"
#include "vcl/comctrls/TStatusBar.h"
#include "vcl/comctrls/TTabSheet.h"
#include "vcl/comctrls/TToolBar.h"
#include "vcl/comctrls/TToolButton.h"
#include "vcl/comctrls/TTrackBar.h"
#include "vcl/comctrls/TTreeView.h"
#include "vcl/comctrls/TUpDown.h"
#include "vcl/extctrls/TBevel.h"
#include "vcl/extctrls/TRadioGroup.h"
#include "vcl/extctrls/TSplitter.h"
#include "vcl/grids/TStringGrid.h"
#include "vcl/mask/TMaskEdit.h"
#include "vcl/menus/StripHotkey.h"
#include "vcl/stdctrls/TMemo.h"
#include "vcl/stdctrls/TStaticText.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
// The classic metrics at 96 pixels per inch.
constexpr int ListCheckSize = 13;
// This size and the next four go through C.Scale where they are used, so they follow the display's
// density.
constexpr int RadioSize = 12;
constexpr int MarkGap = 4;        // between a box or a ring and its caption
constexpr int ScrollBarSize = 17; // a memo's or a grid's scroll bar
constexpr int GripSize = 12;      // a status bar's size grip
constexpr int ThumbWidth = 11;    // a track bar's thumb across its channel
constexpr int TickLength = 4;

// The right and bottom edges are exclusive: a rectangle from 2 to 10 is 8 wide. Crossed edges give
// a negative result, which is why several branches test the size before they draw.
int RectWidth(const RECT& R) {
    return R.right - R.left;
}
int RectHeight(const RECT& R) {
    return R.bottom - R.top;
}

// The parts of Text between Separator characters.
std::vector<String> Fields(const String& Text, Char Separator) {
    // The result holds at least one field, even for an empty text, and the list view relies on
    // that when it reads the first one unchecked. Empty fields are kept so that later ones stay in
    // their columns: with a tab as separator, "a", two tabs and "b" give "a", "" and "b".
    std::vector<String> R;
    size_t Start = 0;
    while (true) {
        const size_t End = Text.find(Separator, Start);
        R.push_back(Text.substr(Start, End == String::npos ? End : End - Start));
        if (End == String::npos) return R;
        Start = End + 1;
    }
}

// Left, centred or right in a cell from Left to Right.
int Aligned(TAlignment A, int Left, int Right, int TextWidth) {
    // The text is not fitted to the cell. A centred or right-justified text wider than the cell
    // starts left of it, so callers that must stay inside set a clip first. Centred example: a
    // cell from 2 to 52 and a text 20 wide give 2 + 30 / 2 = 17.
    if (A == taRightJustify) return Right - TextWidth;
    if (A == taCenter) return Left + (Right - Left - TextWidth) / 2;
    return Left;
}

// The thin lowered frame of status panels and progress bars.
void ThinSunken(TCairoCanvas& C, RECT& R) {
    // R goes on by reference, so a caller that still needs the outer rectangle has to pass a copy.
    C.Frame3D(R, clBtnShadow, clBtnHighlight);
}
void ThinRaised(TCairoCanvas& C, RECT& R) {
    C.Frame3D(R, clBtnHighlight, clBtnShadow);
}

// A radio button's two rings and its dot, centred at CX, CY.
void RadioMark(TCairoCanvas& C, double CX, double CY, int Size, bool Checked, bool Enabled) {
    // For a Size of 12 the radius R is 6: the rings are stroked at 5.5 and 4.5, each one pixel
    // wide, the face is filled to 4 and the dot to 2. The order matters, as the face would
    // otherwise cover the dot.
    cairo_t* Cr = C.Context();
    const double R = Size / 2.0;
    auto Ring = [&](double Radius, TColor UpperLeft, TColor LowerRight) {
        cairo_set_line_width(Cr, 1);
        // cairo_arc joins itself to a current point with a straight line, so any path left from
        // earlier drawing is dropped first. Each stroke clears the path again, which keeps the
        // second arc separate.
        cairo_new_path(Cr);
        // Angles grow clockwise on the screen because y points down. From 135 to 315 degrees the
        // arc passes the left and the top, which is the upper left half; the second arc closes the
        // ring through the right and the bottom.
        cairo_arc(Cr, CX, CY, Radius, 3 * std::numbers::pi / 4, 7 * std::numbers::pi / 4);
        C.SetSource(UpperLeft);
        cairo_stroke(Cr);
        cairo_arc(Cr, CX, CY, Radius, -std::numbers::pi / 4, 3 * std::numbers::pi / 4);
        C.SetSource(LowerRight);
        cairo_stroke(Cr);
    };
    Ring(R - 0.5, clBtnShadow, clBtnHighlight);
    Ring(R - 1.5, ClassicDarkShadow, ClassicLight);
    cairo_arc(Cr, CX, CY, R - 2, 0, 2 * std::numbers::pi);
    C.SetSource(Enabled ? clWindow : clBtnFace);
    cairo_fill(Cr);
    if (!Checked) return;
    cairo_arc(Cr, CX, CY, Size / 6.0, 0, 2 * std::numbers::pi);
    C.SetSource(Enabled ? clWindowText : clBtnShadow);
    cairo_fill(Cr);
}

// A check box's sunken square at Left, Top with its mark for State.
void CheckMarkBox(TCairoCanvas& C, int Left, int Top, int Size, TCheckBoxState State,
                  bool Enabled) {
    RECT Box{Left, Top, Left + Size, Top + Size};
    if (C.Themed())
        C.FlatFrame(Box, Enabled ? ThemedGlyph : clBtnShadow);
    else
        C.SunkenEdge(Box);
    // Plain means an enabled box that is either checked or unchecked. A grayed box still gets its
    // mark, but in the shadow colour on a button face, and so does a checked box that is disabled.
    const bool Plain = Enabled && State != cbGrayed;
    C.FillRect(Box, Plain ? clWindow : clBtnFace);
    if (State != cbUnchecked) C.CheckMark(Box, Plain ? clWindowText : clBtnShadow);
}

// The first of a glyph's images (a glyph may hold several side by side), at Left, Top.
void DrawGlyph(TCairoCanvas& C, const TBitmap& Glyph, int NumGlyphs, int Left, int Top) {
    if (Glyph.Empty()) return;
    // The maximum guards the division against a count of zero. A bitmap 32 wide with 2 images
    // gives 16; a count larger than the width gives 0, and the next line then leaves before any
    // pixel is read.
    const int W = Glyph.Width() / std::max(NumGlyphs, 1), H = Glyph.Height();
    if (W <= 0 || H <= 0) return;
    // The bottom-left pixel's colour is the glyph's transparent one, as on the host.
    const uint32_t Key = Glyph.PixelRGB(0, H - 1);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            // The key comes from the first image's own corner, and X stays below W, so the other
            // images in the strip are not touched. Each remaining pixel becomes a rectangle of one
            // by one.
            const uint32_t P = Glyph.PixelRGB(X, Y);
            if (P == Key) continue;
            C.FillRect({Left + X, Top + Y, Left + X + 1, Top + Y + 1}, static_cast<TColor>(P));
        }
}

int GlyphWidth(const TBitmap& Glyph, int NumGlyphs) {
    // Has to divide just as DrawGlyph does, or the layout would reserve a different width from the
    // one drawn.
    return Glyph.Empty() ? 0 : Glyph.Width() / std::max(NumGlyphs, 1);
}

// A button's face: glyph and caption side by side, centred, as Layout puts them.
void ButtonFace(TCairoCanvas& C, const RECT& R, const TBitmap& Glyph, int NumGlyphs,
                TButtonLayout Layout, int Spacing, const String& Caption, TColor TextColor,
                bool Enabled) {
    // The glyph and the caption are measured as one block, W by H, the block is centred in R, and
    // the two are then placed within it. In a face 75 wide, a glyph of 16, a gap of 4 and a
    // caption of 30 make W 50 and X 12: with the glyph on the left it goes to 12 and the text to
    // 32, with the glyph on the right the text goes to 12 and the glyph to 46.
    const int GW = GlyphWidth(Glyph, NumGlyphs), GH = Glyph.Empty() ? 0 : Glyph.Height();
    const int TW = Caption.empty() ? 0 : C.TextWidth(Caption), TH = C.TextHeight();
    // The spacing counts only between two things; a glyph or a caption alone is centred without
    // it.
    const int Gap = GW > 0 && TW > 0 ? Spacing : 0;
    const bool Across = Layout == blGlyphLeft || Layout == blGlyphRight;
    const int W = Across ? GW + Gap + TW : std::max(GW, TW);
    const int H = Across ? std::max(GH, TH) : GH + Gap + TH;
    int X = R.left + (RectWidth(R) - W) / 2, Y = R.top + (RectHeight(R) - H) / 2;
    // These are the places for blGlyphLeft, which the switch leaves to its default. The other
    // layouts overwrite what differs, and blGlyphRight keeps both vertical positions.
    int GX = X, GY = Y + (H - GH) / 2, TX = X + GW + Gap, TY = Y + (H - TH) / 2;
    switch (Layout) {
    case blGlyphRight:
        TX = X;
        GX = X + TW + Gap;
        break;
    case blGlyphTop:
        GX = X + (W - GW) / 2;
        GY = Y;
        TX = X + (W - TW) / 2;
        TY = Y + GH + Gap;
        break;
    case blGlyphBottom:
        TX = X + (W - TW) / 2;
        TY = Y;
        GX = X + (W - GW) / 2;
        GY = Y + TH + Gap;
        break;
    default:
        break;
    }
    DrawGlyph(C, Glyph, NumGlyphs, GX, GY);
    if (Caption.empty()) return;
    if (Enabled)
        C.TextOut(TX, TY, Caption, TextColor);
    else
        C.DisabledTextOut(TX, TY, Caption);
}
} // namespace

bool TControlPainter::Skipped(const TControl* Control) {
    const auto* Sheet = DynamicCast<TTabSheet>(Control);
    // A sheet that has no page control yet counts as drawn, and so does every control that is not
    // a sheet.
    return Sheet && Sheet->PageControl() && Sheet->PageControl()->ActivePage() != Sheet;
}

// The first type that matches wins, so a class derived from another one tested here must be tested
// before its base, or the base's branch would draw it.
bool TControlPainter::Paint(TControl* Control) {
    TCairoCanvas& C = FC;
    const int W = Control->Width(), H = Control->Height();
    // Used by the branches that write text directly. The buttons with glyphs pass their font's
    // colour and the enabled state to ButtonFace instead, which has a separate way to draw
    // disabled text.
    const TColor TextColor = Control->Enabled() ? Control->Font()->Color() : clGrayText;

    if (auto* Mask = DynamicCast<TMaskEdit>(Control)) {
        RECT R{0, 0, W, H};
        C.ClientEdge(R);
        C.FillRect(R, Mask->Color());
        C.Clip(R);
        C.TextOut(R.left + 1, R.top + 1, Mask->EditText(), TextColor);
        return true;
    }
    if (auto* Memo = DynamicCast<TMemo>(Control)) {
        RECT R{0, 0, W, H};
        if (Memo->BorderStyle() == bsSingle) C.ClientEdge(R);
        C.FillRect(R, Memo->Color());
        // A pitch of at least 1 keeps the division by it below valid even if the font reports no
        // height.
        const int Lines = Memo->Lines()->Count(), Pitch = std::max(C.TextHeight(), 1);
        const bool Vertical = Memo->ScrollBars() == ssVertical || Memo->ScrollBars() == ssBoth;
        const bool Horizontal = Memo->ScrollBars() == ssHorizontal || Memo->ScrollBars() == ssBoth;
        const int Bar = C.Scale(ScrollBarSize);
        // The vertical bar is taken off R first, so the horizontal one ends where it begins. When
        // both are wanted the vertical one also stops short at the bottom, and the corner between
        // them keeps the memo's colour. A memo too narrow or too low for a bar goes without it.
        if (Vertical && RectWidth(R) > Bar) {
            const int Shown = std::max(1, RectHeight(R) / Pitch);
            FP.PaintScrollBar(C, {R.right - Bar, R.top, R.right, R.bottom - (Horizontal ? Bar : 0)},
                              true, 0, std::max(Lines - 1, 0), 0, Shown, Memo->Enabled());
            R.right -= Bar;
        }
        if (Horizontal && RectHeight(R) > Bar) {
            // The range and the page are both given as 100, since the widths of the lines are not
            // measured for the bar.
            FP.PaintScrollBar(C, {R.left, R.bottom - Bar, R.right, R.bottom}, false, 0, 100, 0, 100,
                              Memo->Enabled());
            R.bottom -= Bar;
        }
        C.Clip(R);
        // Drawing starts at the first line and stops at the bottom edge, so the cost follows the
        // visible height and not the length of the text.
        for (int I = 0, Y = R.top + 1; I < Lines && Y < R.bottom; ++I, Y += Pitch) {
            const String& Line = Memo->Lines()->Strings(I);
            C.TextOut(Aligned(Memo->Alignment(), R.left + 2, R.right - 2, C.TextWidth(Line)), Y,
                      Line, TextColor);
        }
        return true;
    }
    if (auto* Pages = DynamicCast<TPageControl>(Control)) {
        C.FillRect({0, 0, W, H}, Pages->Color());
        // The frame is drawn before the tabs so that the active tab, which reaches lower than the
        // others, can paint over the frame's top line.
        const RECT Frame = Pages->DisplayRect();
        // The frame around the pages lies two pixels outside the room they fill.
        RECT Edge{Frame.left - 2, Frame.top - 2, Frame.right + 2, Frame.bottom + 2};
        if (C.Themed()) {
            // The themed pane is white inside its line, under whichever page is shown.
            C.FlatFrame(Edge, ThemedTabLine);
            C.FillRect(Edge, clWindow);
        } else {
            C.RaisedEdge(Edge);
        }
        const int Active = Pages->ActivePageIndex();
        int Shown = 0;
        for (int I = 0; I < Pages->PageCount(); ++I) {
            TTabSheet* Page = Pages->Pages(I);
            if (!Page->TabVisible()) continue;
            // TabRect is asked by position among the visible tabs, while the active page is
            // compared by its index among all pages. With the middle one of three pages hidden,
            // page 2 takes tab rectangle 1.
            RECT Tab = Pages->TabRect(Shown++);
            // The active tab stands two pixels taller and wider, joined to the page.
            if (I == Active) Tab = {Tab.left - 2, Tab.top - 2, Tab.right + 2, Tab.bottom + 1};
            if (C.Themed()) {
                // Flat: one grey line round it, the active tab white and open to its page.
                const TColor Face = I == Active ? clWindow : Pages->Color();
                // The whole tab is filled with the line's colour and then all but one pixel at the
                // sides and the top with the face. Only an inactive tab keeps the line at its
                // bottom.
                C.FillRect(Tab, ThemedTabLine);
                C.FillRect({Tab.left + 1, Tab.top + 1, Tab.right - 1,
                            I == Active ? Tab.bottom : Tab.bottom - 1},
                           Face);
            } else {
                C.FillRect({Tab.left, Tab.top, Tab.right, Tab.bottom}, Pages->Color());
                C.FillRect({Tab.left, Tab.top, Tab.left + 1, Tab.bottom}, clBtnHighlight);
                C.FillRect({Tab.left, Tab.top, Tab.right - 1, Tab.top + 1}, clBtnHighlight);
                C.FillRect({Tab.right - 1, Tab.top + 1, Tab.right, Tab.bottom}, ClassicDarkShadow);
                C.FillRect({Tab.right - 2, Tab.top + 1, Tab.right - 1, Tab.bottom}, clBtnShadow);
            }
            const String Caption = StripHotkey(Page->Caption());
            const int TX = Tab.left + (RectWidth(Tab) - C.TextWidth(Caption)) / 2;
            const int TY = Tab.top + (RectHeight(Tab) - C.TextHeight()) / 2;
            FP.PaintCaption(C, Page, TX, TY, Caption);
        }
        return true;
    }
    if (auto* Sheet = DynamicCast<TTabSheet>(Control)) {
        C.FillBackground({0, 0, W, H}, FP.FaceColor(Sheet));
        return true;
    }
    if (auto* Splitter = DynamicCast<TSplitter>(Control)) {
        RECT R{0, 0, W, H};
        C.FillRect(R, Splitter->Color());
        if (Splitter->Beveled()) ThinRaised(C, R);
        return true;
    }
    if (auto* Group = DynamicCast<TRadioGroup>(Control)) {
        C.FillRect({0, 0, W, H}, FP.FaceColor(Group));
        const int TH = C.TextHeight();
        // The frame starts at half the text height, so its top line runs through the middle of the
        // caption. The fill below then breaks the line, from two pixels before the caption at 8 to
        // two pixels after its end.
        C.GroupFrame({0, TH / 2, W, H});
        const String Caption = StripHotkey(Group->Caption());
        if (!Caption.empty()) {
            C.FillRect({6, 0, 10 + C.TextWidth(Caption), TH}, FP.FaceColor(Group));
            FP.PaintCaption(C, Group, 8, 0, Caption);
        }
        const int Size = C.Scale(RadioSize);
        for (int I = 0; I < Group->Items()->Count(); ++I) {
            const RECT Item = Group->ItemRect(I);
            // A cairo clip can only be narrowed until the saved state comes back. Each item has a
            // state of its own, or the second item would be cut to the area of the first.
            TCairoCanvas::TState State(C);
            C.Clip(Item);
            // The centre is kept as a fraction for the ring and cut to a whole pixel for the text.
            // An item at 20 that is 17 high has its centre at 28.5, and a text 13 high starts at
            // 28 - 6 = 22.
            const double CY = Item.top + RectHeight(Item) / 2.0;
            RadioMark(C, Item.left + Size / 2.0, CY, Size, I == Group->ItemIndex(),
                      Group->Enabled());
            FP.PaintCaption(C, Group, Item.left + Size + C.Scale(MarkGap),
                            static_cast<int>(CY) - TH / 2, StripHotkey(Group->Items()->Strings(I)));
        }
        return true;
    }
    if (auto* Bevel = DynamicCast<TBevel>(Control)) {
        // The names fit the raised style. For the lowered one the two colours change places, and
        // every shape below follows without a case of its own.
        const TColor Lit = Bevel->Style() == bsRaised ? clBtnHighlight : clBtnShadow;
        const TColor Shaded = Bevel->Style() == bsRaised ? clBtnShadow : clBtnHighlight;
        RECT R{0, 0, W, H};
        switch (Bevel->Shape()) {
        case bsBox:
            C.Frame3D(R, Lit, Shaded);
            break;
        case bsFrame: {
            // Two frames, one pixel apart: the etched look.
            RECT Outer{0, 0, W - 1, H - 1}, Inner{1, 1, W, H};
            // The inner frame goes first, because the two overlap at some pixels and the outer one
            // has to stay whole there. Each is drawn in a single colour; the etched look comes
            // from the offset alone.
            C.Frame3D(Inner, Shaded, Shaded);
            C.Frame3D(Outer, Lit, Lit);
            break;
        }
        case bsTopLine:
            C.FillRect({0, 0, W, 1}, Lit);
            C.FillRect({0, 1, W, 2}, Shaded);
            break;
        case bsBottomLine:
            C.FillRect({0, H - 2, W, H - 1}, Lit);
            C.FillRect({0, H - 1, W, H}, Shaded);
            break;
        case bsLeftLine:
            C.FillRect({0, 0, 1, H}, Lit);
            C.FillRect({1, 0, 2, H}, Shaded);
            break;
        case bsRightLine:
            C.FillRect({W - 2, 0, W - 1, H}, Lit);
            C.FillRect({W - 1, 0, W, H}, Shaded);
            break;
        case bsSpacer:
            // A spacer has no look of its own in a running program, so its outline appears only
            // while a form is being designed.
            if (Bevel->ComponentState().Contains(csDesigning)) C.DottedFrame(R, clBlack);
            break;
        }
        return true;
    }
    if (auto* Static = DynamicCast<TStaticText>(Control)) {
        RECT R{0, 0, W, H};
        if (!Static->Transparent()) C.FillRect(R, FP.FaceColor(Static));
        if (Static->BorderStyle() == sbsSingle) C.Frame3D(R, clBlack, clBlack);
        if (Static->BorderStyle() == sbsSunken) ThinSunken(C, R);
        C.Clip(R);
        const String Text = Static->DisplayText();
        // Aligned gets the rectangle that is left after the border, so right-justified text ends
        // at the frame's inner side.
        FP.PaintCaption(C, Static, Aligned(Static->Alignment(), R.left, R.right, C.TextWidth(Text)),
                        R.top, Text);
        return true;
    }
    if (auto* Speed = DynamicCast<TSpeedButton>(Control)) {
        RECT R{0, 0, W, H};
        C.FillRect(R, clBtnFace);
        if (Speed->Down())
            ThinSunken(C, R);
        else if (!Speed->Flat())
            C.RaisedEdge(R);
        // All four sides move by one pixel, so the size stays the same and the centred glyph and
        // caption shift right and down together, as if pressed.
        if (Speed->Down()) R = {R.left + 1, R.top + 1, R.right + 1, R.bottom + 1};
        ButtonFace(C, R, *Speed->Glyph(), Speed->NumGlyphs(), Speed->Layout(), Speed->Spacing(),
                   StripHotkey(Speed->Caption()), Speed->Font()->Color(), Speed->Enabled());
        return true;
    }
    if (auto* Bit = DynamicCast<TBitBtn>(Control)) {
        RECT R{0, 0, W, H};
        // The black frame of a default button comes before the raised edge, which is then drawn in
        // the rectangle that remains.
        if (Bit->Default()) C.Frame3D(R, clBlack, clBlack);
        C.RaisedEdge(R);
        C.FillRect(R, clBtnFace);
        ButtonFace(C, R, *Bit->Glyph(), Bit->NumGlyphs(), Bit->Layout(), Bit->Spacing(),
                   StripHotkey(Bit->Caption()), Bit->Font()->Color(), Bit->Enabled());
        return true;
    }
    if (auto* UpDown = DynamicCast<TUpDown>(Control)) {
        const bool Vertical = UpDown->Orientation() == udVertical;
        // Both halves are cut at the same whole number, so they meet without a gap, and an odd
        // pixel goes to the second: a height of 25 gives 0 to 12 and 12 to 25.
        RECT First = Vertical ? RECT{0, 0, W, H / 2} : RECT{0, 0, W / 2, H};
        RECT Second = Vertical ? RECT{0, H / 2, W, H} : RECT{W / 2, 0, W, H};
        const TColor Arrow = UpDown->Enabled() ? clBtnText : clBtnShadow;
        for (auto [Half, Direction] : {std::pair{First, Vertical ? adUp : adLeft},
                                       std::pair{Second, Vertical ? adDown : adRight}}) {
            // The edge and the fill work on a copy, so that the arrow is still placed by the full
            // half.
            RECT Face = Half;
            C.RaisedEdge(Face);
            C.FillRect(Face, clBtnFace);
            C.Arrow(Half, Direction, Arrow);
        }
        return true;
    }
    if (auto* Bar = DynamicCast<TProgressBar>(Control)) {
        RECT R{0, 0, W, H};
        C.FillRect(R, clBtnFace);
        ThinSunken(C, R);
        const int Range = Bar->Max() - Bar->Min();
        // An empty range would divide by zero, and a bar this small has no room for the one pixel
        // inset on each side. The frame is already there, so the bar simply looks empty. Past this
        // line Span is at least 1.
        if (Range <= 0 || RectWidth(R) <= 2 || RectHeight(R) <= 2) return true;
        const bool Vertical = Bar->Orientation() == pbVertical;
        R = {R.left + 1, R.top + 1, R.right - 1, R.bottom - 1};
        const int Span = Vertical ? RectHeight(R) : RectWidth(R);
        // The product is taken in 64 bits because a large range times the length can exceed an
        // int. Position 30 of 0 to 100 over a span of 98 gives 29 pixels.
        const int Filled = static_cast<int>(int64_t{Bar->Position() - Bar->Min()} * Span / Range);
        // Blocks two thirds as long as the bar is thick, two pixels apart, unless smooth.
        const int Thick = Vertical ? RectWidth(R) : RectHeight(R);
        // A bar 12 thick has blocks of 8 and a step of 10, so 29 filled pixels show blocks at 0,
        // 10 and 20. The minimum of 2 keeps very thin bars visible. A smooth bar is one block as
        // long as the span, cut to the filled part by the loop.
        const int Block = Bar->Smooth() ? Span : std::max(Thick * 2 / 3, 2);
        const int Step = Bar->Smooth() ? Span : Block + 2;
        for (int At = 0; At < Filled; At += Step) {
            const int End = std::min(At + Block, Filled);
            // A vertical bar fills from the bottom upwards, so its offsets are taken from the
            // bottom edge.
            C.FillRect(Vertical ? RECT{R.left, R.bottom - End, R.right, R.bottom - At}
                                : RECT{R.left + At, R.top, R.left + End, R.bottom},
                       clHighlight);
        }
        return true;
    }
    if (auto* Track = DynamicCast<TTrackBar>(Control)) {
        C.FillRect({0, 0, W, H}, Track->Color());
        const bool Vertical = Track->Orientation() == trVertical;
        const int Length = Vertical ? H : W, Across = Vertical ? W : H;
        // The margin leaves half a thumb and two pixels at each end, so the thumb stays inside the
        // control at both limits. With a thumb of 11 it is 5 + 2 = 7.
        const int Thumb = C.Scale(ThumbWidth), Margin = Thumb / 2 + 2;
        const int Channel = Across / 2 - 2;
        RECT Groove = Vertical ? RECT{Channel, Margin, Channel + 4, Length - Margin}
                               : RECT{Margin, Channel, Length - Margin, Channel + 4};
        C.SunkenEdge(Groove);
        C.FillRect(Groove, clWindow);
        const int Range = Track->Max() - Track->Min();
        const int Usable = std::max(Length - 2 * Margin, 0);
        // Turns a value into a pixel along the track, for the ticks and the thumb alike, so the
        // thumb lines up with the ticks. With a length of 150 and a margin of 7, 136 pixels are
        // usable, and value 5 of 0 to 10 lands at 7 + 68 = 75. Without a range each value falls on
        // the margin.
        auto At = [&](int Value) {
            return Margin + (Range > 0
                                 ? static_cast<int>(int64_t{Value - Track->Min()} * Usable / Range)
                                 : 0);
        };
        // Ticks every Frequency, at most one per pixel of the channel.
        if (Track->TickStyle() != tsNone && Range > 0) {
            // A range of 100000 over 136 pixels raises the step to 735, however small the
            // frequency is, and this bounds the number of rectangles drawn. The 1 keeps a zero or
            // negative frequency from stalling the loop.
            const int Every = std::max({Track->Frequency(), 1, Range / std::max(Usable, 1)});
            // V is wider than an int so that the last addition can pass a maximum near the int
            // limit without overflowing, which would keep the loop from ending.
            for (int64_t V = Track->Min(); V <= Track->Max(); V += Every) {
                const int P = At(static_cast<int>(V));
                // The ticks begin where the thumb ends, also at Channel + 10, so the thumb does
                // not hide them.
                const int From = Channel + 10;
                C.FillRect(Vertical ? RECT{From, P, From + TickLength, P + 1}
                                    : RECT{P, From, P + 1, From + TickLength},
                           clWindowText);
            }
        }
        const int P = At(Track->Position());
        RECT Knob = Vertical ? RECT{Channel - 6, P - Thumb / 2, Channel + 10, P + Thumb / 2}
                             : RECT{P - Thumb / 2, Channel - 6, P + Thumb / 2, Channel + 10};
        C.RaisedEdge(Knob);
        C.FillRect(Knob, clBtnFace);
        return true;
    }
    if (auto* Status = DynamicCast<TStatusBar>(Control)) {
        C.FillRect({0, 0, W, H}, Status->Color());
        const int TH = C.TextHeight();
        // R is a copy, so the gap of two pixels at the top and the frame do not reach the caller.
        // The state ends with each call, which frees the next panel from this one's clip.
        auto Panel = [&](RECT R, const String& Text, TAlignment A, TStatusPanelBevel Bevel) {
            R.top += 2;
            if (Bevel == pbLowered) ThinSunken(C, R);
            if (Bevel == pbRaised) ThinRaised(C, R);
            TCairoCanvas::TState State(C);
            C.Clip(R);
            C.TextOut(Aligned(A, R.left + 2, R.right - 2, C.TextWidth(Text)),
                      R.top + (RectHeight(R) - TH) / 2, Text, TextColor);
        };
        if (Status->SimplePanel())
            Panel({0, 0, W, H}, Status->SimpleText(), taLeftJustify, pbLowered);
        else
            for (int I = 0; I < Status->Panels()->Count(); ++I) {
                const TStatusPanel* P = Status->Panels()->Items(I);
                RECT R = Status->PanelRect(I);
                // Two pixels are left free between neighbouring panels, and the last one is held
                // to the bar's width. The explicit LONG lets a RECT member and an int be compared.
                R.right = std::min<LONG>(R.right - 2, W);
                Panel(R, P->Text(), P->Alignment(), P->Bevel());
            }
        if (Status->SizeGrip()) {
            // Three pairs of diagonal lines in the bottom right corner.
            const int G = C.Scale(GripSize);
            // With G at 12 the lines are 12, 8 and 4 pixels long. Each runs from the right edge
            // down to the bottom edge: the first from W - 1, H - 12 to W - 12, H - 1. A light
            // pixel with two dark ones below it gives the groove. This comes after the panels, so
            // the grip lies on top of them.
            for (int I = 0; I < 3; ++I)
                for (int D = 0; D < G - 4 * I; ++D) {
                    const int X = W - 1 - D, Y = H - G + 4 * I + D;
                    C.FillRect({X, Y, X + 1, Y + 1}, clBtnHighlight);
                    C.FillRect({X, Y + 1, X + 1, Y + 3}, clBtnShadow);
                }
        }
        return true;
    }
    if (auto* Tools = DynamicCast<TToolBar>(Control)) {
        C.FillRect({0, 0, W, H}, Tools->Color());
        return true;
    }
    if (auto* Button = DynamicCast<TToolButton>(Control)) {
        RECT R{0, 0, W, H};
        // Nothing is filled for a tool button, so whatever was painted behind it shows through,
        // and a separator is just that background.
        if (Button->Style() == tbsSeparator) return true;
        if (Button->Style() == tbsDivider) {
            C.FillRect({W / 2 - 1, 2, W / 2, H - 2}, clBtnShadow);
            C.FillRect({W / 2, 2, W / 2 + 1, H - 2}, clBtnHighlight);
            return true;
        }
        if (Button->Down()) ThinSunken(C, R);
        const auto* Bar = DynamicCast<TToolBar>(Button->Parent());
        if (Button->Style() == tbsDropDown) {
            const int ArrowWidth = C.Scale(11);
            C.Arrow({R.right - ArrowWidth, R.top, R.right, R.bottom}, adDown,
                    Button->Enabled() ? clBtnText : clBtnShadow);
            // The arrow's strip is taken off, so the image and the caption are centred in what
            // remains.
            R.right -= ArrowWidth;
        }
        // Its image from the bar's list, by its own index or its action's.
        if (cairo_surface_t* Image = Bar && Bar->Images()
                                         ? ImageListSurface(*Bar->Images(), Button->ImageIndex())
                                         : nullptr) {
            const int IW = cairo_image_surface_get_width(Image),
                      IH = cairo_image_surface_get_height(Image);
            // With captions the image is held near the top, since the caption takes the bottom of
            // the button. Without them it is centred.
            const int Top = Bar->ShowCaptions() ? R.top + 3 : R.top + (RectHeight(R) - IH) / 2;
            cairo_set_source_surface(C.Context(), Image, R.left + (RectWidth(R) - IW) / 2, Top);
            cairo_paint_with_alpha(C.Context(), Button->Enabled() ? 1.0 : 0.4);
            // The surface is released here after painting, so ImageListSurface has to hand over a
            // reference of its own with each call.
            cairo_surface_destroy(Image);
        }
        // A button whose parent is not a tool bar has no image list to draw from and shows its
        // caption instead.
        if (!Bar || Bar->ShowCaptions()) {
            const String Caption = StripHotkey(Button->Caption());
            FP.PaintCaption(C, Button, R.left + (RectWidth(R) - C.TextWidth(Caption)) / 2,
                            R.bottom - C.TextHeight() - 2, Caption);
        }
        return true;
    }
    if (auto* List = DynamicCast<TListView>(Control)) {
        RECT R{0, 0, W, H};
        if (List->BorderStyle() == bsSingle) C.ClientEdge(R);
        C.FillRect(R, List->Color());
        C.Clip(R);
        // A row is the text with two pixels above and below, and a header is two pixels higher
        // still. With text 13 high that makes 17 and 19.
        const int TH = C.TextHeight(), Row = TH + 4;
        int Y = R.top;
        const bool Report = List->ViewStyle() == vsReport;
        if (Report && List->ShowColumnHeaders()) {
            int X = R.left;
            for (int I = 0; I < List->Columns()->Count() && X < R.right; ++I) {
                const TListColumn* Col = List->Columns()->Items(I);
                // A negative width counts as none here and in the rows below. Both add up the same
                // widths from R.left, which keeps the cells under their headers.
                RECT Head{X, Y, X + std::max(Col->Width(), 0), Y + Row + 2};
                RECT Face = Head;
                ThinRaised(C, Face);
                C.FillRect(Face, clBtnFace);
                C.TextOut(Aligned(Col->Alignment(), Head.left + 4, Head.right - 4,
                                  C.TextWidth(Col->Caption())),
                          Head.top + 3, Col->Caption(), clBtnText);
                X = Head.right;
            }
            // The room to the right of the last column gets an empty header, so the strip runs
            // across the whole list.
            if (X < R.right) {
                RECT Rest{X, Y, R.right, Y + Row + 2};
                ThinRaised(C, Rest);
                C.FillRect(Rest, clBtnFace);
            }
            Y += Row + 2;
        }
        for (int I = 0; I < List->Items()->Count() && Y < R.bottom; ++I, Y += Row) {
            const bool Selected = I == List->ItemIndex();
            // An item is one string, with tabs between its cells. The first cell is the item's
            // caption, and it is the only one shown outside the report view.
            const std::vector<String> Cells = Fields(List->Items()->Strings(I), '\t');
            if (Selected) C.FillRect({R.left, Y, R.right, Y + Row}, clHighlight);
            const TColor Color = Selected ? clHighlightText : TextColor;
            if (!Report) {
                C.TextOut(R.left + 4, Y + 2, Cells[0], Color);
                continue;
            }
            int X = R.left;
            // Cells beyond the last column are left out, and an item with fewer cells leaves the
            // rest of its row blank.
            for (size_t Col = 0; Col < Cells.size() &&
                                 static_cast<int>(Col) < List->Columns()->Count() && X < R.right;
                 ++Col) {
                const TListColumn* Column = List->Columns()->Items(static_cast<int>(Col));
                const int Right = X + std::max(Column->Width(), 0);
                TCairoCanvas::TState State(C);
                C.Clip({X, Y, Right, Y + Row});
                C.TextOut(Aligned(Column->Alignment(), X + 4, Right - 4, C.TextWidth(Cells[Col])),
                          Y + 2, Cells[Col], Color);
                X = Right;
            }
        }
        return true;
    }
    if (auto* Tree = DynamicCast<TTreeView>(Control)) {
        RECT R{0, 0, W, H};
        if (Tree->BorderStyle() == bsSingle) C.ClientEdge(R);
        C.FillRect(R, Tree->Color());
        C.Clip(R);
        const int Row = C.TextHeight() + 2, Step = std::max(Tree->Indent(), 1);
        const int Root = Tree->ShowRoot() ? 1 : 0;
        for (int I = 0, Y = R.top + 1; I < Tree->Items()->Count() && Y < R.bottom; ++I, Y += Row) {
            // With the root shown, each node moves one step to the right, which gives the top
            // nodes room for a line of their own. Without it they are at level 0 and have none.
            const int Level = Tree->Level(I) + Root;
            const int X = R.left + 2 + Level * Step;
            if (Tree->ShowLines() && Level > 0) {
                // The elbow from the parent's line to the node.
                const int LineX = X - Step / 2;
                C.FillRect({LineX, Y, LineX + 1, Y + Row / 2 + 1}, clBtnShadow);
                C.FillRect({LineX, Y + Row / 2, X - 2, Y + Row / 2 + 1}, clBtnShadow);
            }
            C.TextOut(X, Y + 1, Tree->NodeText(I), TextColor);
        }
        return true;
    }
    if (auto* Grid = DynamicCast<TStringGrid>(Control)) {
        RECT R{0, 0, W, H};
        if (Grid->BorderStyle() == bsSingle) C.ClientEdge(R);
        C.FillRect(R, Grid->Color());
        C.Clip(R);
        const TGridOptions O = Grid->Options();
        const int Line = Grid->GridLineWidth();
        // Only the cells that can show are visited, however many the grid has.
        for (int Row = 0, Y = R.top; Row < Grid->RowCount() && Y < R.bottom; ++Row) {
            const int RH = Grid->RowHeights(Row);
            for (int Col = 0, X = R.left; Col < Grid->ColCount() && X < R.right; ++Col) {
                const int CW = Grid->ColWidths(Col);
                // A cell is fixed if it lies in the leading rows or in the leading columns, so the
                // corner where they cross is fixed too. The other cells show the grid's colour
                // that was filled at the start.
                const bool Fixed = Row < Grid->FixedRows() || Col < Grid->FixedCols();
                RECT Cell{X, Y, X + CW, Y + RH};
                if (Fixed) {
                    RECT Face = Cell;
                    ThinRaised(C, Face);
                    C.FillRect(Face, Grid->FixedColor());
                }
                const bool Lines = Fixed ? O.Contains(goFixedVertLine) : O.Contains(goVertLine);
                const bool Rows = Fixed ? O.Contains(goFixedHorzLine) : O.Contains(goHorzLine);
                // Grid lines lie outside the cell, in the strip that X and Y skip afterwards: a
                // column 64 wide with a line of 1 puts the next cell 65 further on. Each line is
                // longer by its own width, which fills the crossing.
                if (Lines && Line > 0)
                    C.FillRect({Cell.right, Y, Cell.right + Line, Y + RH + Line}, clBtnFace);
                if (Rows && Line > 0)
                    C.FillRect({X, Cell.bottom, X + CW + Line, Cell.bottom + Line}, clBtnFace);
                // The column comes first here, the reverse of the order of the loops.
                const String Text = Grid->Cells(Col, Row);
                if (!Text.empty()) {
                    TCairoCanvas::TState State(C);
                    C.Clip(Cell);
                    C.TextOut(X + 2, Y + 2, Text, TextColor);
                }
                X += CW + Line;
                // A column that does not move X forward brings the loop no nearer to the right
                // edge, so the row ends here. This keeps the number of cells visited within the
                // visible pixels; the rows are treated the same way below.
                if (CW + Line <= 0) break;
            }
            Y += RH + Line;
            if (RH + Line <= 0) break;
        }
        return true;
    }
    if (auto* Checks = DynamicCast<TCheckListBox>(Control)) {
        // PaintListBox draws the list itself and calls this for an item to put the check box in
        // it. The box is no taller than the item and is centred in its height: a size of 13 in an
        // item of 16 starts one pixel down.
        FP.PaintListBox(C, Checks, [Checks](TCairoCanvas& Canvas, int Index, const RECT& Item) {
            const int Size = std::min(Canvas.Scale(ListCheckSize), RectHeight(Item));
            CheckMarkBox(Canvas, Item.left + 1, Item.top + (RectHeight(Item) - Size) / 2, Size,
                         Checks->State(Index), Checks->Enabled());
            // The width used up by the box, with one pixel free on each side of it, so 15 for a
            // box of 13.
            return Size + 2;
        });
        return true;
    }
    // No branch has drawn anything at this point, so the caller can paint the control from the
    // start.
    return false;
}

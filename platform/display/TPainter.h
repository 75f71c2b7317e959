// Draws a form's client area and every visible control on it from the VCL
// control tree, as the host's classic theme shows them. Each control is drawn at
// its place in its parent, clipped to its own bounds and so to its parent's; a
// parent's graphic controls come before its windowed ones, each kind in the
// parent's order, so later controls lie on top, as on the host. The themed look
// (TLook) draws the same controls flat, as the host's themed controls are. Text takes the
// controls' fonts at the screen's pixels per inch (TFontMapping), and so do the
// system's glyph sizes (check boxes, scroll arrows). The same tree and size give
// the same pixels.
#pragma once

#include "TFontMapping.h"
#include "TImageSurface.h"
#include "TLook.h"
#include "vcl/graphics/Graphics.h"
#include "win/WinDef.h"

#include <cairo.h>
#include <functional>
#include <vector>

class TCairoCanvas;
class TControl;
class TWinControl;
class TLabel;
class TShape;
class TImage;
class TEdit;
class TGroupBox;
class TCheckBox;
class TRadioButton;
class TScrollBar;
class TComboBox;
class TCustomListBox;
class TDirectoryListBox;
class TButton;
class TPanel;

class TPainter {
public:
    explicit TPainter(int PixelsPerInch = ScreenLogPixels(), TLook Look = CurrentLook());

    const TFontMapping& Fonts() const { return FFonts; }
    TLook Look() const { return FLook; }

    // Whether the painter draws every pixel of Control's bounds in both looks, so that
    // whatever lies wholly beneath it is never seen and need not be drawn. Said of
    // the plain standard controls that fill their bounds (a label unless transparent)
    // and frames; false for any other.
    static bool PaintsWholeBounds(const TControl* Control);

    // Root's client area, Width x Height from Cr's origin: its colour, then its controls.
    void Paint(TWinControl* Root, cairo_t* Cr, int Width, int Height) const;
    // The same into a new image of that size.
    TImageSurface Render(TWinControl* Root, int Width, int Height) const;

private:
    friend class TControlPainter;
    // Draws what one list item needs before its text and says how far the text moves right.
    using TItemDecoration = std::function<int(TCairoCanvas&, int Index, const RECT& Item)>;

    // Of a parent's controls, those left out (not drawn at all, or hidden wholly by one
    // drawn after them), and the bounds of those drawn that cover them with their own pixels.
    struct TLayers {
        std::vector<bool> Hidden;
        std::vector<RECT> Covered;
    };
    static TLayers Layers(const TWinControl* Parent);
    void PaintChildren(TCairoCanvas& C, TWinControl* Parent, const std::vector<bool>& Hidden) const;
    // Whether Control is drawn at all.
    static bool Drawn(const TControl* Control);
    // Control, one that Layers did not leave out, with its children.
    void PaintControl(TCairoCanvas& C, TControl* Control) const;
    // Draws the plain standard controls that make most of a form, found by their class
    // at once rather than asked of every kind in turn; false for any other.
    bool PaintStandard(TCairoCanvas& C, TControl* Control) const;
    void PaintLabel(TCairoCanvas& C, TLabel* Label) const;
    void PaintShape(TCairoCanvas& C, TShape* Shape) const;
    void PaintImage(TCairoCanvas& C, TImage* Image) const;
    void PaintEdit(TCairoCanvas& C, TEdit* Edit) const;
    void PaintGroupBox(TCairoCanvas& C, TGroupBox* Box) const;
    void PaintCheckBox(TCairoCanvas& C, TCheckBox* Box) const;
    void PaintRadioButton(TCairoCanvas& C, TRadioButton* Button) const;
    void PaintScrollBar(TCairoCanvas& C, const RECT& R, bool Vertical, int Min, int Max,
                        int Position, int PageSize, bool Enabled) const;
    void PaintComboBox(TCairoCanvas& C, TComboBox* Box) const;
    void PaintListBox(TCairoCanvas& C, TCustomListBox* List,
                      const TItemDecoration& Decoration) const;
    void PaintDirectoryListBox(TCairoCanvas& C, TDirectoryListBox* List) const;
    void PaintButton(TCairoCanvas& C, TButton* Button) const;
    void PaintPanel(TCairoCanvas& C, TPanel* Panel) const;
    // The colour a control fills its background with: its own, except that in the
    // themed look a tab sheet of the default face, and what takes its colour from
    // one, show the theme's white page.
    TColor FaceColor(const TControl* Control) const;
    // A caption of a control that is enabled or not, its cell starting at X, Top.
    void PaintCaption(TCairoCanvas& C, TControl* Control, int X, int Top, const String& Text) const;
    // A check box's or radio button's caption from X to the control's end, its lines
    // centred on the control's height, broken at word ends when Wrap.
    void PaintGlyphCaption(TCairoCanvas& C, TControl* Control, int X, const String& Text,
                           bool Wrap) const;

    TFontMapping FFonts;
    TLook FLook;
};

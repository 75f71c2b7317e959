// The mouse and the keyboard on a form, as the standard controls answer them: a
// click on a button clicks it, check boxes toggle, radio buttons check, an edit box
// takes the focus and then typing at its caret, scroll bars step, page and follow
// their thumb, lists select (a double click opens a directory), and a combo box
// drops its list, from which a click chooses. The keyboard: Tab and Shift+Tab walk
// the focus along the tab order, Enter presses the focused button or else the
// default one, Esc the cancel button, Space presses or toggles the focused control,
// and Alt with a caption's accelerator (&Exit as Alt+E) clicks that control. The
// form starts with no focus; the first Tab gives it to the first stop. Points are in the form's
// client coordinates. What only the screen shows, the caret and a dropped list, is drawn over the
// painter's picture by PaintOverlay, so that snapshots stay as they are.
#pragma once

#include "TFontMapping.h"
#include "rtl/String.h"
#include "win/WinDef.h"

#include <cairo.h>
#include <vector>

class TComboBox;
class TControl;
class TCustomForm;
class TEdit;
class TScrollBar;
class TWinControl;

enum TInputKey {
    ikChar,
    ikBackSpace,
    ikDelete,
    ikLeft,
    ikRight,
    ikHome,
    ikEnd,
    ikReturn,
    ikEscape,
    ikTab,
    ikBackTab // Shift+Tab
};

class TFormInput {
public:
    TFormInput(TCustomForm* Form, int PixelsPerInch);

    // Each says whether the form's picture changed.
    bool ButtonDown(int X, int Y, bool Double);
    bool PointerMoved(int X, int Y);
    bool ButtonUp(int X, int Y);
    // Text is what ikChar types.
    bool Key(TInputKey Key, const String& Text = {});
    // Alt with a character: the control whose caption marks it with & is clicked.
    bool Accelerator(Char Key);

    // The control under the point, the deepest one, as the painter stacks them.
    TControl* ControlAt(int X, int Y) const;
    TWinControl* Focused() const { return FFocus; }
    TEdit* FocusedEdit() const;
    int Caret() const { return FCaret; }
    TComboBox* DroppedDown() const { return FDropped; }
    // Where the dropped list lies and how high its rows are.
    RECT DropRect() const;
    int DropRowHeight() const;

    void PaintOverlay(cairo_t* Cr) const;

private:
    // Drops what points at controls that have left the form since the last event.
    void ForgetLost();
    bool InForm(const TControl* Control) const;
    POINT Origin(TControl* Control) const;
    bool ClickList(TControl* Control, int X, int Y, bool Double);
    bool PressScrollBar(TScrollBar* Bar, int X, int Y);
    int CaretFromPoint(TEdit* Edit, int X) const;
    int TextWidth(const TControl* Control, const String& Text) const;
    // The windowed controls that take the focus, in the order Tab walks them.
    std::vector<TWinControl*> TabStops() const;
    bool MoveFocus(bool Forward);
    // What a click on the control does, for a key that stands for one.
    bool Press(TControl* Control);

    TCustomForm* FForm;
    TFontMapping FFonts;
    TControl* FPressed = nullptr;
    TWinControl* FFocus = nullptr;
    int FCaret = 0;
    TComboBox* FDropped = nullptr;
    TScrollBar* FThumbDrag = nullptr;
    int FThumbGrab = 0; // the pointer's distance from the thumb's start
};

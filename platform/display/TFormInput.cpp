/*
 * Turns mouse and key events on one form into changes of its controls. Between events it remembers
 * the pressed control, the focused one, the caret, the dropped list and the dragged thumb; the
 * event handlers first let ForgetLost clear those that have left the form. ButtonDown sets this
 * state, PointerMoved follows a thumb, and ButtonUp completes a click only on the control where it
 * began. Positions of rows, thumbs and text are worked out here again from the painter's measures,
 * so both must change together. PaintOverlay reads the same state to draw the caret, the focus
 * frame and the dropped list.
 */
#include "TFormInput.h"

#include "TCairoCanvas.h"
#include "TScrollBarLayout.h"
#include "vcl/filectrl/TDirectoryListBox.h"
#include "vcl/forms/TCustomForm.h"
#include "vcl/stdctrls/TButton.h"
#include "vcl/stdctrls/TCheckBox.h"
#include "vcl/stdctrls/TComboBox.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TRadioButton.h"
#include "vcl/stdctrls/TScrollBar.h"

#include <algorithm>
#include <cstdlib>

namespace {
// As the painter draws them, at 96 pixels per inch.
constexpr int InputEdge = 2;       // the sunken edge of edits and lists
constexpr int InputTextLeft = 3;   // an edit's text: past the edge and one pixel more
constexpr int InputArrowSize = 17; // a list's scroll bar
constexpr int InputMinThumb = 8;
// A box of 3 items drops 3 rows, one of 20 drops 8, counted from the first item.
constexpr int DropRowsShown = 8;

// Looks at the control alone, not at its parents. The walks that use it go down from the form and
// skip a hidden parent together with its children.
bool Shown(const TControl* C) {
    return C->Visible() && C->Width() > 0 && C->Height() > 0;
}

// X and Y are relative to Parent and are shifted at each level: 30, 40 inside a control at 10, 20
// goes on as 20, 20. Disabled controls are found too, so callers test Enabled themselves.
TControl* FindAt(TWinControl* Parent, int X, int Y) {
    // Later controls lie on top, as the painter stacks them.
    for (int I = Parent->ControlCount() - 1; I >= 0; --I) {
        TControl* C = Parent->Controls(I);
        if (!Shown(C) || X < C->Left() || Y < C->Top() || X >= C->Left() + C->Width() ||
            Y >= C->Top() + C->Height())
            continue;
        // Where no child is hit, the container itself is the answer.
        if (auto* W = DynamicCast<TWinControl>(C))
            if (TControl* Inner = FindAt(W, X - C->Left(), Y - C->Top())) return Inner;
        return C;
    }
    return nullptr;
}

// Compares addresses and never looks into Control, so the question can be asked of a pointer whose
// control may be gone.
bool Contains(const TWinControl* Parent, const TControl* Control) {
    for (int I = 0; I < Parent->ControlCount(); ++I) {
        const TControl* C = Parent->Controls(I);
        if (C == Control) return true;
        if (auto* W = DynamicCast<TWinControl>(const_cast<TControl*>(C)))
            if (Contains(W, Control)) return true;
    }
    return false;
}
} // namespace

TFormInput::TFormInput(TCustomForm* Form, int PixelsPerInch) : FForm(Form), FFonts(PixelsPerInch) {}

TEdit* TFormInput::FocusedEdit() const {
    return DynamicCast<TEdit>(FFocus);
}

// The form itself does not count, since Contains looks only at what lies beneath it.
bool TFormInput::InForm(const TControl* Control) const {
    return Control && Contains(FForm, Control);
}

// FCaret and FThumbGrab keep their old numbers; both are set anew when an edit box next takes the
// focus or a thumb is next grabbed.
void TFormInput::ForgetLost() {
    if (!InForm(FPressed)) FPressed = nullptr;
    if (!InForm(FFocus)) FFocus = nullptr;
    if (!InForm(FDropped)) FDropped = nullptr;
    if (!InForm(FThumbDrag)) FThumbDrag = nullptr;
}

TControl* TFormInput::ControlAt(int X, int Y) const {
    return FindAt(FForm, X, Y);
}

// Adds up the offsets of the control and its parents, without the form's own: a button at 10, 5 in
// a panel at 100, 50 gives 110, 55. Subtracting this from an event's point gives the control's own
// coordinates.
POINT TFormInput::Origin(TControl* Control) const {
    POINT P{0, 0};
    for (TControl* C = Control; C && C != FForm; C = C->Parent()) {
        P.x += C->Left();
        P.y += C->Top();
    }
    return P;
}

// Measures on a throwaway image of one pixel, since only the font counts. Each call makes and
// destroys a surface, and CaretFromPoint calls it once per character.
int TFormInput::TextWidth(const TControl* Control, const String& Text) const {
    cairo_surface_t* S = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* Cr = cairo_create(S);
    TCairoCanvas C(Cr, FFonts);
    C.SetFont(*Control->Font());
    const int W = C.TextWidth(Text);
    cairo_destroy(Cr);
    cairo_surface_destroy(S);
    return W;
}

// Tries the gap before, between and after the characters and takes the nearest. With characters 6
// wide the gaps lie at 3, 9 and 15, so X = 11 gives 1. At X = 12 two gaps are equally near and the
// strict comparison keeps the left one.
int TFormInput::CaretFromPoint(TEdit* Edit, int X) const {
    const String& Text = Edit->Text();
    int Best = 0, BestDistance = std::abs(InputTextLeft - X);
    for (size_t I = 1; I <= Text.size(); ++I) {
        const int D = std::abs(InputTextLeft + TextWidth(Edit, Text.substr(0, I)) - X);
        if (D < BestDistance) {
            Best = static_cast<int>(I);
            BestDistance = D;
        }
    }
    return Best;
}

// The list hangs directly under its box, with 2 pixels added for the frame lines above and below.
// A box at 20, 21 high, with 3 items and rows of 13, gives a top of 41 and a bottom of 41 + 2 + 39
// = 82.
RECT TFormInput::DropRect() const {
    if (!FDropped) return {};
    const POINT O = Origin(FDropped);
    const int Rows = std::min(FDropped->Items()->Count(), DropRowsShown);
    const int Top = O.y + FDropped->Height();
    return {O.x, Top, O.x + FDropped->Width(), Top + 2 + Rows * DropRowHeight()};
}

// At least 1 while a list is dropped, because ButtonDown divides by it.
int TFormInput::DropRowHeight() const {
    return FDropped ? std::max(1, FDropped->Font()->TextHeight()) : 0;
}

// A dropped list sees the click first; only a click outside both list and box goes on to the focus
// and then to the control under the point.
bool TFormInput::ButtonDown(int X, int Y, bool Double) {
    ForgetLost();
    bool Changed = false;
    if (FDropped) {
        // Rectangle and row height are read before FDropped is cleared, as both are worked out
        // from it.
        const RECT R = DropRect();
        const int Pitch = DropRowHeight();
        TComboBox* Box = FDropped;
        FDropped = nullptr;
        // The frame lines are left out. With the top at 41 and rows of 13, Y = 60 gives (60 - 41 -
        // 1) / 13 = row 1. The click ends here, so the control beneath the list is not pressed.
        if (X >= R.left && X < R.right && Y >= R.top + 1 && Y < R.bottom - 1) {
            const int Row = (Y - R.top - 1) / Pitch;
            if (Row < Box->Items()->Count()) Box->SetItemIndex(Row);
            return true;
        }
        // A click on the box itself only folds the list up again.
        if (ControlAt(X, Y) == Box) return true;
        Changed = true;
    }
    TControl* C = ControlAt(X, Y);
    // A disabled control counts like the bare form: nothing is pressed, yet the focus is still
    // taken from the control that had it.
    FPressed = C && C->Enabled() ? C : nullptr;
    auto* Edit = DynamicCast<TEdit>(FPressed);
    // A click anywhere but on an edit box takes the focus from the one that had it.
    if (FFocus && !Edit && FFocus != FPressed) {
        FFocus = nullptr;
        Changed = true;
    }
    // A click on a control that takes the focus by Tab gives it the focus too.
    if (auto* W = DynamicCast<TWinControl>(FPressed); W && !Edit && W->TabStop() && FFocus != W) {
        FFocus = W;
        Changed = true;
    }
    if (!FPressed) return Changed;
    // C is not null from here on, as FPressed can only have come from it.
    const POINT O = Origin(C);
    if (Edit) {
        FFocus = Edit;
        FCaret = CaretFromPoint(Edit, X - O.x);
        return true;
    }
    if (auto* Box = DynamicCast<TComboBox>(C)) {
        if (Box->Items()->Count() > 0) FDropped = Box;
        return true;
    }
    // The call stands before Changed on purpose: with the operands swapped, a click that also
    // moved the focus would skip the scroll bar. The same holds for the list below.
    if (auto* Bar = DynamicCast<TScrollBar>(C))
        return PressScrollBar(Bar, X - O.x, Y - O.y) || Changed;
    if (C->Is<TCustomListBox>()) return ClickList(C, X - O.x, Y - O.y, Double) || Changed;
    return Changed;
}

// X and Y are relative to the bar. An arrow moves by SmallChange, the track beside the thumb by
// LargeChange, and the thumb itself only begins a drag, which PointerMoved carries on.
bool TFormInput::PressScrollBar(TScrollBar* Bar, int X, int Y) {
    const bool Vertical = Bar->Kind() == sbVertical;
    const TScrollBarLayout L({0, 0, Bar->Width(), Bar->Height()}, Vertical, Bar->Min(), Bar->Max(),
                             Bar->Position(), Bar->PageSize(),
                             MulDiv(InputMinThumb, FFonts.PixelsPerInch(), 96));
    auto In = [&](const RECT& R) {
        return X >= R.left && X < R.right && Y >= R.top && Y < R.bottom;
    };
    const int Along = Vertical ? Y : X;
    int Step = 0;
    if (In(L.FirstArrow()))
        Step = -Bar->SmallChange();
    else if (In(L.SecondArrow()))
        Step = Bar->SmallChange();
    else if (L.HasThumb()) {
        const int Start = Vertical ? L.Thumb().top : L.Thumb().left;
        const int End = Vertical ? L.Thumb().bottom : L.Thumb().right;
        if (Along >= Start && Along < End) {
            FThumbDrag = Bar;
            // Kept so that the thumb does not jump under the pointer: a thumb starting at 40 and
            // pressed at 45 stays 5 behind the pointer.
            FThumbGrab = Along - Start;
            return false;
        }
        Step = Along < Start ? -Bar->LargeChange() : Bar->LargeChange();
    }
    if (Step == 0) return false;
    // The last position still shows a full page: Max 99 with a page of 10 ends at 90, and a page
    // of 0 ends at Max.
    const int Last = Bar->Max() - std::max(Bar->PageSize() - 1, 0);
    const int Before = Bar->Position();
    // The inner max matters when the page is larger than the range: std::clamp needs an upper
    // bound that is not below the lower one.
    Bar->SetPosition(std::clamp(Before + Step, Bar->Min(), std::max(Last, Bar->Min())));
    return Bar->Position() != Before;
}

// The cast is unchecked, so the caller must have made sure that Control is a TCustomListBox.
bool TFormInput::ClickList(TControl* Control, int X, int Y, bool Double) {
    auto* List = static_cast<TCustomListBox*>(Control);
    const int Count = List->Items()->Count();
    // The 1 keeps the divisions below from dividing by zero.
    const int Pitch = std::max({List->ItemHeight(), List->Font()->TextHeight(), 1});
    const int Visible = std::max(1, (List->Height() - 2 * InputEdge) / Pitch);
    // The first row shown is derived from the selection, which sits on the bottom row once it
    // passes the first page: with 5 rows visible and item 7 selected, the top is 7 - 5 + 1 = 3.
    const int TopIndex = List->ItemIndex() >= Visible ? List->ItemIndex() - Visible + 1 : 0;
    const int BarWidth =
        std::min(MulDiv(InputArrowSize, FFonts.PixelsPerInch(), 96), List->Width() - 2 * InputEdge);
    int Index;
    // The bar takes clicks only when there are more items than rows. Its upper half goes up and
    // its lower half down, and the clamp stops at the first and last item.
    if (Count > Visible && X >= List->Width() - InputEdge - BarWidth)
        // The list's own scroll bar moves the selection a line at a time.
        Index = std::clamp(List->ItemIndex() + (Y < List->Height() / 2 ? -1 : 1), 0, Count - 1);
    else
        Index = TopIndex + (Y - InputEdge) / Pitch;
    // A click in the blank space under the last item leaves the selection alone.
    if (Index < 0 || Index >= Count) return false;
    List->SetItemIndex(Index);
    if (Double)
        if (auto* Dir = DynamicCast<TDirectoryListBox>(List)) Dir->OpenCurrent();
    return true;
}

// Does nothing unless a thumb is held. The position comes from where the pointer is now, not from
// the distance since the last move, so rounding does not add up; the pointer may also leave the
// bar, as the offset is clamped.
bool TFormInput::PointerMoved(int X, int Y) {
    ForgetLost();
    if (!FThumbDrag) return false;
    TScrollBar* Bar = FThumbDrag;
    const bool Vertical = Bar->Kind() == sbVertical;
    const TScrollBarLayout L({0, 0, Bar->Width(), Bar->Height()}, Vertical, Bar->Min(), Bar->Max(),
                             Bar->Position(), Bar->PageSize(),
                             MulDiv(InputMinThumb, FFonts.PixelsPerInch(), 96));
    const POINT O = Origin(Bar);
    const RECT& T = L.Track();
    const int TrackStart = Vertical ? T.top : T.left;
    // The pixels the thumb can travel: the track's length less its own. When none are left the
    // division below would be by zero, hence the early return.
    const int Room =
        (Vertical ? T.bottom - T.top : T.right - T.left) -
        (Vertical ? L.Thumb().bottom - L.Thumb().top : L.Thumb().right - L.Thumb().left);
    if (Room <= 0) return false;
    const int Last = std::max(Bar->Max() - std::max(Bar->PageSize() - 1, 0), Bar->Min());
    const int Offset =
        std::clamp((Vertical ? Y - O.y : X - O.x) - FThumbGrab - TrackStart, 0, Room);
    const int Before = Bar->Position();
    // Maps the offset to the range and rounds to the nearest position. With 80 pixels of room, a
    // range of 90 and an offset of 20 this is (1800 + 40) / 80 = 23. The product is taken in 64
    // bits so that long ranges do not overflow it.
    Bar->SetPosition(
        Bar->Min() +
        static_cast<int>((static_cast<int64_t>(Offset) * (Last - Bar->Min()) + Room / 2) / Room));
    return Bar->Position() != Before;
}

bool TFormInput::ButtonUp(int X, int Y) {
    ForgetLost();
    FThumbDrag = nullptr;
    TControl* C = FPressed;
    // Cleared before the control acts, so whatever the click sets off finds nothing pressed.
    FPressed = nullptr;
    // Letting go over another control, or over the bare form, cancels the click.
    if (!C || ControlAt(X, Y) != C) return false;
    if (auto* Box = DynamicCast<TCheckBox>(C)) {
        Box->Toggle();
        return true;
    }
    if (auto* Radio = DynamicCast<TRadioButton>(C)) {
        Radio->SetChecked(true);
        return true;
    }
    // Last: the click may close the form.
    if (C->Is<TButton>()) C->Click();
    return false;
}

// Goes depth first, so the stops inside a container come before its next sibling. A hidden or
// disabled container drops out with everything in it.
std::vector<TWinControl*> TFormInput::TabStops() const {
    std::vector<TWinControl*> Stops;
    auto Walk = [&](auto& Self, TWinControl* Parent) -> void {
        std::vector<TWinControl*> Children;
        for (int I = 0; I < Parent->ControlCount(); ++I)
            if (auto* W = DynamicCast<TWinControl>(Parent->Controls(I)))
                if (Shown(W) && W->Enabled()) Children.push_back(W);
        // Stable, so that siblings with the same TabOrder keep the order in which the parent holds
        // them.
        std::stable_sort(Children.begin(), Children.end(), [](TWinControl* A, TWinControl* B) {
            return A->TabOrder() < B->TabOrder();
        });
        for (TWinControl* W : Children) {
            // A container that is no stop itself is still searched for stops.
            if (W->TabStop()) Stops.push_back(W);
            Self(Self, W);
        }
    };
    Walk(Walk, FForm);
    return Stops;
}

// Wraps at both ends. Without a focus, or with one that is no longer a stop, it starts at the
// first stop going forward and at the last going back.
bool TFormInput::MoveFocus(bool Forward) {
    const std::vector<TWinControl*> Stops = TabStops();
    if (Stops.empty()) return false;
    const auto At = std::find(Stops.begin(), Stops.end(), FFocus);
    const auto N = static_cast<std::ptrdiff_t>(Stops.size());
    // Going back adds N - 1 instead of subtracting 1, which keeps the remainder from turning
    // negative: from 0 of 4 stops, (0 + 3) % 4 = 3.
    std::ptrdiff_t I = At - Stops.begin();
    if (At == Stops.end())
        I = Forward ? 0 : N - 1;
    else
        I = (I + (Forward ? 1 : N - 1)) % N;
    FFocus = Stops[static_cast<size_t>(I)];
    if (TEdit* Edit = FocusedEdit()) FCaret = static_cast<int>(Edit->Text().size());
    return true;
}

// Accepts null, which Key passes on when there is no focus or no matching button. The test of
// Enabled and Shown is repeated here because the focused control may have been disabled or hidden
// since it took the focus.
bool TFormInput::Press(TControl* Control) {
    if (!Control || !Control->Enabled() || !Shown(Control)) return false;
    if (auto* Box = DynamicCast<TCheckBox>(Control)) {
        Box->Toggle();
        return true;
    }
    if (auto* Radio = DynamicCast<TRadioButton>(Control)) {
        Radio->SetChecked(true);
        return true;
    }
    // Last: the click may close the form.
    if (Control->Is<TButton>()) Control->Click();
    return false;
}

bool TFormInput::Accelerator(Char Key) {
    ForgetLost();
    // Folds the letters A to Z only; other characters must match exactly.
    auto Lower = [](Char C) { return C >= 'A' && C <= 'Z' ? static_cast<Char>(C + 32) : C; };
    // The first single ampersand decides, and later ones are not looked at. One at the very end of
    // the caption marks nothing, as no character follows it.
    auto Marks = [&](const String& Caption) {
        for (size_t I = 0; I + 1 < Caption.size(); ++I)
            if (Caption[I] == '&') {
                if (Caption[I + 1] != '&') return Lower(Caption[I + 1]) == Lower(Key);
                ++I; // "&&" is a plain ampersand
            }
        return false;
    };
    // The first in the form's order, as the tab order would find it.
    TControl* Found = nullptr;
    auto Walk = [&](auto& Self, TWinControl* Parent) -> void {
        for (int I = 0; I < Parent->ControlCount() && !Found; ++I) {
            TControl* C = Parent->Controls(I);
            if (!Shown(C) || !C->Enabled()) continue;
            const bool Clickable = C->Is<TButton>() || C->Is<TCheckBox>() || C->Is<TRadioButton>();
            // Once this is set, the loop conditions end the walk at every level.
            if (Clickable && Marks(C->Caption())) Found = C;
            if (auto* W = DynamicCast<TWinControl>(C)) Self(Self, W);
        }
    };
    Walk(Walk, FForm);
    if (!Found) return false;
    FDropped = nullptr;
    // The focus moves before the press, because the click may close the form and no member may be
    // touched after it.
    if (auto* W = DynamicCast<TWinControl>(Found); W && W->TabStop()) FFocus = W;
    Press(Found);
    return true;
}

// Keys are offered in turn to the dropped list, the tab order, the form's buttons and finally the
// focused edit box.
bool TFormInput::Key(TInputKey Key, const String& Text) {
    ForgetLost();
    // The key is used up by folding the list, so it does not also press a default or cancel
    // button.
    if (FDropped && (Key == ikEscape || Key == ikReturn)) {
        FDropped = nullptr;
        return true;
    }
    if (Key == ikTab || Key == ikBackTab) {
        FDropped = nullptr;
        return MoveFocus(Key == ikTab);
    }
    if (Key == ikReturn || Key == ikEscape) {
        // The focused button, else the form's default (Enter) or cancel (Esc) button.
        if (auto* B = DynamicCast<TButton>(FFocus); B && Key == ikReturn) return Press(B);
        // Searches in the order the parents hold their controls, not in tab order, and takes the
        // first button that is shown and enabled.
        TButton* Found = nullptr;
        auto Walk = [&](auto& Self, TWinControl* Parent) -> void {
            for (int I = 0; I < Parent->ControlCount() && !Found; ++I) {
                TControl* C = Parent->Controls(I);
                if (!Shown(C) || !C->Enabled()) continue;
                if (auto* B = DynamicCast<TButton>(C))
                    if (Key == ikReturn ? B->Default() : B->Cancel()) Found = B;
                if (auto* W = DynamicCast<TWinControl>(C)) Self(Self, W);
            }
        };
        Walk(Walk, FForm);
        return Press(Found);
    }
    TEdit* Edit = FocusedEdit();
    if (!Edit) {
        // Space presses the focused button or toggles the focused box.
        if (Key == ikChar && Text == String(1, Char(' '))) return Press(FFocus);
        return false;
    }
    String Value = Edit->Text();
    const int Length = static_cast<int>(Value.size());
    // The text may have been changed from elsewhere since the last key, leaving the caret beyond
    // its end.
    FCaret = std::clamp(FCaret, 0, Length);
    switch (Key) {
    case ikChar:
        // The caret ends up behind the inserted text: "x" typed into "abc" at 1 gives "axbc" with
        // the caret at 2.
        Value.insert(static_cast<size_t>(FCaret), Text);
        FCaret += static_cast<int>(Text.size());
        break;
    case ikBackSpace:
        if (FCaret == 0) return false;
        // Steps back first, then removes the character there: from 2 in "abc" the "b" goes and the
        // caret is at 1.
        Value.erase(static_cast<size_t>(--FCaret), 1);
        break;
    case ikDelete:
        if (FCaret == Length) return false;
        Value.erase(static_cast<size_t>(FCaret), 1);
        break;
    case ikLeft:
        FCaret = std::max(FCaret - 1, 0);
        return true;
    case ikRight:
        FCaret = std::min(FCaret + 1, Length);
        return true;
    case ikHome:
        FCaret = 0;
        return true;
    case ikEnd:
        FCaret = Length;
        return true;
    default:
        return false;
    }
    // Reached only when the text was edited; caret moves and keys without effect have returned
    // above.
    Edit->SetText(Value);
    return true;
}

// The dropped list is painted last, so that it covers the focus mark where they overlap.
void TFormInput::PaintOverlay(cairo_t* Cr) const {
    TCairoCanvas C(Cr, FFonts);
    TCairoCanvas::TState State(C);
    TEdit* Edit = FocusedEdit();
    if (Edit && InForm(Edit) && Shown(Edit)) {
        const POINT O = Origin(Edit);
        TCairoCanvas::TState Inner(C);
        C.Clip({O.x + InputEdge, O.y + InputEdge, O.x + Edit->Width() - InputEdge,
                O.y + Edit->Height() - InputEdge});
        C.SetFont(*Edit->Font());
        // substr stops at the end of the text, so a caret left beyond a shortened text is drawn
        // after its last character.
        const String Before = Edit->Text().substr(0, static_cast<size_t>(FCaret));
        const int X = O.x + InputTextLeft + (Before.empty() ? 0 : TextWidth(Edit, Before));
        C.FillRect({X, O.y + InputTextLeft - 1, X + 1, O.y + InputTextLeft - 1 + C.TextHeight()},
                   clWindowText);
    } else if (FFocus && InForm(FFocus) && Shown(FFocus)) {
        // Any other control shows the focus as a dotted frame just inside it.
        const POINT O = Origin(FFocus);
        cairo_save(Cr);
        const double Dash = 1;
        cairo_set_dash(Cr, &Dash, 1, 0);
        cairo_set_line_width(Cr, 1);
        cairo_set_source_rgb(Cr, 0, 0, 0);
        // The half pixels centre the one-pixel line on whole pixels, which keeps it sharp. In a
        // control 75 wide it covers pixels 2 to 72 and leaves two free on either side.
        cairo_rectangle(Cr, O.x + 2.5, O.y + 2.5, std::max(FFocus->Width() - 5, 1),
                        std::max(FFocus->Height() - 5, 1));
        cairo_stroke(Cr);
        cairo_restore(Cr);
    }
    if (FDropped && InForm(FDropped)) {
        const RECT R = DropRect();
        C.FillRect(R, clWindow);
        C.FillRect({R.left, R.top, R.right, R.top + 1}, clBlack);
        C.FillRect({R.left, R.bottom - 1, R.right, R.bottom}, clBlack);
        C.FillRect({R.left, R.top, R.left + 1, R.bottom}, clBlack);
        C.FillRect({R.right - 1, R.top, R.right, R.bottom}, clBlack);
        C.Clip({R.left + 1, R.top + 1, R.right - 1, R.bottom - 1});
        C.SetFont(*FDropped->Font());
        const int Pitch = DropRowHeight();
        const int Rows = std::min(FDropped->Items()->Count(), DropRowsShown);
        for (int I = 0; I < Rows; ++I) {
            // Must agree with the row that ButtonDown works out from a click: one frame line, then
            // rows of equal height starting at item 0.
            const int Top = R.top + 1 + I * Pitch;
            const bool Selected = I == FDropped->ItemIndex();
            if (Selected) C.FillRect({R.left + 1, Top, R.right - 1, Top + Pitch}, clHighlight);
            C.TextOut(R.left + 3, Top + (Pitch - C.TextHeight()) / 2, FDropped->Items()->Strings(I),
                      Selected ? clHighlightText : clWindowText);
        }
    }
}

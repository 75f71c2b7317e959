// The mouse and the keyboard on a form's controls, as the window passes them on.
#include "PaintFixture.h"
#include "display/TFormInput.h"
#include "vcl/filectrl/TDirectoryListBox.h"
#include "vcl/filectrl/TFileListBox.h"
#include "vcl/stdctrls/TButton.h"
#include "vcl/stdctrls/TCheckBox.h"
#include "vcl/stdctrls/TComboBox.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TGroupBox.h"
#include "vcl/stdctrls/TRadioButton.h"
#include "vcl/stdctrls/TScrollBar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Sends mouse and key events to a form through TFormInput and checks what they do to the controls.
// Each test adds its controls to the fixture's form, plays a sequence of events and reads back the
// controls' state, the focus or the drop-down. The sequences build on each other, because one
// TFormInput keeps focus, caret, drag and open list from one event to the next. Click handlers are
// counted by TClicks, whose handler points back at the counter, so the counter has to live as long
// as a button may call it.
struct TClicks : TObject {
    int Count = 0;
    void Clicked(TObject*) { ++Count; }
    TNotifyEvent Handler() {
        return TNotifyEvent(
            TMethod{reinterpret_cast<TCodePtr>(&TMethodThunk<&TClicks::Clicked>::Call), this});
    }
};

class FormInput : public PaintFixture {
protected:
    // The input is made on first use and then reused, since a new one for each call would lose the
    // focus or a drag in progress. It is built on a plain pointer to the form, and as a member of
    // the derived class it is destroyed before the base fixture's members.
    TFormInput& Input() {
        if (!FInput) FInput = std::make_unique<TFormInput>(Form.get(), 96);
        return *FInput;
    }
    // Press and release fall on the same point, and both results are dropped; tests that need a
    // result, or a release elsewhere, call the two halves themselves.
    void Click(int X, int Y, bool Double = false) {
        Input().ButtonDown(X, Y, Double);
        Input().ButtonUp(X, Y);
    }
    std::unique_ptr<TFormInput> FInput;
};

TEST_F(FormInput, AButtonClicksOnlyWhenReleasedOverIt) {
    TGroupBox* Group = Add<TGroupBox>(10, 10, 100, 80);
    TButton* B = Add<TButton>(20, 30, 60, 25, Group);
    TClicks Clicks;
    B->SetOnClick(Clicks.Handler());
    // Child positions count from the parent: the button at 20,30 in a group at 10,10 covers 30 to
    // 89 across and 40 to 64 down on the form, so 45,50 hits it while 15,15 reaches only the
    // group.
    EXPECT_EQ(Input().ControlAt(45, 50), B) << "inside its group box";
    EXPECT_EQ(Input().ControlAt(15, 15), Group);
    EXPECT_EQ(Input().ControlAt(150, 110), nullptr);
    Click(45, 50);
    EXPECT_EQ(Clicks.Count, 1);
    Input().ButtonDown(45, 50, false);
    Input().ButtonUp(150, 110);
    EXPECT_EQ(Clicks.Count, 1) << "released elsewhere";
    B->SetEnabled(false);
    Click(45, 50);
    EXPECT_EQ(Clicks.Count, 1) << "disabled";
}

TEST_F(FormInput, CheckBoxesToggleAndRadioButtonsCheck) {
    TCheckBox* Box = Add<TCheckBox>(10, 10, 100, 17);
    TRadioButton* Radio = Add<TRadioButton>(10, 40, 100, 17);
    Input().ButtonDown(20, 18, false);
    EXPECT_TRUE(Input().ButtonUp(20, 18));
    EXPECT_TRUE(Box->Checked());
    Click(20, 18);
    EXPECT_FALSE(Box->Checked());
    Click(20, 48);
    Click(20, 48);
    EXPECT_TRUE(Radio->Checked()) << "a second click leaves it checked";
}

TEST_F(FormInput, AnEditTakesTheFocusAndTypingAtItsCaret) {
    TEdit* Edit = Add<TEdit>(10, 10, 140, 21);
    Edit->SetText(_D("abc"));
    EXPECT_FALSE(Input().Key(ikChar, _D("x"))) << "nothing has the focus";
    Click(145, 20);
    EXPECT_EQ(Input().FocusedEdit(), Edit);
    EXPECT_EQ(Input().Caret(), 3) << "a click past the text puts the caret at its end";
    // From "abc" with the caret at 3: typing gives "abcd", Home and ">" give ">abcd" with the
    // caret at 1, Right moves it to 2, Delete takes the "b", and End with BackSpace takes the "d",
    // leaving ">ac".
    Input().Key(ikChar, _D("d"));
    Input().Key(ikHome);
    Input().Key(ikChar, _D(">"));
    Input().Key(ikRight);
    Input().Key(ikDelete);
    Input().Key(ikEnd);
    Input().Key(ikBackSpace);
    EXPECT_EQ(Edit->Text(), _D(">ac"));
    Click(13, 20);
    EXPECT_EQ(Input().Caret(), 0) << "a click at the text's start";
    // The caret is drawn over the picture, a dark line in the edit's text.
    const TImageSurface Plain = Render();
    // Both pictures show the same state and only this one gets the overlay, so a difference
    // between them can come only from PaintOverlay.
    TImageSurface Shown = Render();
    cairo_t* Cr = cairo_create(Shown.Surface());
    Input().PaintOverlay(Cr);
    cairo_destroy(Cr);
    EXPECT_FALSE(Plain.SamePixels(Shown));
    EXPECT_EQ(Shown.PixelRGB(13, 20), Rgb(clWindowText));
    // Elsewhere, the focus goes.
    Click(100, 100);
    EXPECT_EQ(Input().FocusedEdit(), nullptr);
}

// The keyboard without the mouse: Tab walks the enabled, shown tab stops in tab
// order (into a group box, around at the end), Shift+Tab back; Enter presses the
// focused button or else the default one, Esc the cancel button, Space the focused
// control; Alt and a caption's marked letter clicks it.
TEST_F(FormInput, TheKeyboardWalksTheTabOrderAndPressesButtons) {
    TButton* Ok = Add<TButton>(10, 200, 75, 25);
    TEdit* Edit = Add<TEdit>(10, 10, 140, 21);
    TGroupBox* Group = Add<TGroupBox>(10, 40, 200, 100);
    TCheckBox* Box = Add<TCheckBox>(10, 20, 100, 17, Group);
    TEdit* Off = Add<TEdit>(10, 60, 100, 21, Group);
    TButton* Quit = Add<TButton>(100, 200, 75, 25);
    Ok->SetCaption(_D("&OK"));
    Ok->SetDefault(true);
    Quit->SetCaption(_D("E&xit && leave"));
    Quit->SetCancel(true);
    Off->SetEnabled(false);
    // The tab order is set explicitly because the controls were added in another order, with the
    // OK button first.
    Edit->SetTabOrder(0);
    Group->SetTabOrder(1);
    Ok->SetTabOrder(2);
    Quit->SetTabOrder(3);
    TClicks OkClicks, QuitClicks;
    Ok->SetOnClick(OkClicks.Handler());
    Quit->SetOnClick(QuitClicks.Handler());

    // The group box is no stop itself but leads to the check box inside it; the disabled edit is
    // skipped, and the fifth Tab wraps around to the first edit.
    const std::vector<TWinControl*> Forward{Edit, Box, Ok, Quit, Edit};
    for (TWinControl* Want : Forward) {
        EXPECT_TRUE(Input().Key(ikTab));
        EXPECT_EQ(Input().Focused(), Want);
    }
    EXPECT_EQ(Input().FocusedEdit(), Edit);
    EXPECT_TRUE(Input().Key(ikBackTab));
    EXPECT_EQ(Input().Focused(), Quit) << "back around the start";
    // Two steps back from Quit pass Ok and end on the check box, which is needed for the Space and
    // Enter checks that follow.
    Input().Key(ikBackTab);
    Input().Key(ikBackTab);
    ASSERT_EQ(Input().Focused(), Box);
    Input().Key(ikChar, _D(" "));
    EXPECT_TRUE(Box->Checked()) << "Space toggles the focused box";
    Input().Key(ikChar, _D(" "));
    EXPECT_FALSE(Box->Checked());
    Input().Key(ikReturn);
    EXPECT_EQ(OkClicks.Count, 1) << "Enter away from a button presses the default one";
    Input().Key(ikEscape);
    EXPECT_EQ(QuitClicks.Count, 1) << "Esc presses the cancel button";
    Input().Key(ikTab);
    Input().Key(ikTab);
    ASSERT_EQ(Input().Focused(), Quit);
    Input().Key(ikReturn);
    EXPECT_EQ(QuitClicks.Count, 2) << "Enter on a focused button presses that one";
    Input().Key(ikChar, _D(" "));
    EXPECT_EQ(QuitClicks.Count, 3);

    EXPECT_TRUE(Input().Accelerator(Char('x')));
    EXPECT_EQ(QuitClicks.Count, 4) << "E&xit: Alt+X, either case";
    EXPECT_TRUE(Input().Accelerator(Char('O')));
    EXPECT_EQ(OkClicks.Count, 2);
    // The accelerator moves the focus as well as clicking, so the button disabled next is both the
    // focused and the default one.
    EXPECT_EQ(Input().Focused(), Ok);
    EXPECT_FALSE(Input().Accelerator(Char('l'))) << "&& is a plain ampersand";
    Ok->SetEnabled(false);
    EXPECT_FALSE(Input().Accelerator(Char('o'))) << "a disabled control takes no key";
    EXPECT_FALSE(Input().Key(ikReturn)) << "nor is the disabled default pressed";
    EXPECT_EQ(OkClicks.Count, 2);
}

TEST_F(FormInput, ScrollBarsStepPageAndFollowTheirThumb) {
    TScrollBar* Bar = Add<TScrollBar>(0, 10, 160, 17);
    Bar->SetParams(0, 0, 100);
    Bar->SetLargeChange(10);
    Click(155, 18); // the right arrow
    EXPECT_EQ(Bar->Position(), 1);
    // At position 1 the thumb starts near x 18 and is 17 wide, so 100 lies on the track to its
    // right and adds the large change: 1 + 10 = 11.
    Click(100, 18); // the track past the thumb
    EXPECT_EQ(Bar->Position(), 11);
    Click(5, 18); // the left arrow
    EXPECT_EQ(Bar->Position(), 10);
    // The thumb, 17 wide on a 126-pixel track, is dragged to the track's end.
    const int ThumbX = 17 + (126 - 17) * 10 / 100 + 8;
    // ThumbX is 17 + 109 * 10 / 100 + 8 = 35, the middle of the thumb at position 10. Pressing
    // there starts the drag without reporting a change; the move to 235, past the end of the bar,
    // is held at the maximum of 100.
    EXPECT_FALSE(Input().ButtonDown(ThumbX, 18, false));
    EXPECT_TRUE(Input().PointerMoved(ThumbX + 200, 18));
    Input().ButtonUp(ThumbX + 200, 18);
    EXPECT_EQ(Bar->Position(), 100);
    EXPECT_FALSE(Input().PointerMoved(10, 18)) << "the drag ended with the button";
}

TEST_F(FormInput, AComboBoxDropsItsListAndAClickChooses) {
    TComboBox* Box = Add<TComboBox>(10, 10, 120, 21);
    Box->Items()->SetText(_D("one\ntwo\nthree"));
    Click(60, 20);
    ASSERT_EQ(Input().DroppedDown(), Box);
    const RECT R = Input().DropRect();
    EXPECT_EQ(R.top, 10 + Box->Height());
    // One pixel of border above and below the three rows makes up the extra 2.
    EXPECT_EQ(R.bottom - R.top, 2 + 3 * Input().DropRowHeight());
    // The list is drawn over the picture, below the box.
    TImageSurface Shown = Render();
    cairo_t* Cr = cairo_create(Shown.Surface());
    Input().PaintOverlay(Cr);
    cairo_destroy(Cr);
    EXPECT_EQ(Shown.PixelRGB(R.left, R.top), Rgb(clBlack));
    // Skipping the border and two full rows, then 2 pixels more, lands in the third row, which is
    // index 2.
    Click(60, R.top + 1 + 2 * Input().DropRowHeight() + 2);
    EXPECT_EQ(Input().DroppedDown(), nullptr);
    EXPECT_EQ(Box->ItemIndex(), 2);
    EXPECT_EQ(Box->Text(), _D("three"));
    Click(60, 20);
    EXPECT_TRUE(Input().Key(ikEscape));
    EXPECT_EQ(Input().DroppedDown(), nullptr);
}

TEST_F(FormInput, ADoubleClickOnADirectoryRefreshesItsFileList) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directories.
    const fs::path Root = fs::temp_directory_path() / ("input-dirs-" + std::to_string(::getpid()));
    fs::create_directories(Root / "inner");
    std::ofstream(Root / "outer.txt") << "x";
    std::ofstream(Root / "inner" / "inside.txt") << "x";
    TFileListBox* Files = Add<TFileListBox>(0, 0, 160, 40);
    TDirectoryListBox* Dirs = Add<TDirectoryListBox>(0, 40, 160, 80);
    // The file list is linked before the directory is set, so that setting it fills the list too,
    // as the next assertion checks.
    Dirs->SetFileList(Files);
    Dirs->SetDirectory(UTF8ToString(Root.string()));
    ASSERT_EQ(Files->Items()->IndexOf(_D("outer.txt")), 0);
    // The last item is the one subdirectory, below the steps of the path.
    const int Index = Dirs->Items()->Count() - 1;
    ASSERT_EQ(Dirs->Items()->Strings(Index), _D("inner"));
    const int Pitch = std::max(Dirs->ItemHeight(), Dirs->Font()->TextHeight());
    // The list shows its last rows when there are more than fit.
    const int Visible = (80 - 4) / Pitch;
    // With a pitch of 16, 76 / 16 gives 4 visible rows: an item at index 2 is on row 2, while one
    // at index 5 has been scrolled to the last row, 3. Y then points to the middle of that row.
    const int Row = std::min(Index, Visible - 1);
    const int Y = 40 + 2 + Row * Pitch + Pitch / 2;
    Click(40, Y);
    EXPECT_EQ(Dirs->ItemIndex(), Index);
    EXPECT_EQ(Files->Items()->IndexOf(_D("outer.txt")), 0) << "one click only selects";
    Click(40, Y, true);
    EXPECT_EQ(Files->Items()->IndexOf(_D("inside.txt")), 0);
    fs::remove_all(Root);
}

} // namespace

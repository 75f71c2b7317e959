// The usable screen area and the taskbar's side, the invisible frame of the window
// manager, the placement of the form at the nine places or where it stands, and the
// FormPos setter that places it at once.
#include "ScalvaneFixture.h"

#include <functional>

namespace {

// A form whose window has exactly this place and size.
std::string FormWindow(int Left, int Top, int Width, int Height,
                       const std::string& Border = "bsSizeable") {
    // The text ends with a line break because Placed appends the component's entry directly to it.
    return "BorderStyle = " + Border + "\nLeft = " + std::to_string(Left) +
           "\nTop = " + std::to_string(Top) + "\nWidth = " + std::to_string(Width) +
           "\nHeight = " + std::to_string(Height) + "\n";
}

// Left, top, width and height of the window rectangle.
TBounds WindowPlace(HWND Wnd) {
    // Cleared first, so a failed query gives zeros and not leftover values.
    RECT R{};
    GetWindowRect(Wnd, &R);
    // Right and bottom lie just outside the window, so plain differences give the size: 100 to 916
    // is a width of 816.
    return {R.left, R.top, R.right - R.left, R.bottom - R.top};
}

// Keeps DwmFrameActive, which several tests switch off, from leaking into the next test.
class Placement : public ScalvaneFixture {
protected:
    void SetUp() override {
        ScalvaneFixture::SetUp();
        FSavedDwm = DwmFrameActive;
    }
    void TearDown() override {
        // Put back before the base class takes down its part, the reverse of the order in SetUp.
        DwmFrameActive = FSavedDwm;
        ScalvaneFixture::TearDown();
    }
    // Loads a form with the given window and one component. Props is extra text for the
    // component's entry, such as a FormPos line.
    TTestForm* Placed(int Left, int Top, int Width, int Height,
                      const std::string& Border = "bsSizeable", const std::string& Props = "") {
        return Load(FormFile(FormWindow(Left, Top, Width, Height, Border) + ScalvaneEntry(Props)));
    }

private:
    BOOL FSavedDwm = FALSE;
};

// One row: how the desktop is set up, whether the taskbar is counted, and the expected usable
// size, side and taskbar rectangle.
struct TAreaCase {
    const char* Case;
    std::function<void(Desktop&)> Setup;
    bool ValidTaskbar;
    int32_t W, H, Edge;
    RECT Taskbar;
};

} // namespace

// The expected sides are 0 top, 1 left, 2 right and 3 bottom, which is not the numbering of the
// ABE constants. A counted taskbar takes its thickness off one dimension: 1080 - 40 = 1040 at the
// bottom, 1920 - 60 = 1860 at the side. One that is not counted leaves the full size, yet its side
// and rectangle are still reported.
TEST_F(Placement, WorkAreaLeavesRoomForTheTaskbarOnItsSide) {
    const TAreaCase Cases[] = {
        {"bottom", [](Desktop&) {}, true, 1920, 1040, 3, {0, 1040, 1920, 1080}},
        {"top",
         [](Desktop& D) { D.SetTaskbar(ABE_TOP, 40); },
         true,
         1920,
         1040,
         0,
         {0, 0, 1920, 40}},
        {"left",
         [](Desktop& D) { D.SetTaskbar(ABE_LEFT, 60); },
         true,
         1860,
         1080,
         1,
         {0, 0, 60, 1080}},
        {"right",
         [](Desktop& D) { D.SetTaskbar(ABE_RIGHT, 60); },
         true,
         1860,
         1080,
         2,
         {1860, 0, 1920, 1080}},
        {"not counted", [](Desktop&) {}, false, 1920, 1080, 3, {0, 1040, 1920, 1080}},
        {"left, not counted",
         [](Desktop& D) { D.SetTaskbar(ABE_LEFT, 60); },
         false,
         1920,
         1080,
         1,
         {0, 0, 60, 1080}},
        {"auto-hidden at the bottom",
         [](Desktop& D) { D.SetTaskbarAutoHide(true); },
         true,
         1920,
         1080,
         3,
         {0, 1080, 1920, 1080}},
        {"auto-hidden at the top",
         [](Desktop& D) {
             // Hidden, the bar shrinks to a line on its own edge, {0, 0, 1920, 0}. It has no
             // thickness left, so the full height of 1080 stays usable.
             D.SetTaskbar(ABE_TOP, 40);
             D.SetTaskbarAutoHide(true);
         },
         true,
         1920,
         1080,
         0,
         {0, 0, 1920, 0}},
        {"auto-hidden at the left",
         [](Desktop& D) {
             D.SetTaskbar(ABE_LEFT, 60);
             D.SetTaskbarAutoHide(true);
         },
         true,
         1920,
         1080,
         1,
         {0, 0, 0, 1080}},
        {"auto-hidden at the right",
         [](Desktop& D) {
             // For the right side the line lies at the far edge, so left and right are both 1920.
             D.SetTaskbar(ABE_RIGHT, 60);
             D.SetTaskbarAutoHide(true);
         },
         true,
         1920,
         1080,
         2,
         {1920, 0, 1920, 1080}},
        {"past the screen, cut to it",
         [](Desktop& D) {
             // Only the part on the screen counts: 1036 to 1080 is 44, and 1080 - 44 = 1036. The
             // uncut height of 48 would give 1032.
             D.SetTaskbarRect(ABE_BOTTOM, {-2, 1036, 1924, 1084});
         },
         true,
         1920,
         1036,
         3,
         {0, 1036, 1920, 1080}},
        {"past the screen at the top left",
         [](Desktop& D) {
             // Cut at the left as well: 0 to 56 takes 56 off the width, giving 1864, where the
             // uncut 60 would give 1860.
             D.SetTaskbarRect(ABE_LEFT, {-4, -4, 56, 1084});
         },
         true,
         1864,
         1080,
         1,
         {0, 0, 56, 1080}},
        // The cleared record's edge 0 is the left: an empty taskbar there.
        {"none", [](Desktop& D) { D.RemoveTaskbar(); }, true, 1920, 1080, 1, {0, 0, 0, 0}},
        {"smaller screen",
         [](Desktop& D) { D.SetScreenSize(1024, 768); },
         true,
         1024,
         728,
         3,
         {0, 728, 1024, 768}},
    };
    for (const TAreaCase& C : Cases) {
        SCOPED_TRACE(C.Case);
        // Rows change the taskbar, its hiding and even the screen size, so each one starts again
        // from the default desktop.
        Desktop::Get().Reset();
        C.Setup(Desktop::Get());
        int32_t W = 0, H = 0, Edge = 0;
        const APPBARDATA Bar = ScreenWorkArea(C.ValidTaskbar, W, H, Edge);
        // A filled-in size shows that the record was prepared for the query; below version 4 it
        // stays 0.
        EXPECT_EQ(Bar.cbSize, sizeof(APPBARDATA));
        // TBounds serves here as a plain array of four numbers, with 0 as filler, so a failure
        // prints all the values together.
        EXPECT_EQ((TBounds{W, H, Edge, 0}), (TBounds{C.W, C.H, C.Edge, 0}));
        EXPECT_EQ((TBounds{Bar.rc.left, Bar.rc.top, Bar.rc.right, Bar.rc.bottom}),
                  (TBounds{C.Taskbar.left, C.Taskbar.top, C.Taskbar.right, C.Taskbar.bottom}));
    }
}

TEST_F(Placement, BelowVersion4TheTaskbarIsNotAsked) {
    // Has to be set before the call, which looks at the version to decide whether to query at all.
    OSMajorVersion = 3;
    // At the top the bar would show in the results if it were used: height 1040, side 0 and a push
    // of 40.
    Desktop::Get().SetTaskbar(ABE_TOP, 40);
    Desktop::Get().SetFailing("SHAppBarMessage", true); // would show if it were asked
    int32_t W = 0, H = 0, Edge = 0;
    const APPBARDATA Bar = ScreenWorkArea(true, W, H, Edge);
    // Side -1 means that no taskbar was asked for, which keeps it apart from the four real sides.
    // The size is the whole screen although the taskbar was to be counted, and the record is left
    // cleared.
    EXPECT_EQ((TBounds{W, H, Edge, static_cast<int>(Bar.cbSize)}), (TBounds{1920, 1080, -1, 0}));
    EXPECT_EQ((TBounds{Bar.rc.left, Bar.rc.top, Bar.rc.right, Bar.rc.bottom}), (TBounds{}));

    // Nothing is pushed from under the taskbar that was not asked.
    auto* Form = Placed(300, 300, 800, 600, "bsSingle");
    // With a bar of 40 at the top the window would land at 0, 40; here it stays at 0, 0.
    PlaceForm(Form, rpTopLeft, true, 800, 600);
    EXPECT_EQ(WindowPlace(Form->Handle()), (TBounds{0, 0, 800, 600}));
    // Centred in the whole screen: (1920 - 800) / 2 = 560 and (1080 - 600) / 2 = 240.
    PlaceForm(Form, rpMiddleCenter, true, 800, 600);
    EXPECT_EQ(WindowPlace(Form->Handle()), (TBounds{560, 240, 800, 600}));
}

// Offset is the left and top margin, Extra the sum of both sides: margins 7, 0, 7, 7 give an
// offset of 7, 0 and an extra of 7 + 7 = 14 by 0 + 7 = 7. Without an answer from the window
// manager both are 0.
TEST_F(Placement, FrameOffsetsAreTheInvisibleMarginsOfTheWindowManager) {
    ASSERT_TRUE(DwmFrameActive) << "composition is on at the unit's first start";
    auto* Sizeable = Placed(100, 50, 816, 639);
    auto* Single = Placed(100, 50, 816, 639, "bsSingle");
    struct {
        const char* Case;
        TTestForm* Form;
        std::function<void()> Setup;
        POINT Offset, Extra;
    } Cases[] = {
        {"sizeable", Sizeable, [] {}, {7, 0}, {14, 7}},
        {"other margins",
         Sizeable,
         [] {
             // Four different margins, so mixed-up sides would show: 5 + 6 = 11 across and 2 + 9 =
             // 11 down.
             Desktop::Get().SetInvisibleMargins(TFrameKind::Sizeable, {5, 2, 6, 9});
         },
         {5, 2},
         {11, 11}},
        {"no margins: the rectangles agree", Single, [] {}, {0, 0}, {0, 0}},
        {"composition off: the query fails",
         Sizeable,
         [] { Desktop::Get().SetCompositionEnabled(false); },
         {0, 0},
         {0, 0}},
        {"query failing",
         Sizeable,
         [] { Desktop::Get().SetFailing("DwmGetWindowAttribute", true); },
         {0, 0},
         {0, 0}},
        {"not asked without composition at the unit start",
         Sizeable,
         [] { DwmFrameActive = FALSE; },
         {0, 0},
         {0, 0}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        C.Setup();
        // Starting from -1 proves that the function writes the zeros itself, also when the query
        // fails or is not made.
        POINT Offset{-1, -1}, Extra{-1, -1};
        const RECT R = WindowFrameOffsets(C.Form->Handle(), Offset, Extra);
        // The window rectangle is returned in every row, whatever became of the frame query.
        EXPECT_EQ((TBounds{R.left, R.top, R.right, R.bottom}), (TBounds{100, 50, 916, 689}));
        EXPECT_EQ((TBounds{Offset.x, Offset.y, Extra.x, Extra.y}),
                  (TBounds{C.Offset.x, C.Offset.y, C.Extra.x, C.Extra.y}));
        // The two forms live through all the rows, so whatever a row changed is set back here
        // before the next one measures them.
        Desktop::Get().SetInvisibleMargins(TFrameKind::Sizeable, {7, 0, 7, 7});
        Desktop::Get().SetCompositionEnabled(true);
        Desktop::Get().SetFailing("DwmGetWindowAttribute", false);
        DwmFrameActive = TRUE;
    }
}

// The free space is GX = 1920 - 800 = 1120 and GY = 1040 - 600 = 440. Left and top use 0, the
// centre half of it (560 and 220), right and bottom all of it. rpDefault keeps the window where it
// stands.
TEST_F(Placement, PlainPlacementPutsTheWindowAtEachPlaceOfTheArea) {
    // A single frame has no invisible margins: the window rectangle is placed as it is.
    struct {
        TResizeFormPos Pos;
        int X, Y;
    } Cases[] = {
        {rpDefault, 100, 100},      {rpTopLeft, 0, 0},      {rpTopCenter, 560, 0},
        {rpTopRight, 1120, 0},      {rpMiddleLeft, 0, 220}, {rpMiddleCenter, 560, 220},
        {rpMiddleRight, 1120, 220}, {rpBottomLeft, 0, 440}, {rpBottomCenter, 560, 440},
        {rpBottomRight, 1120, 440},
    };
    auto* Form = Placed(100, 100, 800, 600, "bsSingle");
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Pos);
        // One window serves all the rows, and rpDefault depends on where it stands, so it goes
        // back to 100, 100 first.
        MoveWindow(Form->Handle(), 100, 100, 800, 600, TRUE);
        PlaceForm(Form, C.Pos, true, 800, 600);
        EXPECT_EQ(WindowPlace(Form->Handle()), (TBounds{C.X, C.Y, 800, 600}));
    }
}

// The free space is halved, limited to 0 and only then pushed off a taskbar at the top or left.
// Width 799 leaves 1121, whose half is 560; width 2121 leaves -201, which becomes 0. A window at
// 1500, 700 is drawn back to 1120, 440, the largest place that still fits. A top bar of 40 moves 0
// to 40, but leaves a bottom place of 440 alone because that is already below the bar.
TEST_F(Placement, PlainPlacementEdgeCases) {
    struct {
        const char* Case;
        std::function<void()> Setup;
        bool ValidTaskbar;
        TResizeFormPos Pos;
        int Left, Top, Width, Height;
        int X, Y;
        // The size the window is held to, when the tracking size is smaller.
        int HeldWidth = 0, HeldHeight = 0;
    } Cases[] = {
        {"taskbar not counted", [] {}, false, rpMiddleCenter, 100, 100, 800, 600, 560, 240},
        {"GX odd: halved toward zero", [] {}, true, rpTopCenter, 100, 100, 799, 600, 560, 0},
        {"GX negative: limited to 0", [] {}, true, rpTopCenter, 100, 100, 2121, 600, 0, 0, 1920,
         600},
        {"GY negative: limited to 0", [] {}, true, rpMiddleLeft, 100, 100, 800, 1100, 0, 0, 800,
         1040},
        {"where it stands, kept off the far edges", [] {}, true, rpDefault, 1500, 700, 800, 600,
         1120, 440},
        {"where it stands, kept off the near edges", [] {}, true, rpDefault, -50, -30, 800, 600, 0,
         0},
        {"top taskbar pushes the top left down", [] { Desktop::Get().SetTaskbar(ABE_TOP, 40); },
         true, rpTopLeft, 100, 100, 800, 600, 0, 40},
        {"top taskbar leaves the bottom right short of the screen",
         [] { Desktop::Get().SetTaskbar(ABE_TOP, 40); }, true, rpBottomRight, 100, 100, 800, 600,
         1120, 440},
        {"top taskbar not counted still pushes", [] { Desktop::Get().SetTaskbar(ABE_TOP, 40); },
         false, rpTopLeft, 100, 100, 800, 600, 0, 40},
        {"top taskbar pushes where it stands", [] { Desktop::Get().SetTaskbar(ABE_TOP, 40); }, true,
         rpDefault, 100, 10, 800, 600, 100, 40},
        {"left taskbar pushes right", [] { Desktop::Get().SetTaskbar(ABE_LEFT, 60); }, true,
         rpMiddleLeft, 100, 100, 800, 600, 60, 240},
        {"auto-hidden top taskbar pushes nothing",
         [] {
             // A hidden bar still has its side but no thickness, so there is nothing to push by.
             Desktop::Get().SetTaskbar(ABE_TOP, 40);
             Desktop::Get().SetTaskbarAutoHide(true);
         },
         true, rpTopLeft, 100, 100, 800, 600, 0, 0},
        {"version 4.10 pushes nothing",
         [] {
             Desktop::Get().SetTaskbar(ABE_TOP, 40);
             // Together with the minor version 10 this switches the push off, while 4.0 below
             // still pushes.
             OSMajorVersion = 4;
             OSMinorVersion = 10;
         },
         true, rpTopLeft, 100, 100, 800, 600, 0, 0},
        {"version 4.0 pushes",
         [] {
             Desktop::Get().SetTaskbar(ABE_TOP, 40);
             // The minor version is not set here. It is 0 because the end of the loop puts it back
             // after the row before.
             OSMajorVersion = 4;
         },
         true, rpTopLeft, 100, 100, 800, 600, 0, 40},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // Loaded before Setup runs, so the window is made under the ordinary desktop and version
        // and only the placement sees the row's conditions.
        auto* Form = Placed(C.Left, C.Top, C.Width, C.Height, "bsSingle");
        C.Setup();
        PlaceForm(Form, C.Pos, C.ValidTaskbar, C.Width, C.Height);
        // A held size of 0 means that the window keeps the size asked for.
        EXPECT_EQ(WindowPlace(Form->Handle()),
                  (TBounds{C.X, C.Y, C.HeldWidth ? C.HeldWidth : C.Width,
                           C.HeldHeight ? C.HeldHeight : C.Height}));
        Free(Form);
        // These settings outlive the form, and later rows rely on a bottom bar of 40 that is not
        // hidden and on version 10.0.
        Desktop::Get().SetTaskbar(ABE_BOTTOM, 40);
        Desktop::Get().SetTaskbarAutoHide(false);
        OSMajorVersion = 10;
        OSMinorVersion = 0;
    }
}

// The margins make the visible frame 816 - 14 = 802 by 639 - 7 = 632. At the left the window goes
// to -7 so that the visible edge is at 0, and the centre is 1118 / 2 - 7 = 552. At the bottom, 408
// + 639 - 7 = 1040 meets the end of the usable area.
TEST_F(Placement, FrameCorrectedPlacementPutsTheVisibleFrameAtEachPlace) {
    ASSERT_TRUE(DwmFrameActive);
    // FrameOffset (7, 0), FrameExtra (14, 7): GX = 1920 - 802 = 1118, GY = 1040 - 632 = 408.
    // At the right and bottom the offset is not taken off.
    struct {
        TResizeFormPos Pos;
        int X, Y;
    } Cases[] = {
        {rpDefault, 100, 100},      {rpTopLeft, -7, 0},      {rpTopCenter, 552, 0},
        {rpTopRight, 1118, 0},      {rpMiddleLeft, -7, 204}, {rpMiddleCenter, 552, 204},
        {rpMiddleRight, 1118, 204}, {rpBottomLeft, -7, 408}, {rpBottomCenter, 552, 408},
        {rpBottomRight, 1118, 408},
    };
    auto* Form = Placed(100, 100, 816, 639);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Pos);
        // Back to the start, since rpDefault would otherwise keep the place of the row before.
        MoveWindow(Form->Handle(), 100, 100, 816, 639, TRUE);
        PlaceForm(Form, C.Pos, true, 816, 639);
        EXPECT_EQ(WindowPlace(Form->Handle()), (TBounds{C.X, C.Y, 816, 639}));
    }
}

// A correction is made only with extra width and extra height together; one alone falls back to
// plain placement, as does a missing answer.
TEST_F(Placement, FrameCorrectionNeedsBothExtrasAboveZero) {
    // Plain placement of 816 x 639: GX = 1104, GY = 401.
    struct {
        const char* Case;
        std::function<void()> Setup;
    } Cases[] = {
        {"no extra height",
         [] {
             // Gives an extra of 14 by 0.
             Desktop::Get().SetInvisibleMargins(TFrameKind::Sizeable, {7, 0, 7, 0});
         }},
        {"no extra width",
         [] {
             // Gives an extra of 0 by 7.
             Desktop::Get().SetInvisibleMargins(TFrameKind::Sizeable, {0, 0, 0, 7});
         }},
        {"composition off", [] { Desktop::Get().SetCompositionEnabled(false); }},
        {"not active since the unit start", [] { DwmFrameActive = FALSE; }},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        auto* Form = Placed(100, 100, 816, 639);
        C.Setup();
        PlaceForm(Form, rpMiddleCenter, true, 816, 639);
        // Half of 1104 is 552, the same as the corrected X, so only Y tells the two ways apart
        // here: 200 against 204.
        EXPECT_EQ(WindowPlace(Form->Handle()), (TBounds{552, 200, 816, 639}));
        // The clearer check of the two: a correction by the left margin of 7 would give X = -7.
        PlaceForm(Form, rpTopLeft, true, 816, 639);
        EXPECT_EQ(WindowPlace(Form->Handle()), (TBounds{0, 0, 816, 639})) << "limited to 0";
        Free(Form);
        // Puts back margins and composition. DwmFrameActive is a separate global and needs its own
        // line.
        Desktop::Get().Reset();
        DwmFrameActive = TRUE;
    }
}

TEST_F(Placement, MaximizedFormIsNotMoved) {
    auto* Form = Placed(100, 100, 816, 639);
    Form->Show();
    ShowWindow(Form->Handle(), SW_MAXIMIZE);
    // Measured and not written as numbers, so the test does not depend on how far a maximized
    // window reaches.
    const TBounds Maximized = WindowPlace(Form->Handle());
    // Each value differs from the one before it. Setting the present value again does nothing, so
    // a repeated one would prove nothing about maximized windows.
    for (TResizeFormPos Pos : {rpTopLeft, rpBottomRight, rpDefault}) {
        Form->Scalvane1->SetFormPos(Pos);
        EXPECT_EQ(WindowPlace(Form->Handle()), Maximized) << Pos;
        EXPECT_TRUE(IsZoomed(Form->Handle()));
    }
}

TEST_F(Placement, SettingFormPosPlacesTheRunningFormAtOnceAndKeepsItsSize) {
    auto* Form = Placed(100, 100, 800, 600, "bsSingle");
    Form->Show();
    // Expected at 1120, 440: the taskbar is counted here, so the bottom is 1040 - 600.
    Form->Scalvane1->SetFormPos(rpBottomRight);
    EXPECT_EQ(WindowPlace(Form->Handle()), (TBounds{1120, 440, 800, 600}));
    // Set before the next FormPos, because the placement reads it then: Y becomes (1080 - 600) / 2
    // = 240 and not 220.
    Form->Scalvane1->SetValidTaskbar(false);
    Form->Scalvane1->SetFormPos(rpMiddleCenter);
    EXPECT_EQ(WindowPlace(Form->Handle()), (TBounds{560, 240, 800, 600}));

    // The present value moves nothing.
    MoveWindow(Form->Handle(), 30, 40, 800, 600, TRUE);
    // The window stays at 30, 40, so code that wants it placed again has to set a different value
    // first.
    Form->Scalvane1->SetFormPos(rpMiddleCenter);
    EXPECT_EQ(WindowPlace(Form->Handle()), (TBounds{30, 40, 800, 600}));
    EXPECT_EQ(Form->Scalvane1->FormPos(), rpMiddleCenter);
}

// In the designer the value is kept for the form file, while the form the developer is editing
// must stay where it is.
TEST_F(Placement, SettingFormPosInTheDesignerOnlyStoresIt) {
    auto* Form = LoadDesigning(FormFile(FormWindow(100, 100, 800, 600) + ScalvaneEntry()));
    Form->Scalvane1->SetFormPos(rpBottomRight);
    EXPECT_EQ(Form->Scalvane1->FormPos(), rpBottomRight);
    EXPECT_FALSE(Form->HandleAllocated()) << "no window made, nothing moved";
    // Read from the form's own properties, because asking for Handle would make the window whose
    // absence was just checked.
    EXPECT_EQ((TBounds{Form->Left(), Form->Top(), Form->Width(), Form->Height()}),
              (TBounds{100, 100, 800, 600}));
}

TEST_F(Placement, FormPosInTheFormFilePlacesTheFormWhileItIsRead) {
    // The form's own values come first in its file, so its window has its size by then.
    auto* Form = Placed(100, 100, 816, 639, "bsSizeable", "FormPos = rpBottomRight\n");
    // Placing needs a real window, so the setter makes one while the form is still being read.
    ASSERT_TRUE(Form->HandleAllocated()) << "the setter made the window";
    EXPECT_FALSE(IsWindowVisible(Form->Handle()));
    // The same place as rpBottomRight in the table for the corrected frame, which shows that the
    // full 816 by 639 was already known.
    EXPECT_EQ(WindowPlace(Form->Handle()), (TBounds{1118, 408, 816, 639}));
    EXPECT_EQ(Form->Scalvane1->FormPos(), rpBottomRight);

    // The first show places it again, at the same place.
    MoveWindow(Form->Handle(), 10, 10, 816, 639, TRUE);
    // The window was moved away first; without that, a show that placed nothing would pass as
    // well.
    Form->Show();
    EXPECT_EQ(WindowPlace(Form->Handle()), (TBounds{1118, 408, 816, 639}));
}

TEST_F(Placement, FormPosOfAComponentWithoutAFormOwnerOnlyStoresIt) {
    // With no owner there is no form to place, so the setter has to notice this before it reaches
    // for a window.
    TScalvane S(nullptr);
    S.SetFormPos(rpMiddleCenter);
    EXPECT_EQ(S.FormPos(), rpMiddleCenter);
}

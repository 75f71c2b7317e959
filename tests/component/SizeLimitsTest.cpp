// The start size and place at the first show, the maximized size and position and the
// largest tracking size, the drag limits, the maximized window kept inside the work
// area at the resize end, and the move after a change of the screen size on 4.10.
#include "ScalvaneFixture.h"

#include <functional>

namespace {

// A sizeable form whose window has this place and size (the invisible frame does not
// matter to these tests: they use rpDefault or look at sizes).
std::string LimitedForm(int Left, int Top, int Width, int Height, const std::string& Props,
                        const std::string& Extra = "") {
    // Extra goes before the component's entry because in a form file an object's own properties
    // must come ahead of its child objects; Props lands inside the component's entry instead. A
    // Width of 416 and Height of 339 leave a 400 x 300 client area, which equals the default
    // design metrics, so such a form has a scale of 1.0.
    return FormFile("BorderStyle = bsSizeable\nLeft = " + std::to_string(Left) +
                    "\nTop = " + std::to_string(Top) + "\nWidth = " + std::to_string(Width) +
                    "\nHeight = " + std::to_string(Height) + "\n" + Extra + ScalvaneEntry(Props));
}

// An empty Prefix gives the start size, "Max" and "Min" the limits: Sizes("Max", 800, 600) yields
// FormMaxWidth = 800 and FormMaxHeight = 600. Width and height are written as a pair because one
// without the other counts as not set, which several cases below check with hand-written lines.
std::string Sizes(const char* Prefix, int Width, int Height) {
    return std::string("Form") + Prefix + "Width = " + std::to_string(Width) + "\nForm" + Prefix +
           "Height = " + std::to_string(Height) + "\n";
}

// Right and bottom are turned into width and height, so expected values compared with this read as
// left, top, width, height in screen coordinates.
TBounds RectOf(HWND Wnd) {
    RECT R{};
    GetWindowRect(Wnd, &R);
    return {R.left, R.top, R.right - R.left, R.bottom - R.top};
}

// POINT has no comparison of its own; as an array it can be compared by EXPECT_EQ and its values
// printed on a mismatch.
std::array<int, 2> Pt(POINT P) {
    return {P.x, P.y};
}

// Adds to the fixture a clean start for LastScreenWidth and LastScreenHeight, the globals in which
// the hook path remembers the screen size. They outlive a form, so a value left by one test would
// decide whether the next one sees a screen change.
class SizeLimits : public ScalvaneFixture {
protected:
    void SetUp() override {
        ScalvaneFixture::SetUp();
        LastScreenWidth = LastScreenHeight = 0;
    }
    void TearDown() override {
        ScalvaneFixture::TearDown();
        // Cleared after the base class has freed the forms and finalized the unit, so that nothing
        // they do on the way out can leave a remembered size behind.
        LastScreenWidth = LastScreenHeight = 0;
    }
    // What the window manager proposes, then what the component makes of it.
    static MINMAXINFO AskLimits(HWND Wnd) {
        MINMAXINFO M{};
        // Marker values: the caller checks that they come back unchanged.
        M.ptReserved = {1, 2};
        // Larger than any work area or maximum whose result is checked, so a size the component
        // left alone is told apart from one it set.
        M.ptMaxSize = {3000, 3000};
        M.ptMaxPosition = {-8, -8};
        M.ptMinTrackSize = {136, 39};
        M.ptMaxTrackSize = {3000, 3000};
        // SendMessageW returns after the message has been handled, so the local structure stays
        // valid throughout and already holds the component's answer when it is returned.
        SendMessageW(Wnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&M));
        return M;
    }
};

} // namespace

TEST_F(SizeLimits, FirstShowGivesTheStartSizeWithinTheWorkArea) {
    Desktop::Get().SetScreenSize(1024, 768); // work area 1024 x 728
    // Shown is left, top, width, height. A size is cut to the area first, then the corner is
    // pulled back until the far edges fit: for 600 x 500 at (700, 400) the corner becomes 1024 -
    // 600 = 424 and 728 - 500 = 228. A window 1100 wide is cut to 1024, which leaves only x = 0.
    // With rpTopLeft the form's own Left and Top no longer matter.
    struct {
        const char* Case;
        std::string Props;
        int Left, Top, Width, Height;
        TBounds Shown;
    } Cases[] = {
        {"start size cut to the area", Sizes("", 1000, 800), 0, 0, 416, 339, {0, 0, 1000, 728}},
        {"start size kept off the far edges",
         Sizes("", 600, 500),
         700,
         400,
         416,
         339,
         {424, 228, 600, 500}},
        {"no start size: the window's own size", "", 100, 100, 416, 339, {100, 100, 416, 339}},
        {"no start size: own size cut to the area", "", 100, 100, 1100, 500, {0, 100, 1024, 500}},
        {"a width without its height is no start size",
         "FormWidth = 600\n",
         100,
         100,
         416,
         339,
         {100, 100, 416, 339}},
        {"placed where FormPos says",
         Sizes("", 600, 500) + "FormPos = rpTopLeft\n",
         300,
         100,
         416,
         339,
         {-7, 0, 600, 500}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        auto* Form = Load(LimitedForm(C.Left, C.Top, C.Width, C.Height, C.Props));
        Form->Show();
        EXPECT_EQ(RectOf(Form->Handle()), C.Shown);
        // Each case destroys its form and the component with it, so the next one starts with no
        // window of an earlier case on the desktop.
        Free(Form);
    }
}

// Three steps are checked in order: the component raises its event, the form receives WM_SIZE, and
// then the form receives WM_SHOWWINDOW. Code in the form's show handler can therefore rely on
// controls that are already scaled.
TEST_F(SizeLimits, FirstShowSizeChangeIsHandledBeforeTheFormHandlesTheShow) {
    auto* Form = Load(LimitedForm(100, 100, 416, 339, Sizes("", 816, 639)));
    // Drops what arrived while the form was loaded, so the searches below see messages of the show
    // alone.
    Form->Received.clear();
    Form->Show();
    ASSERT_FALSE(Form->Exits.empty());
    EXPECT_EQ(Form->Exits.front().XScale, 2.0) << "client 800 x 600 of a 400 x 300 design";
    EXPECT_EQ(Form->Exits.front().YScale, 2.0);
    // No WM_SIZE had reached the form when the event was raised, so the component acts on the size
    // change before it passes the message on.
    EXPECT_EQ(Form->Exits.front().SizesSeenByForm, 0);
    EXPECT_TRUE(TScalvaneInsight(Form->Scalvane1).IsResized());
    const auto Show = std::find(Form->Received.begin(), Form->Received.end(), WM_SHOWWINDOW);
    ASSERT_NE(Show, Form->Received.end());
    // The search ends at the show message, and std::find returns that end when it finds nothing; a
    // WM_SIZE that came after the show would therefore fail here.
    EXPECT_NE(std::find(Form->Received.begin(), Show, WM_SIZE), Show)
        << "the size change reached the form inside the show, before the show itself";
}

TEST_F(SizeLimits, MinimizedFirstShowWaitsForALaterShow) {
    auto* Form =
        Load(LimitedForm(100, 100, 416, 339, Sizes("", 816, 639), "WindowState = wsMinimized\n"));
    Form->Show();
    ASSERT_TRUE(IsIconic(Form->Handle()));
    EXPECT_TRUE(Form->Exits.empty());
    EXPECT_FALSE(TScalvaneInsight(Form->Scalvane1).IsResized());
    // An iconic window's own rectangle says nothing about its normal size, so the restore
    // rectangle is read. It still holds the loaded 416 x 339, not the start size 816 x 639.
    const RECT Restore = Desktop::Get().RestoreRect(Form->Handle());
    EXPECT_EQ((TBounds{Restore.left, Restore.top, Restore.right - Restore.left,
                       Restore.bottom - Restore.top}),
              (TBounds{100, 100, 416, 339}));

    // Shown again, no longer minimized: the start size comes now.
    Form->Hide();
    // Must be set while the form is hidden; otherwise the second show would be a minimized one
    // again and the start size would go on waiting.
    Form->SetWindowState(wsNormal);
    Form->Show();
    ASSERT_FALSE(Form->Exits.empty());
    EXPECT_EQ(Form->Exits.front().XScale, 2.0);
}

// Once the first size change has been handled, a show no longer applies FormPos or the start size.
// Without that rule the second show would throw the window back to the top left.
TEST_F(SizeLimits, ShowingAgainAfterTheFirstSizeChangePlacesNothing) {
    auto* Form = Load(LimitedForm(100, 100, 416, 339, "FormPos = rpTopLeft\n"));
    Form->Show();
    MoveWindow(Form->Handle(), 300, 200, 500, 400, TRUE);
    ASSERT_TRUE(TScalvaneInsight(Form->Scalvane1).IsResized());
    Form->Hide();
    Form->Show();
    EXPECT_EQ(RectOf(Form->Handle()), (TBounds{300, 200, 500, 400}));
}

TEST_F(SizeLimits, FirstShowOfAFormThatKeepsItsSizeEndsInAHandledSizeChange) {
    auto* Form = Load(LimitedForm(100, 100, 416, 339, "FormPos = rpTopLeft\n"));
    Form->Show();
    // The window already has its design size, so nothing would change by itself, yet one event
    // with scale 1.0 is raised. It also marks the form as resized, which is what keeps the second
    // show below from placing it again.
    ASSERT_EQ(Form->Exits.size(), 1u);
    EXPECT_EQ(Form->Exits[0].XScale, 1.0);
    EXPECT_EQ(Form->Exits[0].YScale, 1.0);
    EXPECT_TRUE(TScalvaneInsight(Form->Scalvane1).IsResized());
    // Hidden, moved and shown again, it stays where the program put it.
    Form->Hide();
    // Same size, new place: a pure move, so the event count checked below must stay at one.
    MoveWindow(Form->Handle(), 300, 200, 416, 339, TRUE);
    Form->Show();
    EXPECT_EQ(RectOf(Form->Handle()), (TBounds{300, 200, 416, 339}));
    EXPECT_EQ(Form->Exits.size(), 1u);
}

// MoveWindow sends no WM_SIZING, so the drag limits play no part here. The size is held by the
// tracking size given in answer to WM_GETMINMAXINFO, while the position (50, 50) is kept as asked.
TEST_F(SizeLimits, ProgramsMoveOfAFormWithAFixedBorderIsHeldToTheMaximum) {
    for (const char* Border : {"bsSingle", "bsSizeable"}) {
        SCOPED_TRACE(Border);
        auto* Form = Load(FormFile(std::string("BorderStyle = ") + Border +
                                   "\nLeft = 100\nTop = 100\nWidth = 416\nHeight = 339\n" +
                                   ScalvaneEntry(Sizes("Max", 800, 600))));
        Form->Show();
        MoveWindow(Form->Handle(), 50, 50, 1000, 900, TRUE);
        EXPECT_EQ(RectOf(Form->Handle()), (TBounds{50, 50, 800, 600}));
        Free(Form);
    }
}

TEST_F(SizeLimits, MaximizedWithoutAMaximumTakesTheWorkAreaSizeWhereTheScreenWouldStart) {
    // The component's size leaves the screen, so the window manager keeps it and the
    // position it proposed for the whole screen, whatever side the taskbar is on.
    for (UINT Edge : {ABE_BOTTOM, ABE_TOP}) {
        SCOPED_TRACE(Edge);
        // Either edge takes 40 off the height, so the area is 1920 x 1040 both times and only its
        // top differs.
        Desktop::Get().SetTaskbar(Edge, 40);
        auto* Form = Load(LimitedForm(100, 100, 416, 339, ""));
        Form->Show();
        ShowWindow(Form->Handle(), SW_MAXIMIZE);
        EXPECT_EQ(RectOf(Form->Handle()), (TBounds{-8, -8, 1920, 1040}));
        Free(Form);
    }
}

// The position starts at the form's corner. It is pulled in at the far side when the form at its
// present size passes the edge, not when the maximum would: 700 + 600 = 1300 is past 1280, so x
// becomes 1280 - 800 = 480. A form at 100 with width 600 stays at 100 even though a maximum cut to
// 1920 reaches past the screen. A corner under a top or left taskbar moves to the area's near
// edge.
TEST_F(SizeLimits, MaximumHandlingGivesTheMaximizedSizePositionAndTrackingSize) {
    struct {
        const char* Case;
        // A function rather than a value, because the desktop must change when the case runs, just
        // before its form is loaded, and not while the table is built.
        std::function<void()> Setup;
        std::string Props;
        int Left, Top, Width, Height;
        std::array<int, 2> MaxSize, MaxPosition;
    } Cases[] = {
        {"maximum inside the area",
         [] { Desktop::Get().SetScreenSize(1280, 1064); },
         Sizes("Max", 800, 600),
         100,
         100,
         600,
         400,
         {800, 600},
         {100, 100}},
        {"right edge past the area",
         [] { Desktop::Get().SetScreenSize(1280, 1064); },
         Sizes("Max", 800, 600),
         700,
         100,
         600,
         400,
         {800, 600},
         {480, 100}},
        {"bottom edge past the area",
         [] { Desktop::Get().SetScreenSize(1280, 1064); },
         Sizes("Max", 800, 600),
         100,
         700,
         600,
         400,
         {800, 600},
         {100, 424}},
        {"off the top left, taskbar at the top",
         [] { Desktop::Get().SetTaskbar(ABE_TOP, 40); },
         Sizes("Max", 800, 600),
         -20,
         -10,
         600,
         400,
         {800, 600},
         {0, 40}},
        {"under a top taskbar",
         [] { Desktop::Get().SetTaskbar(ABE_TOP, 40); },
         Sizes("Max", 800, 600),
         100,
         30,
         600,
         400,
         {800, 600},
         {100, 40}},
        {"bottom past, taskbar at the top",
         [] { Desktop::Get().SetTaskbar(ABE_TOP, 40); },
         Sizes("Max", 800, 600),
         100,
         900,
         600,
         400,
         {800, 600},
         {100, 480}},
        {"under a left taskbar",
         [] { Desktop::Get().SetTaskbar(ABE_LEFT, 60); },
         Sizes("Max", 800, 600),
         30,
         100,
         600,
         400,
         {800, 600},
         {60, 100}},
        {"off the left, taskbar at the left",
         [] { Desktop::Get().SetTaskbar(ABE_LEFT, 60); },
         Sizes("Max", 800, 600),
         -30,
         100,
         600,
         400,
         {800, 600},
         {60, 100}},
        {"right past, taskbar at the left",
         [] { Desktop::Get().SetTaskbar(ABE_LEFT, 60); },
         Sizes("Max", 800, 600),
         1500,
         100,
         600,
         400,
         {800, 600},
         {1120, 100}},
        {"maximum larger than the area",
         [] {},
         Sizes("Max", 2500, 1500),
         100,
         100,
         600,
         400,
         {1920, 1040},
         {100, 100}},
        {"no maximum: the area, at the proposed place",
         [] {},
         "",
         100,
         100,
         600,
         400,
         {1920, 1040},
         {-8, -8}},
        {"no maximum, taskbar not counted",
         [] {},
         "ValidTaskbar = False\n",
         100,
         100,
         600,
         400,
         {1920, 1080},
         {-8, -8}},
        {"a width without its height is no maximum",
         [] {},
         "FormMaxWidth = 800\n",
         100,
         100,
         600,
         400,
         {1920, 1040},
         {-8, -8}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        C.Setup();
        // Not shown: the first show would move the form first.
        auto* Form = Load(LimitedForm(C.Left, C.Top, C.Width, C.Height, C.Props));
        const MINMAXINFO M = AskLimits(Form->Handle());
        EXPECT_EQ(Pt(M.ptMaxSize), C.MaxSize);
        // The tracking size gets the same value as the maximized size, so the maximum also binds
        // drags and moves by the program.
        EXPECT_EQ(Pt(M.ptMaxTrackSize), C.MaxSize);
        EXPECT_EQ(Pt(M.ptMaxPosition), C.MaxPosition);
        EXPECT_EQ(Pt(M.ptMinTrackSize), (std::array<int, 2>{136, 39}));
        EXPECT_EQ(Pt(M.ptReserved), (std::array<int, 2>{1, 2}));
        Free(Form);
        // Undoes Setup. The cases with an empty Setup rely on the default desktop of 1920 x 1080
        // with a 40 high taskbar at the bottom.
        Desktop::Get().Reset();
    }
}

TEST_F(SizeLimits, MaximizedWindowTakesTheMaximumAtTheFormsCorner) {
    Desktop::Get().SetScreenSize(1280, 1064);
    auto* Form = Load(LimitedForm(100, 100, 600, 400, Sizes("Max", 800, 600)));
    Form->Show();
    ShowWindow(Form->Handle(), SW_MAXIMIZE);
    EXPECT_EQ(RectOf(Form->Handle()), (TBounds{100, 100, 800, 600}));
    ShowWindow(Form->Handle(), SW_RESTORE);
    // Restored first, so that the move sets the normal place. The form now ends at 1300, past
    // 1280, and the next maximize starts at 480 instead of at its corner.
    MoveWindow(Form->Handle(), 700, 100, 600, 400, TRUE);
    ShowWindow(Form->Handle(), SW_MAXIMIZE);
    EXPECT_EQ(RectOf(Form->Handle()), (TBounds{480, 100, 800, 600}));
}

// The minimum is applied to the rectangle of WM_SIZING, not through WM_GETMINMAXINFO. It therefore
// limits a user's drag, while a program's move to 200 x 100 goes through.
TEST_F(SizeLimits, MinimumLeavesTheSmallestTrackingSizeToTheWindowManager) {
    auto* Form = Load(LimitedForm(100, 100, 600, 400, Sizes("Min", 300, 200)));
    Form->Show();
    EXPECT_EQ(Pt(AskLimits(Form->Handle()).ptMinTrackSize), (std::array<int, 2>{136, 39}));
    // A program may still make the window smaller than the minimum.
    MoveWindow(Form->Handle(), 100, 100, 200, 100, TRUE);
    EXPECT_EQ(RectOf(Form->Handle()), (TBounds{100, 100, 200, 100}));
}

TEST_F(SizeLimits, MaximumHandlingSkipsMinimizedWindowsAndMaximizedMDIChildren) {
    struct {
        const char* Case;
        std::string Extra;
        bool Handled;
    } Cases[] = {
        {"normal form", "", true},
        {"MDI child in its normal state", "FormStyle = fsMDIChild\n", true},
        {"maximized form", "WindowState = wsMaximized\n", true},
        {"MDI child maximized", "FormStyle = fsMDIChild\nWindowState = wsMaximized\n", false},
        {"MDI child minimized", "FormStyle = fsMDIChild\nWindowState = wsMinimized\n", false},
        {"minimized form", "WindowState = wsMinimized\n", false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        auto* Form = Load(LimitedForm(100, 100, 600, 400, Sizes("Max", 800, 600), C.Extra));
        Form->Show();
        // AskLimits proposes 3000, so a width of 800 can come only from the component. Comparing
        // the two truth values covers handled and skipped cases in one check.
        EXPECT_EQ(AskLimits(Form->Handle()).ptMaxSize.x == 800, C.Handled);
        Free(Form);
    }
}

TEST_F(SizeLimits, MaximizedMDIChildGetsNoFirstShow) {
    // The form says maximized while its window is shown in its normal state.
    struct {
        const char* Case;
        std::string Extra;
        TBounds Shown;
    } Cases[] = {
        {"MDI child", "FormStyle = fsMDIChild\n", {100, 100, 600, 400}},
        {"other form", "", {100, 100, 700, 500}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        auto* Form = Load(LimitedForm(100, 100, 600, 400, Sizes("", 700, 500),
                                      C.Extra + "WindowState = wsMaximized\n"));
        // The window is shown directly, not through Form->Show(), so it appears in its normal
        // state while WindowState still says maximized. That the MDI child keeps 600 x 400 shows
        // that the component goes by the form's property here, not by the window.
        ShowWindow(Form->Handle(), SW_SHOW);
        EXPECT_EQ(RectOf(Form->Handle()), C.Shown);
        Free(Form);
    }
}

// The left and top edges stay put whichever edge is dragged; right and bottom take the correction.
// In the case with both limits, 250 x 700 becomes 300 x 600, so right is 100 + 300 = 400 and
// bottom 100 + 600 = 700.
TEST_F(SizeLimits, DragRectangleIsHeldToTheLimitsAtItsRightAndBottomEdges) {
    struct {
        const char* Case;
        std::string Props;
        UINT Edge;
        RECT In, Out;
    } Cases[] = {
        {"wider than the maximum, left edge dragged",
         Sizes("Max", 500, 400),
         WMSZ_LEFT,
         {100, 100, 700, 400},
         {100, 100, 600, 400}},
        {"taller than the maximum, top edge dragged",
         Sizes("Max", 500, 400),
         WMSZ_TOP,
         {100, 50, 400, 550},
         {100, 50, 400, 450}},
        {"inside the maximum",
         Sizes("Max", 500, 400),
         WMSZ_RIGHT,
         {100, 100, 500, 400},
         {100, 100, 500, 400}},
        {"below the minimum, top left dragged",
         Sizes("Min", 300, 200),
         WMSZ_TOPLEFT,
         {100, 100, 200, 150},
         {100, 100, 400, 300}},
        {"maximum before minimum",
         Sizes("Max", 800, 600) + Sizes("Min", 300, 200),
         WMSZ_BOTTOMRIGHT,
         {100, 100, 350, 800},
         {100, 100, 400, 700}},
        {"widths without heights limit nothing",
         "FormMaxWidth = 500\nFormMinWidth = 300\n",
         WMSZ_RIGHT,
         {100, 100, 900, 150},
         {100, 100, 900, 150}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        auto* Form = Load(LimitedForm(100, 100, 416, 339, C.Props));
        Form->Show();
        Form->Received.clear();
        // A copy, because the component edits the rectangle in place through the message's
        // pointer.
        RECT R = C.In;
        SendMessageW(Form->Handle(), WM_SIZING, C.Edge, reinterpret_cast<LPARAM>(&R));
        // Here TBounds serves just as a comparable group of four: the last two values are right
        // and bottom, not width and height.
        EXPECT_EQ((TBounds{R.left, R.top, R.right, R.bottom}),
                  (TBounds{C.Out.left, C.Out.top, C.Out.right, C.Out.bottom}));
        EXPECT_EQ(Form->Received, std::vector<UINT>{WM_SIZING}) << "passed on to the form";
        Free(Form);
    }
}

TEST_F(SizeLimits, DraggingStaysWithinTheMinimumAndMaximum) {
    auto* Form =
        Load(LimitedForm(100, 100, 416, 339, Sizes("Max", 800, 600) + Sizes("Min", 300, 200)));
    Form->Show();
    // To 250 x 700: the window manager holds the height to the tracking size, the
    // component the width to the minimum.
    Desktop::Get().Drag(Form->Handle(), WMSZ_BOTTOMRIGHT, {{250 - 416, 700 - 339}});
    EXPECT_EQ(RectOf(Form->Handle()), (TBounds{100, 100, 300, 600}));

    // Dragging the left edge out beyond the maximum moves the window left.
    MoveWindow(Form->Handle(), 600, 100, 700, 400, TRUE);
    // The window's right edge is at 1300. The window manager holds the width to the tracking size
    // of 800 with that edge fixed, so the left one stops at 1300 - 800 = 500. The component's own
    // limit, which would move the right edge, then finds nothing to cut.
    Desktop::Get().Drag(Form->Handle(), WMSZ_LEFT, {{-300, 0}});
    EXPECT_EQ(RectOf(Form->Handle()), (TBounds{500, 100, 800, 400}));
}

TEST_F(SizeLimits, MaximizedWindowPastTheWorkAreaIsMovedBackInsideBeforeTheEvent) {
    // Maximized at its corner (100, 470), 800 x 600 reaches 30 past the bottom at 1040.
    auto* Form = Load(LimitedForm(100, 470, 416, 339, Sizes("Max", 800, 600)));
    Form->Show();
    std::vector<TBounds> AtEvent;
    // Set after the show, so the event of the first show is not recorded. The single entry checked
    // below proves that the move back happens before the event and raises no second one.
    Form->OnExit = [&] { AtEvent.push_back(RectOf(Form->Handle())); };
    ShowWindow(Form->Handle(), SW_MAXIMIZE);
    EXPECT_TRUE(IsZoomed(Form->Handle()));
    EXPECT_EQ(RectOf(Form->Handle()), (TBounds{100, 440, 800, 600}));
    EXPECT_EQ(AtEvent, std::vector<TBounds>{(TBounds{100, 440, 800, 600})});
}

TEST_F(SizeLimits, MaximizedCorrectionMeasuresFromTheTaskbarAtTheTopOrLeft) {
    struct {
        const char* Case;
        UINT Edge;
        std::string Props;
        int Left, Top;
        TBounds Maximized;
    } Cases[] = {
        // The work area's bottom edge is 1040 + 40: the window reaching 1070 stays.
        {"top taskbar", ABE_TOP, "", 100, 470, {100, 470, 800, 600}},
        // Placed at x 1444 by the first show, maximized to 2244; the right edge is 1860 + 60.
        {"left taskbar, right edge past", ABE_LEFT, "", 1500, 100, {1120, 100, 800, 600}},
        // Not counted, the taskbar's room is not added back: the bottom edge is 1080.
        {"top taskbar not counted",
         ABE_TOP,
         "ValidTaskbar = False\n",
         100,
         500,
         {100, 480, 800, 600}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // The areas are 1920 x 1040 under the top taskbar and 1860 x 1080 beside the left one. The
        // correction's far edge is the area's size plus the taskbar's room, 1080 and 1920.
        Desktop::Get().SetTaskbar(C.Edge, C.Edge == ABE_TOP ? 40 : 60);
        auto* Form = Load(LimitedForm(C.Left, C.Top, 416, 339, Sizes("Max", 800, 600) + C.Props));
        Form->Show();
        ShowWindow(Form->Handle(), SW_MAXIMIZE);
        EXPECT_EQ(RectOf(Form->Handle()), C.Maximized);
        Free(Form);
        Desktop::Get().Reset();
    }
}

TEST_F(SizeLimits, MinimizingRaisesNoEventAndRestoringRaisesOne) {
    auto* Form = Load(LimitedForm(100, 100, 416, 339, Sizes("Max", 800, 600)));
    Form->Show();
    // The first show has already raised an event, which must not be counted below.
    Form->Exits.clear();
    ShowWindow(Form->Handle(), SW_MINIMIZE);
    EXPECT_TRUE(Form->Exits.empty());
    ShowWindow(Form->Handle(), SW_RESTORE);
    ASSERT_EQ(Form->Exits.size(), 1u);
    EXPECT_EQ(Form->Exits[0].XScale, 1.0);
    EXPECT_EQ(Form->Exits[0].YScale, 1.0);
}

// The check runs on WM_NCPAINT: when the screen differs from the remembered size, the form is
// fitted to the new area and the new size is remembered. On 800 x 600 the 900 x 700 window becomes
// 800 x 560, or 800 x 600 with the taskbar not counted.
TEST_F(SizeLimits, ScreenChangeMovesTheFormOncePerNewScreenSizeOnVersion410) {
    struct {
        const char* Case;
        int32_t Major, Minor;
        std::string Props;
        TBounds After;
    } Cases[] = {
        {"4.10", 4, 10, "", {0, 0, 800, 560}},
        {"4.10, taskbar not counted", 4, 10, "ValidTaskbar = False\n", {0, 0, 800, 600}},
        {"4.0", 4, 0, "", {50, 50, 900, 700}},
        {"window procedure path", 10, 0, "", {50, 50, 900, 700}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        Desktop::Get().SetScreenSize(1024, 768);
        // The version must be set before the load, since the version found then decides between
        // the hook and the window procedure.
        OSMajorVersion = C.Major;
        OSMinorVersion = C.Minor;
        LastScreenWidth = LastScreenHeight = 0;
        // The start size makes the first size change.
        auto* Form = Load(LimitedForm(50, 50, 900, 690, Sizes("", 900, 700) + C.Props));
        Form->Show();
        ASSERT_TRUE(TScalvaneInsight(Form->Scalvane1).IsResized());
        const bool HookPath = C.Major == 4;
        EXPECT_EQ((std::array<int32_t, 2>{LastScreenWidth, LastScreenHeight}),
                  (HookPath ? std::array<int32_t, 2>{1024, 768} : std::array<int32_t, 2>{0, 0}))
            << "the hook path's first show remembers the screen";
        // The first show may have shifted the window: with the taskbar counted, its top is pulled
        // up to 728 - 700 = 28. This puts all cases at the same start.
        MoveWindow(Form->Handle(), 50, 50, 900, 700, TRUE);

        SendMessageW(Form->Handle(), WM_NCPAINT, 1, 0);
        EXPECT_EQ(RectOf(Form->Handle()), (TBounds{50, 50, 900, 700})) << "same screen";

        // The window manager repaints every frame after the change, which runs the check.
        Desktop::Get().SetScreenSize(800, 600);
        EXPECT_EQ(RectOf(Form->Handle()), C.After);

        // This place reaches 1000 x 800, past the new screen, so a second run of the correction
        // would be visible.
        MoveWindow(Form->Handle(), 300, 300, 700, 500, TRUE);
        SendMessageW(Form->Handle(), WM_NCPAINT, 1, 0);
        EXPECT_EQ(RectOf(Form->Handle()), (TBounds{300, 300, 700, 500})) << "only once";
        Free(Form);
        Desktop::Get().Reset();
    }
}

TEST_F(SizeLimits, ScreenChangeWaitsForTheFirstSizeChangeAndSkipsMinimizedForms) {
    OSMajorVersion = 4;
    OSMinorVersion = 10;
    Desktop::Get().SetScreenSize(1024, 768);
    auto* Form = Load(LimitedForm(50, 50, 900, 690, Sizes("", 900, 700)));
    // Asking for Handle creates the window without showing it, so the message arrives before any
    // size change has been handled.
    SendMessageW(Form->Handle(), WM_NCPAINT, 1, 0);
    EXPECT_EQ(RectOf(Form->Handle()), (TBounds{50, 50, 900, 690})) << "not yet resized";
    // Still zero: the check ends before it even remembers the screen, and it is the show below
    // that stores 1024 x 768.
    EXPECT_EQ(LastScreenWidth, 0);
    Form->Show();
    ASSERT_TRUE(TScalvaneInsight(Form->Scalvane1).IsResized());
    ShowWindow(Form->Handle(), SW_MINIMIZE);
    Desktop::Get().SetScreenSize(800, 600);
    SendMessageW(Form->Handle(), WM_NCPAINT, 1, 0);
    EXPECT_EQ(LastScreenWidth, 1024) << "a minimized form checks nothing";
    // Since the minimized form left the old size remembered, the change is not lost: the first
    // frame painted after the restore still finds a difference and fits the form.
    ShowWindow(Form->Handle(), SW_RESTORE);
    EXPECT_EQ(RectOf(Form->Handle()), (TBounds{0, 0, 800, 560})) << "its frame repainted";
    EXPECT_EQ(LastScreenWidth, 800);
}

// The form lies off the top left, so its position is first moved to the area's near corner, such
// as (0, 40) under a top taskbar. The hook path on 4.10 then takes the taskbar's 40 off again. A
// bottom taskbar does not shift that corner, so nothing is taken off.
TEST_F(SizeLimits, HookPathOn410TakesTheTaskbarOffTheMaximizedPosition) {
    struct {
        const char* Case;
        int32_t LoadedOn, Minor;
        UINT Edge;
        std::array<int, 2> MaxPosition;
    } Cases[] = {
        {"4.10, top", 4, 10, ABE_TOP, {0, 0}},
        {"4.0, top", 4, 0, ABE_TOP, {0, 40}},
        {"4.10, left", 4, 10, ABE_LEFT, {0, 0}},
        {"4.0, left", 4, 0, ABE_LEFT, {40, 0}},
        {"4.10, bottom", 4, 10, ABE_BOTTOM, {0, 0}},
        // Messages that come through the window procedure keep the taskbar's room.
        {"4.10 through the window procedure", 10, 10, ABE_TOP, {0, 40}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // LoadedOn is in force only during the load, where it picks the path. The version is then
        // set to 4 for the question itself, so the last case has a form on the window procedure
        // path that meets version 4.10.
        OSMajorVersion = C.LoadedOn;
        Desktop::Get().SetTaskbar(C.Edge, 40);
        auto* Form = Load(LimitedForm(-20, -10, 600, 400, Sizes("Max", 800, 600)));
        OSMajorVersion = 4;
        OSMinorVersion = C.Minor;
        EXPECT_EQ(Pt(AskLimits(Form->Handle()).ptMaxPosition), C.MaxPosition);
        Free(Form);
        Desktop::Get().Reset();
    }
}

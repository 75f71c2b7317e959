// Windows and their geometry: which messages each change sends, in which order,
// before it returns.

#include "WinTest.h"
#include "win/ShellApi.h"

#include <map>
#include <thread>

namespace {

// A sizeable window at (100, 50), 400 x 300: its client area is 384 x 261 at (108, 81).
constexpr RECT Home{100, 50, 500, 350};

// The window comes back hidden and with its creation messages still recorded, so a test that
// compares a later trace clears them first.
HWND CreateHome() {
    HWND W = CreateTestWindow(SizeableStyle, Home);
    EXPECT_TRUE(W);
    return W;
}

// Shown and painted, so that later traces carry only what the test causes.
HWND CreateShownHome() {
    HWND W = CreateHome();
    ShowWindow(W, SW_SHOWNORMAL);
    UpdateWindow(W);
    Desktop::Get().ClearMessages();
    return W;
}

} // namespace

TEST_F(TWinTest, CreationSendsSizeAndMoveOnlyToPopUpAndChildWindows) {
    // An overlapped window hears of its size and place at its first show.
    HWND W = CreateHome();
    EXPECT_EQ(Trace(W), "GETMINMAXINFO CREATE");
    EXPECT_EQ(WindowRect(W), Home);
    // The sizeable frame takes 8 at the left, right and bottom and 31 at the top: 400 - 16 = 384
    // and 300 - 39 = 261.
    EXPECT_EQ(ClientRect(W), (RECT{0, 0, 384, 261}));
    EXPECT_FALSE(IsWindowVisible(W));
    EXPECT_EQ(Desktop::Get().WndProcInstalledBy(W), "RegisterClassW");
    EXPECT_EQ(GetWindowThreadProcessId(W, nullptr), GetCurrentThreadId());

    // A pop-up without a thick frame is not asked for limits; WS_VISIBLE shows it.
    HWND P = CreateTestWindow(WS_POPUP | WS_VISIBLE, {10, 20, 110, 70});
    // SIZE gives the kind of WM_SIZE (0 restored, 1 minimized, 2 maximized) and the client width
    // and height; MOVE gives the client area's top left corner. This pop-up has no frame, so both
    // equal the window's own rectangle: 110 - 10 = 100 wide, 70 - 20 = 50 high.
    EXPECT_EQ(Trace(P), "CREATE SIZE(0,100x50) MOVE(10,20) SHOWWINDOW(1)");
    EXPECT_TRUE(IsWindowVisible(P));
}

TEST_F(TWinTest, CreationRefusedInCreateDestroysTheWindow) {
    OnMessage() = [](HWND, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // An answer of -1 to WM_CREATE refuses the window, which already exists by then and so is
        // still sent DESTROY and NCDESTROY.
        if (Msg == WM_CREATE) return -1;
        return std::nullopt;
    };
    EXPECT_EQ(CreateTestWindow(SizeableStyle, Home), nullptr);
    // The caller gets no handle to ask about, so the trace is taken from the messages of the whole
    // desktop.
    EXPECT_EQ(Trace(Desktop::Get().Messages()), "GETMINMAXINFO CREATE DESTROY NCDESTROY");
    EXPECT_EQ(Desktop::Get().WindowCount(), 0);
}

TEST_F(TWinTest, FrameKindAndClientAreaFollowTheStyles) {
    struct TCase {
        DWORD Style, ExStyle;
        TFrameKind Kind;
        TFrameMetrics Frame;
    };
    // A tool window's caption is 4 lower than that of the matching ordinary frame: 22 against 26
    // when fixed, 27 against 31 when sizeable.
    const TCase Cases[] = {
        {WS_OVERLAPPEDWINDOW, 0, TFrameKind::Sizeable, {8, 31, 8, 8}},
        {WS_CAPTION | WS_BORDER | WS_SYSMENU, 0, TFrameKind::Single, {3, 26, 3, 3}},
        {WS_POPUP | WS_CAPTION | WS_SYSMENU,
         WS_EX_DLGMODALFRAME,
         TFrameKind::Dialog,
         {3, 26, 3, 3}},
        {WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW, TFrameKind::ToolWindow, {3, 22, 3, 3}},
        {WS_CAPTION | WS_THICKFRAME, WS_EX_TOOLWINDOW, TFrameKind::SizeToolWin, {8, 27, 8, 8}},
        {WS_POPUP, 0, TFrameKind::None, {0, 0, 0, 0}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(static_cast<int>(C.Kind));
        EXPECT_EQ(Desktop::FrameKindForStyles(C.Style, C.ExStyle), C.Kind);
        EXPECT_EQ(Desktop::Get().FrameMetricsForStyles(C.Style, C.ExStyle), C.Frame);
        HWND W = CreateTestWindow(C.Style, {0, 0, 300, 200}, C.ExStyle);
        EXPECT_EQ(Desktop::Get().FrameKindOf(W), C.Kind);
        RECT Client = ClientRect(W);
        // For the sizeable frame this is 300 - 8 - 8 = 284 by 200 - 31 - 8 = 161.
        EXPECT_EQ(Client, (RECT{0, 0, 300 - C.Frame.Left - C.Frame.Right,
                                200 - C.Frame.Top - C.Frame.Bottom}));
        // The client size turns back into the window size.
        ASSERT_TRUE(AdjustWindowRectEx(&Client, C.Style, FALSE, C.ExStyle));
        // Grown from a client area at (0, 0), the rectangle starts at negative coordinates, for
        // the sizeable frame at (-8, -31), so widths and heights are compared rather than corners.
        EXPECT_EQ(Client.right - Client.left, 300);
        EXPECT_EQ(Client.bottom - Client.top, 200);
    }
    Desktop::Get().SetFrameMetrics(TFrameKind::Single, {4, 30, 4, 4});
    HWND W = CreateTestWindow(WS_CAPTION, {0, 0, 300, 200});
    // The new metrics count for a window created after the change: 300 - 4 - 4 = 292 and 200 - 30
    // - 4 = 166.
    EXPECT_EQ(ClientRect(W), (RECT{0, 0, 292, 166}));
}

TEST_F(TWinTest, MoveSendsMoveOnlyForANewPlaceAndSizeOnlyForANewSize) {
    struct TCase {
        const char* Name;
        std::function<BOOL(HWND)> Change;
        RECT After;
        const char* Expected;
    };
    // MoveWindow asks for the limits even when nothing changes, while SWP_NOSIZE leaves the
    // question out. MOVE carries the client corner, so a window put at (120, 60) reports (128,
    // 91), and SIZE the client size, so 420 x 310 becomes 404 x 271. When both change, MOVE comes
    // first.
    const TCase Cases[] = {
        {"place",
         [](HWND W) { return MoveWindow(W, 120, 60, 400, 300, TRUE); },
         {120, 60, 520, 360},
         "GETMINMAXINFO MOVE(128,91)"},
        {"size",
         [](HWND W) { return MoveWindow(W, 100, 50, 420, 310, TRUE); },
         {100, 50, 520, 360},
         "GETMINMAXINFO SIZE(0,404x271)"},
        {"both",
         [](HWND W) { return MoveWindow(W, 0, 0, 200, 100, TRUE); },
         {0, 0, 200, 100},
         "GETMINMAXINFO MOVE(8,31) SIZE(0,184x61)"},
        {"neither", [](HWND W) { return MoveWindow(W, 100, 50, 400, 300, TRUE); }, Home,
         "GETMINMAXINFO"},
        {"no size",
         [](HWND W) { return SetWindowPos(W, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER); },
         {10, 10, 410, 310},
         "MOVE(18,41)"},
        {"no move",
         [](HWND W) { return SetWindowPos(W, nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER); },
         {100, 50, 600, 450},
         "GETMINMAXINFO SIZE(0,484x361)"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A new window for each case, so that every change starts from Home and not from where the
        // case before left off.
        HWND W = CreateHome();
        Desktop::Get().ClearMessages();
        EXPECT_TRUE(C.Change(W));
        EXPECT_EQ(Trace(W), C.Expected);
        EXPECT_EQ(WindowRect(W), C.After);
    }
}

TEST_F(TWinTest, SizeAndMoveComeFromTheDefaultHandlingOfWindowPosChanged) {
    HWND W = CreateShownHome();
    OnMessage() = [](HWND, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Answered here, the message does not reach the default handling, which is what sends
        // WM_MOVE and WM_SIZE.
        if (Msg == WM_WINDOWPOSCHANGED) return 0;
        return std::nullopt;
    };
    MoveWindow(W, 0, 0, 200, 100, TRUE);
    ShowWindow(W, SW_MAXIMIZE);
    // One question for the limits comes from MoveWindow and two from the maximize. The window has
    // changed all the same, as IsZoomed shows; just the news of it is missing.
    EXPECT_EQ(Trace(W), "GETMINMAXINFO GETMINMAXINFO GETMINMAXINFO")
        << "swallowed, it sends neither";
    EXPECT_TRUE(IsZoomed(W));
    OnMessage() = nullptr;
    Desktop::Get().ClearMessages();
    // Passed on, what each change sends follows the message that announces it.
    ShowWindow(W, SW_RESTORE);
    // With true as its second argument the trace also carries the position, activation and frame
    // paint messages that it otherwise leaves out. The window returns to the 200 x 100 set while
    // the messages were swallowed: the corner is at (8, 31) and the client area is 200 - 16 = 184
    // by 100 - 39 = 61.
    EXPECT_EQ(Trace(W, true), "POSCHANGING GETMINMAXINFO NCPAINT POSCHANGED MOVE(8,31) "
                              "SIZE(0,184x61)");
}

TEST_F(TWinTest, SizeableAndOverlappedWindowsAreHeldToTheTrackingSizes) {
    // The first two arguments of SetLimits are the smallest and largest tracking size; the tests
    // of maximizing pass the maximized size and position as third and fourth. It is installed
    // before the window is created, because the limits are asked for at creation too.
    OnMessage() = SetLimits(POINT{300, 200}, POINT{800, 600});
    HWND W = CreateTestWindow(SizeableStyle, {0, 0, 100, 100});
    EXPECT_EQ(WindowRect(W), (RECT{0, 0, 300, 200})) << "held already when created";
    MoveWindow(W, 0, 0, 1000, 1000, TRUE);
    EXPECT_EQ(WindowRect(W), (RECT{0, 0, 800, 600}));
    MoveWindow(W, 0, 0, 100, 100, TRUE);
    EXPECT_EQ(WindowRect(W), (RECT{0, 0, 300, 200}));

    // An overlapped window without a thick frame is held all the same; a pop-up
    // without one is not even asked.
    HWND Single = CreateTestWindow(WS_CAPTION, {0, 0, 100, 100});
    EXPECT_EQ(WindowRect(Single), (RECT{0, 0, 300, 200}));
    Desktop::Get().ClearMessages();
    MoveWindow(Single, 0, 0, 1000, 1000, TRUE);
    // Held to 800 x 600, less a fixed frame of 3 + 3 across and 26 + 3 down, the client area is
    // 794 x 571.
    EXPECT_EQ(Trace(Single), "GETMINMAXINFO SIZE(0,794x571)");
    EXPECT_EQ(WindowRect(Single), (RECT{0, 0, 800, 600}));
    HWND PopUp = CreateTestWindow(WS_POPUP | WS_CAPTION, {0, 0, 100, 100});
    Desktop::Get().ClearMessages();
    MoveWindow(PopUp, 0, 0, 1000, 1000, TRUE);
    // The pop-up has the same frame but no limits: 1000 - 6 = 994 and 1000 - 29 = 971.
    EXPECT_EQ(Trace(PopUp), "SIZE(0,994x971)");
    EXPECT_EQ(WindowRect(PopUp), (RECT{0, 0, 1000, 1000}));

    // Without a procedure's limits the window manager's own hold.
    OnMessage() = nullptr;
    MoveWindow(W, 0, 0, 10, 10, TRUE);
    // The height of 39 is just the frame's own 31 + 8, which leaves no client height.
    EXPECT_EQ(WindowRect(W), (RECT{0, 0, 136, 39}));
    MoveWindow(W, 0, 0, 5000, 5000, TRUE);
    // The largest size is the 1920 x 1080 screen grown by 8 on each side.
    EXPECT_EQ(WindowRect(W), (RECT{0, 0, 1936, 1096}));
}

TEST_F(TWinTest, ChildWindowsArePlacedInTheirParentsClientArea) {
    HWND Parent = CreateHome();
    HWND Child = CreateTestWindow(WS_CHILD | WS_VISIBLE, {10, 20, 110, 70}, 0, Parent);
    // A child's MOVE is in its parent's client coordinates, while WindowRect below is in screen
    // coordinates: the parent's client area starts at (108, 81), so the child stands at (108 + 10,
    // 81 + 20).
    EXPECT_EQ(Trace(Child), "CREATE SIZE(0,100x50) MOVE(10,20) SHOWWINDOW(1)");
    EXPECT_EQ(GetParent(Child), Parent);
    EXPECT_EQ(WindowRect(Child), (RECT{118, 101, 218, 151}));
    POINT P{0, 0};
    ClientToScreen(Child, &P);
    EXPECT_EQ(P, (POINT{118, 101}));
    ScreenToClient(Parent, &P);
    EXPECT_EQ(P, (POINT{10, 20}));

    Desktop::Get().ClearMessages();
    MoveWindow(Child, 30, 40, 100, 50, TRUE);
    // The size stays 100 x 50, so no SIZE follows, and a child without a thick frame is not asked
    // for limits.
    EXPECT_EQ(Trace(Child), "MOVE(30,40)");
    // Moving the parent carries the child along without telling it.
    MoveWindow(Parent, 200, 50, 400, 300, TRUE);
    // The parent's client corner is now (208, 81), and the child keeps its offset of (30, 40) from
    // it.
    EXPECT_EQ(WindowRect(Child), (RECT{238, 121, 338, 171}));
    // The messages were not cleared in between: this is still the one MOVE from the child's own
    // change.
    EXPECT_EQ(Trace(Child), "MOVE(30,40)");
}

TEST_F(TWinTest, ShowWindowSendsShowWindowOnlyWhenVisibilityChanges) {
    HWND W = CreateHome();
    Desktop::Get().ClearMessages();
    // ShowWindow returns whether the window was visible before, not whether the call succeeded.
    EXPECT_FALSE(ShowWindow(W, SW_SHOWNORMAL)) << "it was hidden";
    EXPECT_EQ(Trace(W), "SHOWWINDOW(1) SIZE(0,384x261) MOVE(108,81)");
    EXPECT_TRUE(IsWindowVisible(W));
    EXPECT_TRUE(GetWindowLongPtrW(W, GWL_STYLE) & WS_VISIBLE);

    Desktop::Get().ClearMessages();
    EXPECT_TRUE(ShowWindow(W, SW_SHOW));
    // Nothing is sent, as the window was visible already.
    EXPECT_EQ(Trace(W), "");
    EXPECT_TRUE(ShowWindow(W, SW_HIDE));
    EXPECT_EQ(Trace(W), "SHOWWINDOW(0)");
    EXPECT_FALSE(IsWindowVisible(W));
}

TEST_F(TWinTest, MaximizePlacesTheWindowByItsLimitsAndRestoreReturns) {
    HWND W = CreateShownHome();
    EXPECT_TRUE(ShowWindow(W, SW_MAXIMIZE));
    // The work area 1920 x 1040 grown by the sizeable frame's borders; the move asks
    // for the tracking sizes again.
    EXPECT_EQ(Trace(W), "GETMINMAXINFO GETMINMAXINFO MOVE(0,23) SIZE(2,1920x1017)");
    EXPECT_TRUE(IsZoomed(W));
    // The size is 1920 + 16 by 1040 + 16 and the corner is (-8, -8), which puts the borders just
    // outside the work area. Less the frame, the client area is 1920 x 1017 at (0, 23).
    EXPECT_EQ(WindowRect(W), (RECT{-8, -8, 1928, 1048}));
    EXPECT_EQ(Desktop::Get().RestoreRect(W), Home);

    // A maximized window moved by a program stays maximized.
    Desktop::Get().ClearMessages();
    SetWindowPos(W, nullptr, 0, 0, 1936, 1000, SWP_NOMOVE | SWP_NOZORDER);
    // The kind stays 2, for maximized, and the client area is 1936 - 16 = 1920 by 1000 - 39 = 961.
    EXPECT_EQ(Trace(W), "GETMINMAXINFO SIZE(2,1920x961)");
    EXPECT_TRUE(IsZoomed(W));

    Desktop::Get().ClearMessages();
    EXPECT_TRUE(ShowWindow(W, SW_RESTORE));
    EXPECT_EQ(Trace(W), "GETMINMAXINFO MOVE(108,81) SIZE(0,384x261)");
    EXPECT_FALSE(IsZoomed(W));
    // The size set while maximized did not touch the stored restore rectangle, so the window
    // returns to Home.
    EXPECT_EQ(WindowRect(W), Home);
}

TEST_F(TWinTest, MaximizeOfAHiddenWindowShowsItAtTheProceduresLimits) {
    // The tracking sizes are left as proposed; just the maximized size of 800 x 600 and the
    // position (100, 40) are set.
    OnMessage() = SetLimits({}, {}, POINT{800, 600}, POINT{100, 40});
    HWND W = CreateHome();
    Desktop::Get().ClearMessages();
    EXPECT_FALSE(ShowWindow(W, SW_SHOWMAXIMIZED));
    // Its first show ends with the size and place of the maximized window once more.
    EXPECT_EQ(Trace(W), "GETMINMAXINFO SHOWWINDOW(1) GETMINMAXINFO MOVE(108,71) SIZE(2,784x561) "
                        "SIZE(2,784x561) MOVE(108,71)");
    EXPECT_EQ(WindowRect(W), (RECT{100, 40, 900, 640}));
    EXPECT_TRUE(IsWindowVisible(W));
}

TEST_F(TWinTest, MinimizeParksTheWindowAndRestoreReturnsToTheStateBefore) {
    HWND W = CreateShownHome();
    ShowWindow(W, SW_MINIMIZE);
    // Parked at (-32000, -32000), the window still reports a client corner inside its frame:
    // -32000 + 8 and -32000 + 31. The client area is empty, and no limits are asked for.
    EXPECT_EQ(Trace(W), "MOVE(-31992,-31969) SIZE(1,0x0)");
    EXPECT_TRUE(IsIconic(W));
    EXPECT_EQ(WindowRect(W), (RECT{-32000, -32000, -31840, -31972}));
    EXPECT_EQ(ClientRect(W), (RECT{0, 0, 0, 0}));
    // The parked place must not overwrite the rectangle that the restore goes back to.
    EXPECT_EQ(Desktop::Get().RestoreRect(W), Home);

    Desktop::Get().ClearMessages();
    ShowWindow(W, SW_RESTORE);
    EXPECT_EQ(Trace(W), "GETMINMAXINFO MOVE(108,81) SIZE(0,384x261)");
    EXPECT_FALSE(IsIconic(W));

    // Minimized from maximized, it restores to maximized, and then to normal.
    ShowWindow(W, SW_MAXIMIZE);
    ShowWindow(W, SW_MINIMIZE);
    // A minimized window does not count as zoomed, though it remembers that it was; the restore
    // below depends on that memory.
    EXPECT_FALSE(IsZoomed(W));
    Desktop::Get().ClearMessages();
    ShowWindow(W, SW_RESTORE);
    EXPECT_EQ(Trace(W), "GETMINMAXINFO GETMINMAXINFO MOVE(0,23) SIZE(2,1920x1017)");
    EXPECT_TRUE(IsZoomed(W));
    // The second restore starts from the maximized state and so goes on to the normal place.
    ShowWindow(W, SW_RESTORE);
    EXPECT_EQ(WindowRect(W), Home);

    // SW_SHOWNORMAL always goes back to normal.
    ShowWindow(W, SW_MAXIMIZE);
    ShowWindow(W, SW_MINIMIZE);
    ShowWindow(W, SW_SHOWNORMAL);
    EXPECT_FALSE(IsZoomed(W));
    EXPECT_EQ(WindowRect(W), Home);
}

TEST_F(TWinTest, DragSendsSizingAndMovesTheWindowAtEachStep) {
    HWND W = CreateHome();
    Desktop::Get().ClearMessages();
    ASSERT_TRUE(Desktop::Get().Drag(W, WMSZ_BOTTOMRIGHT, {{10, 5}, {30, 20}}));
    // Both offsets count from the start of the drag. The client area of 384 x 261 becomes 394 x
    // 266 after (10, 5) and 414 x 281 after (30, 20), not 424 x 286 as it would if the steps added
    // up. The new size is applied after each SIZING, all between one ENTERSIZEMOVE and one
    // EXITSIZEMOVE.
    EXPECT_EQ(Trace(W), "GETMINMAXINFO ENTERSIZEMOVE "
                        "SIZING(8) GETMINMAXINFO SIZE(0,394x266) "
                        "SIZING(8) GETMINMAXINFO SIZE(0,414x281) EXITSIZEMOVE");
    EXPECT_EQ(WindowRect(W), (RECT{100, 50, 530, 370}));

    // The left edge moves the window's place; a vertical offset does not count.
    Desktop::Get().ClearMessages();
    ASSERT_TRUE(Desktop::Get().Drag(W, WMSZ_LEFT, {{-50, 7}}));
    // The left edge goes from 100 to 50 and the right one stays at 530, so the corner moves to 50
    // + 8 = 58 and the client width is 480 - 16 = 464. The 7 is dropped: the height stays 281.
    EXPECT_EQ(Trace(W), "GETMINMAXINFO ENTERSIZEMOVE SIZING(1) GETMINMAXINFO MOVE(58,81) "
                        "SIZE(0,464x281) EXITSIZEMOVE");
    EXPECT_EQ(WindowRect(W), (RECT{50, 50, 530, 370}));
}

TEST_F(TWinTest, DragAppliesTheSizingRectangleAsTheProcedureLeftIt) {
    std::vector<RECT> Proposed;
    OnMessage() = [&](HWND, UINT Msg, WPARAM, LPARAM LParam) -> std::optional<LRESULT> {
        if (Msg != WM_SIZING) return std::nullopt;
        auto* R = reinterpret_cast<RECT*>(LParam);
        // Recorded before the handler changes it, so that the proposal and the result can be told
        // apart.
        Proposed.push_back(*R);
        // LParam points to the drag's own rectangle, and what is written here becomes the window's
        // size: 600 wide as proposed, cut to 420, so the right edge ends at 520 instead of 700.
        if (R->right - R->left > 420) R->right = R->left + 420;
        return TRUE;
    };
    HWND W = CreateHome();
    ASSERT_TRUE(Desktop::Get().Drag(W, WMSZ_RIGHT, {{200, 0}}));
    ASSERT_EQ(Proposed.size(), 1u);
    EXPECT_EQ(Proposed[0], (RECT{100, 50, 700, 350}));
    EXPECT_EQ(WindowRect(W), (RECT{100, 50, 520, 350}));
}

TEST_F(TWinTest, DragHoldsTheFixedEdgesAndTheTrackingSizes) {
    std::vector<RECT> Proposed;
    TMessageHandler Limits = SetLimits(POINT{300, 200}, POINT{600, 500});
    OnMessage() = [&](HWND W, UINT Msg, WPARAM WParam, LPARAM LParam) -> std::optional<LRESULT> {
        if (Msg == WM_SIZING) Proposed.push_back(*reinterpret_cast<RECT*>(LParam));
        // The recorded message is passed on to the limits, which answer WM_GETMINMAXINFO; without
        // this call the window manager's own sizes would hold.
        return Limits(W, Msg, WParam, LParam);
    };
    HWND W = CreateHome();
    ASSERT_TRUE(Desktop::Get().Drag(W, WMSZ_TOPLEFT, {{150, 150}, {-500, -500}}));
    ASSERT_EQ(Proposed.size(), 2u);
    // An offset of (150, 150) would leave 250 x 150. Held to 300 x 200 with the bottom right
    // corner fixed at (500, 350), the top left corner stops at (200, 150). The limits already hold
    // in the rectangle that SIZING proposes.
    EXPECT_EQ(Proposed[0], (RECT{200, 150, 500, 350})) << "at the smallest size";
    // An offset of (-500, -500) would give 900 x 800; held to 600 x 500, the corner is 500 - 600 =
    // -100 and 350 - 500 = -150.
    EXPECT_EQ(Proposed[1], (RECT{-100, -150, 500, 350})) << "at the largest size";
    EXPECT_EQ(WindowRect(W), Proposed[1]);
}

TEST_F(TWinTest, DragOfAWindowTheUserCannotSizeDoesNothing) {
    HWND Min = CreateHome();
    ShowWindow(Min, SW_MINIMIZE);
    HWND Max = CreateHome();
    ShowWindow(Max, SW_MAXIMIZE);
    HWND Fixed = CreateTestWindow(WS_CAPTION, Home);
    HWND Normal = CreateHome();
    Desktop::Get().ClearMessages();
    EXPECT_FALSE(Desktop::Get().Drag(Min, WMSZ_RIGHT, {{10, 0}}));
    EXPECT_FALSE(Desktop::Get().Drag(Max, WMSZ_RIGHT, {{10, 0}}));
    EXPECT_FALSE(Desktop::Get().Drag(Fixed, WMSZ_RIGHT, {{10, 0}}));
    // The edges and corners are numbered 1 to 8, so 9 names none of them.
    EXPECT_FALSE(Desktop::Get().Drag(Normal, 9, {{10, 0}}));
    // A refused drag sends nothing, not even ENTERSIZEMOVE or a question for the limits.
    EXPECT_TRUE(Desktop::Get().Messages().empty());
}

TEST_F(TWinTest, ADragWhoseStepsArriveOneAtATimeIsOneSizeMove) {
    TMessageHandler Limits = SetLimits(POINT{300, 200}, POINT{600, 500});
    OnMessage() = Limits;
    HWND W = CreateHome();
    Desktop::Get().ClearMessages();
    EXPECT_FALSE(Desktop::Get().DragStep(W, {10, 10})) << "no drag begun";
    EXPECT_FALSE(Desktop::Get().EndDrag(W)) << "no drag begun";
    ASSERT_TRUE(Desktop::Get().BeginDrag(W, WMSZ_RIGHT));
    EXPECT_TRUE(Desktop::Get().IsDragging(W));
    EXPECT_FALSE(Desktop::Get().BeginDrag(W, WMSZ_LEFT)) << "one drag at a time";
    // Offsets count from where the drag began, so a step past the largest size does
    // not shift the later ones.
    ASSERT_TRUE(Desktop::Get().DragStep(W, {500, 0}));
    // 400 + 500 is held to the largest width of 600, so the right edge stops at 700.
    EXPECT_EQ(WindowRect(W), (RECT{100, 50, 700, 350}));
    ASSERT_TRUE(Desktop::Get().DragStep(W, {20, 0}));
    // Counted from the starting width, 400 + 20 = 420 puts the edge at 520.
    EXPECT_EQ(WindowRect(W), (RECT{100, 50, 520, 350}));
    ASSERT_TRUE(Desktop::Get().EndDrag(W));
    EXPECT_FALSE(Desktop::Get().IsDragging(W));
    EXPECT_EQ(Trace(W), "GETMINMAXINFO ENTERSIZEMOVE SIZING(2) GETMINMAXINFO SIZE(0,584x261) "
                        "SIZING(2) GETMINMAXINFO SIZE(0,404x261) EXITSIZEMOVE");

    // Maximized in the middle of a drag: the border is gone, and so is the drag.
    ASSERT_TRUE(Desktop::Get().BeginDrag(W, WMSZ_BOTTOM));
    ShowWindow(W, SW_MAXIMIZE);
    Desktop::Get().ClearMessages();
    // The step finds the window no longer sizeable, closes the drag with EXITSIZEMOVE and reports
    // failure; EndDrag then has nothing left to end.
    EXPECT_FALSE(Desktop::Get().DragStep(W, {0, 30}));
    EXPECT_EQ(Trace(W), "EXITSIZEMOVE");
    EXPECT_FALSE(Desktop::Get().IsDragging(W));
    EXPECT_FALSE(Desktop::Get().EndDrag(W));
}

TEST_F(TWinTest, MoveInsideSizeIsDeliveredBeforeTheOuterMoveReturns) {
    std::vector<std::string> Seen;
    OnMessage() = [&](HWND W, UINT Msg, WPARAM, LPARAM LParam) -> std::optional<LRESULT> {
        if (Msg != WM_SIZE) return std::nullopt;
        std::string Width = std::to_string(LOWORD(LParam));
        Seen.push_back("size " + Width);
        // Just the outer width of 484, from 500 - 16, starts another move; the inner one arrives
        // as 284 and so does not start a third.
        if (LOWORD(LParam) == 484) MoveWindow(W, 100, 50, 300, 300, TRUE);
        Seen.push_back("end " + Width);
        return 0;
    };
    HWND W = CreateHome();
    Seen.clear();
    Desktop::Get().ClearMessages();
    MoveWindow(W, 100, 50, 500, 300, TRUE);
    Seen.push_back("returned");
    // The inner SIZE begins and ends before the outer handler goes on, so messages are delivered
    // inside the call and not queued.
    EXPECT_EQ(Seen,
              (std::vector<std::string>{"size 484", "size 284", "end 284", "end 484", "returned"}));
    EXPECT_EQ(Trace(W), "GETMINMAXINFO SIZE(0,484x261) GETMINMAXINFO SIZE(0,284x261)");
    // The inner move is the later one, and the outer move does not put its own size back when it
    // returns.
    EXPECT_EQ(WindowRect(W), (RECT{100, 50, 400, 350}));
}

TEST_F(TWinTest, DestroyTellsParentsFirstThenFreesChildrenFirst) {
    HWND P = CreateHome();
    HWND C1 = CreateTestWindow(WS_CHILD, {0, 0, 50, 50}, 0, P);
    HWND G = CreateTestWindow(WS_CHILD, {0, 0, 10, 10}, 0, C1);
    HWND C2 = CreateTestWindow(WS_CHILD, {0, 0, 50, 50}, 0, P);
    HWND Owned = CreateTestWindow(WS_POPUP, {0, 0, 50, 50}, 0, C1);
    EXPECT_EQ(GetParent(Owned), P) << "owned by the child's top-level window";
    std::map<HWND, std::string> Names{{P, "P"}, {C1, "C1"}, {G, "G"}, {C2, "C2"}, {Owned, "O"}};
    bool ChildrenLiveInParentsDestroy = false, HiddenFirst = false;
    OnMessage() = [&](HWND W, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (Msg == WM_DESTROY && W == P) {
            // Asked while the parent handles WM_DESTROY, the one moment at which the children must
            // still be alive.
            ChildrenLiveInParentsDestroy = IsWindow(C1) && IsWindow(G);
            HiddenFirst = !IsWindowVisible(P);
        }
        return std::nullopt;
    };
    // The parent has to be visible at first, or the check that it is hidden before WM_DESTROY
    // would hold for any order.
    ShowWindow(P, SW_SHOW);
    Desktop::Get().ClearMessages();
    EXPECT_TRUE(DestroyWindow(P));
    std::string Order;
    // The records outlive the windows, and the handles serve as keys to the names after the
    // windows are gone.
    for (const TMessageRecord& M : Desktop::Get().Messages())
        Order += (Order.empty() ? "" : " ") + Names[M.Wnd] + ":" + MessageName(M.Msg);
    // The owned pop-up goes completely before its owner starts. DESTROY then runs from the parent
    // downwards, with siblings in order of creation, and NCDESTROY runs upwards, so that G goes
    // before C1 and P goes last.
    EXPECT_EQ(Order, "O:DESTROY O:NCDESTROY P:DESTROY C1:DESTROY G:DESTROY C2:DESTROY "
                     "G:NCDESTROY C1:NCDESTROY C2:NCDESTROY P:NCDESTROY");
    EXPECT_TRUE(ChildrenLiveInParentsDestroy);
    EXPECT_TRUE(HiddenFirst);
    EXPECT_EQ(Desktop::Get().WindowCount(), 0);
    EXPECT_FALSE(IsWindow(P));
    EXPECT_FALSE(DestroyWindow(P));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(TWinTest, DestroyingOneChildLeavesItsSiblingsToTheParent) {
    HWND P = CreateHome();
    HWND C1 = CreateTestWindow(WS_CHILD, {0, 0, 50, 50}, 0, P);
    HWND C2 = CreateTestWindow(WS_CHILD, {0, 0, 50, 50}, 0, P);
    HWND G = CreateTestWindow(WS_CHILD, {0, 0, 10, 10}, 0, C2);
    HWND C3 = CreateTestWindow(WS_CHILD, {0, 0, 50, 50}, 0, P);
    EXPECT_TRUE(DestroyWindow(C2));
    // G was not destroyed by name; it goes along with its parent C2.
    EXPECT_FALSE(IsWindow(G));
    // C2 and G have no name here: a message to either would appear in the order with an empty name
    // and fail the comparison.
    std::map<HWND, std::string> Names{{P, "P"}, {C1, "C1"}, {C3, "C3"}};
    Desktop::Get().ClearMessages();
    EXPECT_TRUE(DestroyWindow(P));
    std::string Order;
    for (const TMessageRecord& M : Desktop::Get().Messages())
        Order += (Order.empty() ? "" : " ") + Names[M.Wnd] + ":" + MessageName(M.Msg);
    EXPECT_EQ(Order, "P:DESTROY C1:DESTROY C3:DESTROY C1:NCDESTROY C3:NCDESTROY P:NCDESTROY");
    EXPECT_EQ(Desktop::Get().WindowCount(), 0);
}

TEST_F(TWinTest, CloseReachingDefWindowProcDestroysTheWindow) {
    HWND W = CreateHome();
    Desktop::Get().ClearMessages();
    // The message is sent, not posted, so the window is already gone when the call returns.
    SendMessageW(W, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(W));
    EXPECT_EQ(Trace(Desktop::Get().Messages()), "CLOSE DESTROY NCDESTROY");
}

TEST_F(TWinTest, OnlyTheOwningThreadDestroysAWindow) {
    HWND W = CreateHome();
    BOOL Result = TRUE;
    DWORD Error = 0;
    std::thread([&] {
        Result = DestroyWindow(W);
        // The last error belongs to the thread that made the call, so it has to be read here and
        // carried out in a variable. Both results are read after join.
        Error = GetLastError();
    }).join();
    EXPECT_FALSE(Result);
    EXPECT_EQ(Error, ERROR_ACCESS_DENIED);
    EXPECT_TRUE(IsWindow(W));
}

TEST_F(TWinTest, FirstShowOfAnOverlappedWindowEndsWithItsSizeAndMove) {
    // Each trace ends with SIZE and then MOVE, the news held back since creation. A window first
    // shown minimized or maximized has been told of its new place by then, in the order MOVE and
    // SIZE, and so hears both twice.
    struct {
        int Command;
        const char* Trace;
    } Cases[] = {
        {SW_SHOWNORMAL,
         "SHOWWINDOW(1) POSCHANGING NCPAINT POSCHANGED SIZE(0,384x261) MOVE(108,81)"},
        {SW_SHOWMINIMIZED, "SHOWWINDOW(1) POSCHANGING NCPAINT POSCHANGED MOVE(-31992,-31969) "
                           "SIZE(1,0x0) SIZE(1,0x0) MOVE(-31992,-31969)"},
        {SW_SHOWMAXIMIZED,
         "GETMINMAXINFO SHOWWINDOW(1) POSCHANGING GETMINMAXINFO NCPAINT POSCHANGED MOVE(0,23) "
         "SIZE(2,1920x1017) SIZE(2,1920x1017) MOVE(0,23)"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Command);
        HWND W = CreateHome();
        Desktop::Get().ClearMessages();
        ShowWindow(W, C.Command);
        EXPECT_EQ(Trace(W, true), C.Trace);
        // Hidden, moved and shown again, it is told only of the move.
        ShowWindow(W, SW_HIDE);
        ShowWindow(W, SW_RESTORE);
        MoveWindow(W, 150, 60, 400, 300, TRUE);
        Desktop::Get().ClearMessages();
        ShowWindow(W, SW_HIDE);
        ShowWindow(W, SW_SHOW);
        // The closing SIZE and MOVE belong to the first show; hiding and showing again brings
        // neither.
        EXPECT_EQ(Trace(W), "SHOWWINDOW(0) SHOWWINDOW(1)");
        DestroyWindow(W);
    }
    // A pop-up was told at its creation.
    HWND P = CreateTestWindow(WS_POPUP, {10, 20, 110, 70});
    Desktop::Get().ClearMessages();
    ShowWindow(P, SW_SHOW);
    EXPECT_EQ(Trace(P), "SHOWWINDOW(1)");
}

TEST_F(TWinTest, MaximizeFitsAWholeScreenSizeToTheWorkAreaAndKeepsAnyOther) {
    // With the bar of 40 at the top, the proposed size shrinks to 1040 + 16 = 1056 high and starts
    // at -8 + 40 = 32. A size of 1920 x 1040, smaller than the screen, is taken as it is and stays
    // at (-8, -8). One of 2000 x 1200 ends at the largest tracking size, 1936 x 1096. With the bar
    // at the left, the width is 1880 + 16 = 1896, starting at 32.
    struct {
        const char* Case;
        UINT Taskbar;
        std::optional<POINT> MaxSize, MaxTrack;
        RECT Maximized;
    } Cases[] = {
        {"proposed", ABE_TOP, {}, {}, {-8, 32, 1928, 1088}},
        {"larger than the screen", ABE_TOP, POINT{2000, 1200}, {}, {-8, 32, 1928, 1128}},
        {"changed by the procedure", ABE_TOP, POINT{1920, 1040}, {}, {-8, -8, 1912, 1032}},
        {"held to the tracking size",
         ABE_TOP,
         POINT{1936, 1096},
         POINT{1000, 700},
         {-8, 32, 992, 732}},
        // The position moves with the work area's left edge as with its top.
        {"taskbar on the left", ABE_LEFT, {}, {}, {32, -8, 1928, 1088}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        Desktop::Get().SetTaskbar(C.Taskbar, 40);
        MINMAXINFO Proposed{};
        // An empty value leaves what the window manager proposed for that field.
        auto Limits = SetLimits({}, C.MaxTrack, C.MaxSize);
        OnMessage() = [&](HWND W, UINT Msg, WPARAM WParam, LPARAM LParam) {
            // Copied before Limits runs, since Limits writes its own values into the same
            // structure.
            if (Msg == WM_GETMINMAXINFO) Proposed = *reinterpret_cast<MINMAXINFO*>(LParam);
            return Limits(W, Msg, WParam, LParam);
        };
        HWND W = CreateShownHome();
        ShowWindow(W, SW_MAXIMIZE);
        EXPECT_EQ(WindowRect(W), C.Maximized);
        // The window manager proposes the whole screen grown by the frame's borders.
        EXPECT_EQ(Proposed.ptMaxSize, (POINT{1936, 1096}));
        EXPECT_EQ(Proposed.ptMaxPosition, (POINT{-8, -8}));
        // Destroyed inside the loop, while Proposed and Limits, to which the handler refers, are
        // still alive.
        DestroyWindow(W);
    }
}

// Panels besides the taskbar: a work area set as such is what a maximize fits and
// the maximized metrics give, while the taskbar keeps its own rectangle; a maximized
// window's way back can be set, and Reset forgets the area.
TEST_F(TWinTest, AnExactWorkAreaIsWhatAMaximizeFitsAndTheTaskbarStaysItsOwn) {
    Desktop::Get().SetTaskbar(ABE_BOTTOM, 50);
    Desktop::Get().SetWorkArea(RECT{0, 30, 1920, 1030});
    EXPECT_EQ(Desktop::Get().WorkArea(), (RECT{0, 30, 1920, 1030}));
    // The work area is 1030 - 30 = 1000 high, and the maximized height adds a border of 8 above
    // and below.
    EXPECT_EQ(GetSystemMetrics(SM_CYMAXIMIZED), 1000 + 16);
    APPBARDATA Bar{};
    // The structure's size has to be filled in before the call, as the shell interface requires.
    Bar.cbSize = sizeof Bar;
    SHAppBarMessage(ABM_GETTASKBARPOS, &Bar);
    // The bar of 50 stands at the bottom of the screen, from 1080 - 50, whatever the work area
    // says.
    EXPECT_EQ(Bar.rc, (RECT{0, 1030, 1920, 1080}));
    HWND W = CreateShownHome();
    ShowWindow(W, SW_MAXIMIZE);
    // The work area grown by 8 on each side: 30 - 8 = 22 and 1030 + 8 = 1038.
    EXPECT_EQ(WindowRect(W), (RECT{-8, 22, 1928, 1038}));
    // Set while the window is maximized, this replaces the way back to Home that the maximize had
    // stored.
    Desktop::Get().SetRestoreRect(W, RECT{100, 100, 500, 400});
    ShowWindow(W, SW_RESTORE);
    EXPECT_EQ(WindowRect(W), (RECT{100, 100, 500, 400}));
    Desktop::Get().SetRestoreRect(W, RECT{0, 0, 10, 10});
    EXPECT_EQ(WindowRect(W), (RECT{100, 100, 500, 400})) << "a normal window is left alone";
    Desktop::Get().Reset();
    // The default is a bar of 40 at the bottom, which leaves 1080 - 40.
    EXPECT_EQ(Desktop::Get().WorkArea(), (RECT{0, 0, 1920, 1040}));
}

TEST_F(TWinTest, FramesArePaintedWhenShownSizedAndAfterTheScreenChanges) {
    HWND W = CreateShownHome();
    HWND Other = CreateShownHome();
    HWND Hidden = CreateHome();
    // Counts one kind of message for one window, where the rest of its trace does not matter.
    auto Count = [](HWND Wnd, UINT Msg) {
        auto M = Desktop::Get().Messages(Wnd);
        return std::count_if(M.begin(), M.end(), [&](const auto& R) { return R.Msg == Msg; });
    };
    MoveWindow(W, 150, 50, 400, 300, TRUE);
    EXPECT_EQ(Count(W, WM_NCPAINT), 0) << "a move alone leaves the frame";
    MoveWindow(W, 150, 50, 500, 300, TRUE);
    EXPECT_EQ(Count(W, WM_NCPAINT), 1);

    Desktop::Get().ClearMessages();
    // SetActiveWindow returns the window that was active before; showing the two windows had
    // activated neither.
    EXPECT_EQ(SetActiveWindow(W), nullptr);
    SetActiveWindow(Other);
    EXPECT_EQ(GetActiveWindow(), Other);
    // One message for gaining and one for losing the activation, and no NCPAINT with them.
    EXPECT_EQ(Trace(W, true), "NCACTIVATE NCACTIVATE")
        << "the default handling of WM_NCACTIVATE draws the frame itself";

    Desktop::Get().ClearMessages();
    Desktop::Get().SetScreenSize(1024, 768);
    for (HWND Wnd : {W, Other})
        EXPECT_EQ(Trace(Wnd, true), "DISPLAYCHANGE NCPAINT");
    // A hidden window hears of the new screen size but has no frame to paint.
    EXPECT_EQ(Trace(Hidden, true), "DISPLAYCHANGE");
    Desktop::Get().ClearMessages();
    Desktop::Get().SetScreenSize(1024, 768);
    EXPECT_EQ(Trace(W, true), "") << "the same size is no change";
}

// The message queue, painting and the window-update lock.

#include "WinTest.h"

#include <future>
#include <thread>

namespace {

// Tests the message queue, the order and timing of painting, and the single window-update lock.
// The tests post messages or invalidate windows, take messages out with GetMessageW or
// PeekMessageW and hand them to DispatchMessageW, then read the outcome from the MSG, from
// PaintCount and IsInvalid, or from the log through Trace. Taking a message and delivering it are
// separate steps: a WM_PAINT keeps coming back until its window has been painted. Creating windows
// also writes to the log, so ClearMessages comes just before a stretch whose trace is compared.
int HookCalls = 0;
// A hook procedure is a plain function pointer without a context argument, so the count has to
// live in a global. A test zeroes it once its hook is in place.
LRESULT CALLBACK CountingHook(int Code, WPARAM WParam, LPARAM LParam) {
    ++HookCalls;
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

// The window starts hidden unless Style adds WS_VISIBLE, and a hidden window gets no paint.
HWND CreatePopup(DWORD Style = 0, HWND Parent = nullptr) {
    return CreateTestWindow(WS_POPUP | Style, {0, 0, 100, 100}, 0, Parent);
}

} // namespace

TEST_F(TWinTest, GetMessageGivesPostedMessagesThenQuitThenPaint) {
    // A window created visible starts out invalid, so the WM_PAINT expected at the end needs no
    // InvalidateRect.
    HWND W = CreatePopup(WS_VISIBLE);
    std::vector<UINT> Handled;
    OnMessage() = [&](HWND, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        Handled.push_back(Msg);
        return std::nullopt;
    };
    PostMessageW(W, WM_USER + 1, 0, 0);
    PostMessageW(nullptr, WM_USER + 2, 0, 0);
    // The quit is held back until the posted messages are gone, so the message posted on the next
    // line still arrives before it.
    PostQuitMessage(7);
    PostMessageA(W, WM_USER + 3, 0, 0);
    // Empties the log of delivered messages, not the queue: the messages posted above are still
    // waiting.
    Desktop::Get().ClearMessages();

    MSG M;
    ASSERT_EQ(GetMessageW(&M, nullptr, 0, 0), 1);
    EXPECT_EQ(M.hwnd, W);
    EXPECT_EQ(M.message, WM_USER + 1);
    DispatchMessageW(&M);
    ASSERT_EQ(GetMessageW(&M, nullptr, 0, 0), 1);
    EXPECT_EQ(M.hwnd, nullptr) << "a message for the thread";
    EXPECT_EQ(M.message, WM_USER + 2);
    // With a null hwnd there is no window procedure to call, which is why WM_USER + 2 is missing
    // from both Handled and the trace.
    DispatchMessageW(&M);
    ASSERT_EQ(GetMessageW(&M, nullptr, 0, 0), 1);
    EXPECT_EQ(M.message, WM_USER + 3) << "posted messages come before the quit";
    DispatchMessageW(&M);
    // Zero is what ends an ordinary message loop. The quit is used up by this call, so the next
    // one moves on to the paint.
    ASSERT_EQ(GetMessageW(&M, nullptr, 0, 0), 0);
    EXPECT_EQ(M.message, WM_QUIT);
    EXPECT_EQ(M.wParam, 7u);

    ASSERT_EQ(GetMessageW(&M, nullptr, 0, 0), 1);
    EXPECT_EQ(M.hwnd, W);
    EXPECT_EQ(M.message, WM_PAINT);
    EXPECT_TRUE(PeekMessageW(&M, nullptr, 0, 0, PM_NOREMOVE)) << "still invalid until painted";
    DispatchMessageW(&M);
    EXPECT_EQ(Desktop::Get().PaintCount(W), 1);
    EXPECT_FALSE(Desktop::Get().IsInvalid(W));

    // With no wait handler set, an empty queue gives -1 instead of blocking. A loop that tests
    // only for nonzero would take that as a message.
    EXPECT_EQ(GetMessageW(&M, nullptr, 0, 0), -1) << "nothing left and nothing to wait for";
    EXPECT_EQ(Handled, (std::vector<UINT>{WM_USER + 1, WM_USER + 3, WM_PAINT}));
    EXPECT_EQ(Trace(W), "USER+1 USER+3 PAINT");
}

TEST_F(TWinTest, WaitHandlerIsAskedOnlyWhenNothingIsLeftToDeliver) {
    int Waits = 0;
    // The handler's result says whether to look again. The first call posts a message and returns
    // true, so GetMessageW finds it; the second returns false, and GetMessageW gives up with -1.
    Desktop::Get().SetWaitHandler([&] {
        ++Waits;
        if (Waits > 1) return false;
        PostMessageW(nullptr, WM_USER, 0, 0);
        return true;
    });
    MSG M;
    ASSERT_EQ(GetMessageW(&M, nullptr, 0, 0), 1);
    EXPECT_EQ(M.message, WM_USER);
    EXPECT_EQ(Waits, 1);
    // This message is already queued when GetMessageW runs, so the count stays at 1.
    PostMessageW(nullptr, WM_USER + 1, 0, 0);
    ASSERT_EQ(GetMessageW(&M, nullptr, 0, 0), 1);
    EXPECT_EQ(Waits, 1);
    EXPECT_EQ(GetMessageW(&M, nullptr, 0, 0), -1);
    EXPECT_EQ(Waits, 2);
    EXPECT_FALSE(PeekMessageW(&M, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(Waits, 2) << "PeekMessage does not wait";
}

TEST_F(TWinTest, PostedMessagesGoToTheQueueOfTheWindowsThread) {
    HWND Other = nullptr;
    MSG Got{};
    BOOL Found = FALSE;
    // The promises fix the order between the threads: Other is written before Created is set, and
    // the message is posted before Posted is set, so neither thread reads too early.
    std::promise<void> Created, Posted;
    std::thread T([&] {
        Other = CreatePopup();
        Created.set_value();
        Posted.get_future().wait();
        Found = PeekMessageW(&Got, nullptr, 0, 0, PM_REMOVE);
    });
    Created.get_future().wait();
    EXPECT_TRUE(PostMessageW(Other, WM_USER, 5, 0));
    MSG M;
    // The window was made by the other thread, so nothing lands in this thread's queue.
    EXPECT_FALSE(PeekMessageW(&M, nullptr, 0, 0, PM_REMOVE));
    Posted.set_value();
    // Joining first makes Found and Got, which the thread writes, ready to be read here.
    T.join();
    EXPECT_TRUE(Found);
    EXPECT_EQ(Got.hwnd, Other);
    EXPECT_EQ(Got.wParam, 5u);
}

TEST_F(TWinTest, DispatchedMessagesPassNoHook) {
    HWND W = CreatePopup();
    ASSERT_TRUE(SetWindowsHookExW(WH_CALLWNDPROC, &CountingHook, nullptr, GetCurrentThreadId()));
    // Zeroed after the window was created and the hook installed, so that only the two deliveries
    // below are counted.
    HookCalls = 0;
    Desktop::Get().ClearMessages();
    PostMessageW(W, WM_USER, 0, 0);
    MSG M;
    ASSERT_EQ(GetMessageW(&M, nullptr, 0, 0), 1);
    DispatchMessageW(&M);
    EXPECT_EQ(HookCalls, 0);
    // A sent message does pass the WH_CALLWNDPROC hook. Both messages reach the procedure, hence
    // two entries in the trace but a count of 1.
    SendMessageW(W, WM_USER, 0, 0);
    EXPECT_EQ(HookCalls, 1);
    EXPECT_EQ(Trace(W), "USER+0 USER+0");
}

TEST_F(TWinTest, PeekMessageFiltersByWindowAndRange) {
    HWND A = CreatePopup(), B = CreatePopup();
    HWND Child = CreateTestWindow(WS_CHILD, {0, 0, 10, 10}, 0, A);
    PostMessageW(A, WM_USER + 1, 0, 0);
    PostMessageW(B, WM_USER + 2, 0, 0);
    PostMessageW(A, WM_USER + 3, 0, 0);
    PostMessageW(Child, WM_USER + 4, 0, 0);
    MSG M;
    // The message for A is older, but the window filter skips it and leaves it queued.
    ASSERT_TRUE(PeekMessageW(&M, B, 0, 0, PM_REMOVE));
    EXPECT_EQ(M.message, WM_USER + 2);
    // WM_USER + 1 is first in the queue but below the range, so WM_USER + 3 is found. PM_NOREMOVE
    // leaves it there for the loop below to collect.
    ASSERT_TRUE(PeekMessageW(&M, nullptr, WM_USER + 3, WM_USER + 4, PM_NOREMOVE));
    EXPECT_EQ(M.message, WM_USER + 3);
    std::vector<UINT> Rest;
    while (PeekMessageW(&M, A, 0, 0, PM_REMOVE))
        Rest.push_back(M.message);
    EXPECT_EQ(Rest, (std::vector<UINT>{WM_USER + 1, WM_USER + 3, WM_USER + 4})) << "a child's too";
}

TEST_F(TWinTest, LockWindowUpdateAdmitsOneWindowAtATime) {
    HWND A = CreatePopup(), B = CreatePopup();
    EXPECT_TRUE(LockWindowUpdate(A));
    EXPECT_EQ(Desktop::Get().LockedWindow(), A);
    EXPECT_FALSE(LockWindowUpdate(B));
    EXPECT_EQ(GetLastError(), ERROR_SCREEN_ALREADY_LOCKED);
    // The lock is not counted: even its holder cannot take it twice, so one call with nullptr is
    // enough to free it.
    EXPECT_FALSE(LockWindowUpdate(A));
    EXPECT_TRUE(LockWindowUpdate(nullptr));
    EXPECT_EQ(Desktop::Get().LockedWindow(), nullptr);
    EXPECT_TRUE(LockWindowUpdate(B));
    DestroyWindow(B);
    EXPECT_EQ(Desktop::Get().LockedWindow(), nullptr) << "the lock ends with its window";
    EXPECT_TRUE(LockWindowUpdate(A));
}

TEST_F(TWinTest, LockHoldsPaintingUntilItEndsAndThenPaintsOnce) {
    HWND A = CreateTestWindow(SizeableStyle | WS_VISIBLE, {0, 0, 400, 300});
    HWND Child = CreateTestWindow(WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, 0, A);
    // Both windows start invalid. Painting them now gives a known count of 1 to compare against
    // under the lock.
    UpdateWindow(A);
    UpdateWindow(Child);
    ASSERT_EQ(Desktop::Get().PaintCount(A), 1);

    ASSERT_TRUE(LockWindowUpdate(A));
    InvalidateRect(A, nullptr, TRUE);
    MoveWindow(A, 0, 0, 500, 400, TRUE);
    InvalidateRect(Child, nullptr, TRUE);
    // UpdateWindow normally paints at once, but under the lock it does nothing. The invalidations
    // and the growing move gathered here add up to one paint when the lock ends.
    UpdateWindow(A);
    EXPECT_EQ(Desktop::Get().PaintCount(A), 1);
    MSG M;
    EXPECT_FALSE(PeekMessageW(&M, nullptr, 0, 0, PM_NOREMOVE)) << "the child is held too";

    Desktop::Get().ClearMessages();
    // Unlocking paints A inside this call, with no message to dispatch. The child is merely
    // released, and its WM_PAINT has to be fetched like an ordinary one.
    EXPECT_TRUE(LockWindowUpdate(nullptr));
    EXPECT_EQ(Trace(A), "PAINT");
    EXPECT_EQ(Desktop::Get().PaintCount(A), 2);
    ASSERT_TRUE(PeekMessageW(&M, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(M.hwnd, Child);
    DispatchMessageW(&M);

    // A lock during which nothing became invalid ends without painting.
    LockWindowUpdate(A);
    LockWindowUpdate(nullptr);
    EXPECT_EQ(Desktop::Get().PaintCount(A), 2);
}

TEST_F(TWinTest, OnlyVisibleWindowsArePaintedAndGrowingInvalidates) {
    HWND W = CreatePopup();
    InvalidateRect(W, nullptr, TRUE);
    UpdateWindow(W);
    MSG M;
    EXPECT_FALSE(PeekMessageW(&M, nullptr, 0, 0, PM_NOREMOVE)) << "hidden";
    EXPECT_EQ(Desktop::Get().PaintCount(W), 0);
    ShowWindow(W, SW_SHOW);
    UpdateWindow(W);
    EXPECT_EQ(Desktop::Get().PaintCount(W), 1);

    // A repainting move updates at once; shrinking uncovers nothing to paint.
    Desktop::Get().ClearMessages();
    // Growing from 100x100 to 200x200 exposes new area, so TRUE brings a paint within the call.
    // The later shrink to 150x150 exposes none, and the growth to 300x300 is told not to repaint.
    MoveWindow(W, 0, 0, 200, 200, TRUE);
    EXPECT_EQ(Trace(W), "SIZE(0,200x200) PAINT");
    Desktop::Get().ClearMessages();
    MoveWindow(W, 0, 0, 150, 150, TRUE);
    EXPECT_EQ(Trace(W), "SIZE(0,150x150)");
    MoveWindow(W, 0, 0, 300, 300, FALSE);
    EXPECT_FALSE(Desktop::Get().IsInvalid(W)) << "told not to repaint";

    // A class that redraws on every size change is invalidated by shrinking too.
    static const bool Registered = [] {
        // The static initializer runs once per process, so repeating the test does not try to
        // register the same name again, which would fail.
        WNDCLASSW C{};
        C.style = CS_HREDRAW | CS_VREDRAW;
        C.lpfnWndProc = &TestWindowProc;
        C.lpszClassName = u"ScalvaneRedrawWindow";
        return RegisterClassW(&C) != 0;
    }();
    ASSERT_TRUE(Registered);
    HWND R = CreateWindowExW(0, u"ScalvaneRedrawWindow", u"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100,
                             nullptr, nullptr, nullptr, nullptr);
    HWND Child = CreateTestWindow(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, 0, R);
    UpdateWindow(R);
    // FALSE suppresses the redraw even for this class, though the size changes from 100x100 to
    // 90x90.
    MoveWindow(R, 0, 0, 90, 90, FALSE);
    EXPECT_FALSE(Desktop::Get().IsInvalid(R));
    // Without SWP_NOREDRAW the shrink to 80x80 invalidates the window, but leaves it to be painted
    // later.
    SetWindowPos(R, nullptr, 0, 0, 80, 80, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_TRUE(Desktop::Get().IsInvalid(R));
    // Makes R valid again, so that the next check can only be answered by the child's move.
    UpdateWindow(R);
    MoveWindow(Child, 5, 5, 10, 10, TRUE);
    EXPECT_TRUE(Desktop::Get().IsInvalid(R)) << "the parent paints what the child uncovered";
}

TEST_F(TWinTest, PaintsComeForTheWaitingWindowsFirstMadeFirstUnlessHeld) {
    HWND A = CreatePopup(WS_VISIBLE);
    HWND B = CreatePopup(WS_VISIBLE);
    HWND C = CreatePopup(WS_VISIBLE);
    HWND Hidden = CreatePopup();
    for (HWND W : {A, B, C})
        UpdateWindow(W);
    // Invalidated in an order unlike that of creation, so the results show which of the two
    // counts.
    for (HWND W : {Hidden, C, A})
        InvalidateRect(W, nullptr, TRUE);
    // Peeks without removing, since dispatching the WM_PAINT is what makes the window valid.
    // Returns a null window when no paint is waiting.
    auto NextPaint = [] {
        MSG M;
        if (!PeekMessageW(&M, nullptr, 0, 0, PM_NOREMOVE)) return HWND();
        EXPECT_EQ(M.message, static_cast<UINT>(WM_PAINT));
        DispatchMessageW(&M);
        return M.hwnd;
    };
    ASSERT_TRUE(LockWindowUpdate(A));
    EXPECT_EQ(NextPaint(), C) << "A's painting is held";
    LockWindowUpdate(nullptr); // paints A once, at once
    EXPECT_EQ(Desktop::Get().PaintCount(A), 2);
    InvalidateRect(B, nullptr, TRUE);
    InvalidateRect(A, nullptr, TRUE);
    EXPECT_EQ(NextPaint(), A);
    EXPECT_EQ(NextPaint(), B);
    EXPECT_EQ(NextPaint(), HWND()) << "a hidden window waits";
}

TEST_F(TWinTest, PaintsKeepCreationOrderAcrossFarApartHandles) {
    // Creating and destroying 4200 children would fill the log, and this test reads only the
    // paints.
    Desktop::Get().SetMessageLog(false);
    HWND A = CreatePopup(WS_VISIBLE);
    // Thousands of handles given and gone lie between the first window and the others.
    for (int I = 0; I < 4200; ++I)
        DestroyWindow(CreateTestWindow(WS_CHILD, {0, 0, 1, 1}, 0, A));
    HWND B = CreatePopup(WS_VISIBLE);
    HWND C = CreatePopup(WS_VISIBLE);
    for (HWND W : {A, B, C})
        UpdateWindow(W);
    auto NextPaint = [] {
        MSG M;
        if (!PeekMessageW(&M, nullptr, 0, 0, PM_NOREMOVE)) return HWND();
        DispatchMessageW(&M);
        return M.hwnd;
    };
    for (HWND W : {C, B, A})
        InvalidateRect(W, nullptr, TRUE);
    EXPECT_EQ(NextPaint(), A);
    EXPECT_EQ(NextPaint(), B);
    // C has been waiting longer, yet A goes ahead of it: the order comes from creation, not from
    // when a window became invalid.
    InvalidateRect(A, nullptr, TRUE);
    EXPECT_EQ(NextPaint(), A) << "made first, painted first, though painted before";
    EXPECT_EQ(NextPaint(), C);
    EXPECT_EQ(NextPaint(), HWND());
}

TEST_F(TWinTest, WindowsAreToldInCreationOrderAfterOnesBetweenAreDestroyed) {
    HWND A = CreatePopup();
    HWND B = CreatePopup();
    HWND C = CreatePopup();
    DestroyWindow(B);
    // Made after C, though it may take what B left.
    HWND D = CreatePopup();
    HWND E = CreatePopup();
    DestroyWindow(A);
    EXPECT_EQ(Desktop::Get().WindowCount(), 3);
    Desktop::Get().ClearMessages();
    // A new screen size sends WM_DISPLAYCHANGE to the windows, and the log's order shows who was
    // told first.
    Desktop::Get().SetScreenSize(1024, 768);
    std::vector<HWND> Told;
    for (const TMessageRecord& M : Desktop::Get().Messages())
        if (M.Msg == WM_DISPLAYCHANGE) Told.push_back(M.Wnd);
    EXPECT_EQ(Told, (std::vector<HWND>{C, D, E}));
}

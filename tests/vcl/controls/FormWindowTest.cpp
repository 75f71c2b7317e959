/*
 * Checks how a form and its controls keep in step with their windows, against the desktop that the
 * fixture provides and the tests query through Desktop::Get(). Changes go in from both ends:
 * through the form's own setters, and through window calls such as MoveWindow and ShowWindow,
 * whose effects the form must pick up from its messages. A window comes into being when Handle()
 * or Show() first needs it. Closing and painting take effect once queued messages are dispatched,
 * so those tests run or drain the queue themselves.
 */
#include "rtl/Exception.h"
#include "support/DesktopFixture.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/controls/TGraphicControl.h"
#include "vcl/forms/TApplication.h"
#include "vcl/forms/TForm.h"

#include <gtest/gtest.h>

namespace {
// A form that counts its resizes and can be made to fail in one.
struct TProbeForm : TForm {
    explicit TProbeForm(TComponent* AOwner) : TForm(AOwner) {}
    int Resizes = 0;
    bool FailNextResize = false;
    // The count goes up before the throw, so a failed resize is counted too. The flag is cleared
    // first, so one request fails one resize and the next succeeds.
    void Resized(TObject*) {
        ++Resizes;
        if (FailNextResize) {
            FailNextResize = false;
            throw EInvalidOperation(_D("resize failed"));
        }
    }
};

using FormWindow = DesktopFixture;

RECT WindowRect(HWND Wnd) {
    RECT R;
    GetWindowRect(Wnd, &R);
    return R;
}
} // namespace

TEST_F(FormWindow, ClientSizeComesFromTheFrameOfTheBorderStyle) {
    struct {
        TFormBorderStyle Style;
        int ExtraWidth, ExtraHeight;
    } Cases[] = {{bsSizeable, 16, 39},  {bsSingle, 6, 29},       {bsDialog, 6, 29},
                 {bsToolWindow, 6, 25}, {bsSizeToolWin, 16, 35}, {bsNone, 0, 0}};
    for (const auto& C : Cases) {
        TForm F(nullptr);
        // The outer size must follow from this style's frame: for bsSizeable, 311 + 16 = 327 wide
        // and 381 + 39 = 420 high.
        F.SetBorderStyle(C.Style);
        F.SetClientWidth(311);
        F.SetClientHeight(381);
        EXPECT_EQ(F.Width(), 311 + C.ExtraWidth) << C.Style;
        EXPECT_EQ(F.Height(), 381 + C.ExtraHeight) << C.Style;
        EXPECT_EQ(F.ClientWidth(), 311);
    }
}

TEST_F(FormWindow, HandleCreatesTheWindowFromTheFormsBoundsOnFirstUse) {
    TForm F(nullptr);
    F.SetBounds(10, 20, 300, 200);
    // Setting bounds alone must not create the window; HandleAllocated asks without creating one,
    // whereas Handle() creates it.
    EXPECT_FALSE(F.HandleAllocated());
    HWND Wnd = F.Handle();
    ASSERT_TRUE(IsWindow(Wnd));
    EXPECT_EQ(F.Handle(), Wnd);
    RECT R = WindowRect(Wnd);
    EXPECT_EQ(R.left, 10);
    EXPECT_EQ(R.bottom, 220);
    RECT C;
    GetClientRect(Wnd, &C);
    EXPECT_EQ(C.right, F.ClientWidth());
    // A windowed child gets a child window at its place in the parent's client area.
    auto* Child = new TWinControl(&F);
    Child->SetParent(&F);
    Child->SetBounds(5, 6, 50, 40);
    HWND ChildWnd = Child->Handle();
    EXPECT_EQ(GetParent(ChildWnd), Wnd);
    // Mapping both client origins to the screen cancels out the form's own position and frame,
    // leaving the child's offset within the client area.
    POINT P{0, 0};
    ClientToScreen(ChildWnd, &P);
    POINT Q{0, 0};
    ClientToScreen(Wnd, &Q);
    EXPECT_EQ(P.x - Q.x, 5);
}

TEST_F(FormWindow, ScreenCenterPlacesTheFormBeforeItsFirstShowing) {
    TForm F(nullptr);
    F.SetPosition(poScreenCenter);
    F.SetClientWidth(311);
    F.SetClientHeight(381);
    F.Show();
    RECT R = WindowRect(F.Handle());
    // The outer size is centred, not the client size: 311 + 16 = 327 gives a left of 796, and 381
    // + 39 = 420 gives a top of 330.
    EXPECT_EQ(R.left, (1920 - 327) / 2);
    EXPECT_EQ(R.top, (1080 - 420) / 2);
    EXPECT_TRUE(IsWindowVisible(F.Handle()));
    // Moved by the user and shown again, it stays where it was put.
    MoveWindow(F.Handle(), 5, 5, 327, 420, TRUE);
    F.Hide();
    F.Show();
    EXPECT_EQ(WindowRect(F.Handle()).left, 5);
    EXPECT_EQ(F.Left(), 5) << "the form follows its window";
}

TEST_F(FormWindow, SizeMessagesRaiseOnResizeAndFollowTheWindowState) {
    TProbeForm F(nullptr);
    F.SetOnResize(TNotifyEvent(
        TMethod{reinterpret_cast<TCodePtr>(&TMethodThunk<&TProbeForm::Resized>::Call), &F}));
    F.Show();
    // Taken after Show, so that resizes raised by the showing itself don't count.
    int Before = F.Resizes;
    MoveWindow(F.Handle(), 0, 0, 500, 400, TRUE);
    EXPECT_EQ(F.Resizes, Before + 1);
    EXPECT_EQ(F.Width(), 500);
    F.SetWindowState(wsMaximized);
    EXPECT_TRUE(IsZoomed(F.Handle()));
    int MaximizedWidth = F.Width();
    // Called on the window directly, so the form can learn its new state only from the window's
    // messages.
    ShowWindow(F.Handle(), SW_MINIMIZE);
    EXPECT_EQ(F.WindowState(), wsMinimized);
    EXPECT_EQ(F.Width(), MaximizedWidth) << "a minimized form keeps the bounds it returns to";
    ShowWindow(F.Handle(), SW_RESTORE);
    EXPECT_EQ(F.WindowState(), wsMaximized)
        << "restoring a minimized maximized window maximizes it again";
}

TEST_F(FormWindow, AnExceptionInAMessageReachesTheApplicationAndTheFormGoesOn) {
    TProbeForm F(nullptr);
    F.SetOnResize(TNotifyEvent(
        TMethod{reinterpret_cast<TCodePtr>(&TMethodThunk<&TProbeForm::Resized>::Call), &F}));
    F.Show();
    std::string Seen;
    Application->SetOnException([&](const std::exception& E) { Seen = E.what(); });
    F.FailNextResize = true;
    // MoveWindow still succeeds: the exception is caught while the message is handled and does not
    // unwind through the window call.
    EXPECT_TRUE(MoveWindow(F.Handle(), 0, 0, 400, 300, TRUE));
    EXPECT_EQ(Seen, "resize failed");
    MoveWindow(F.Handle(), 0, 0, 420, 300, TRUE);
    EXPECT_EQ(F.Width(), 420);
    // The handler refers to the local Seen, so it must be removed before the test returns.
    Application->SetOnException(nullptr);
}

TEST_F(FormWindow, ClosingTheMainFormEndsTheMessageLoop) {
    Application->Initialize();
    TForm* Main = nullptr;
    Application->CreateForm(Main);
    ASSERT_EQ(Application->MainForm(), Main);
    Main->Show();
    // Posted rather than sent, so that it waits in the queue until Run takes it out; Run returns
    // only because this close ends the loop.
    PostMessageW(Main->Handle(), WM_CLOSE, 0, 0);
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    delete Main;
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(FormWindow, DestroyingAFormDestroysItsWindowAndChildWindows) {
    auto* F = new TForm(nullptr);
    auto* Child = new TWinControl(F);
    Child->SetParent(F);
    HWND Wnd = F->Handle();
    HWND ChildWnd = Child->Handle();
    // The child is owned by the form and goes with it, so both handles were saved beforehand.
    delete F;
    EXPECT_FALSE(IsWindow(Wnd));
    EXPECT_FALSE(IsWindow(ChildWnd));
    EXPECT_EQ(Desktop::Get().WindowCount(), 0);
}

TEST_F(FormWindow, MovingAWindowedControlLeavesItsPaintingToTheMessageLoop) {
    TForm F(nullptr);
    auto* Child = new TWinControl(&F);
    Child->SetParent(&F);
    Child->SetBounds(10, 10, 50, 20);
    F.Show();
    const HWND ChildWnd = Child->Handle();
    // Paints left over from the showing are worked off first, so that the count below is a settled
    // baseline.
    MSG M;
    while (PeekMessageW(&M, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&M);
    const int Painted = Desktop::Get().PaintCount(ChildWnd);
    Child->SetBounds(20, 30, 80, 40);
    EXPECT_EQ(Desktop::Get().PaintCount(ChildWnd), Painted) << "no paint inside the move";
    EXPECT_TRUE(Desktop::Get().IsInvalid(ChildWnd));
    // The window has its new size at once; only the painting waits.
    RECT R;
    GetWindowRect(ChildWnd, &R);
    EXPECT_EQ(R.right - R.left, 80);
    EXPECT_EQ(Child->Left(), 20);
    while (PeekMessageW(&M, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&M);
    EXPECT_EQ(Desktop::Get().PaintCount(ChildWnd), Painted + 1);
}

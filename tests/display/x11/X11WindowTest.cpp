// A form of the test's own in a real window, the backend in this process: painting
// held by the window update lock and done when it ends, and Expose shown again
// from the off-screen picture.
#include "display/x11/TX11Display.h"
#include "display/x11/TX11Window.h"
#include "support/DesktopFixture.h"
#include "vcl/forms/TApplication.h"
#include "vcl/forms/TForm.h"

#include "TXServer.h"

#include <X11/extensions/Xrandr.h>

// The sanitizer build's leak check of this program, which runs the backend itself,
// leaves libX11's and cairo's X records to them, as lsan.supp does for the showcase.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_XEnq\nleak:libcairo.so.2\n";
}

namespace {

using namespace XTest;

// The colour at a point of the window, as RGB() makes it.
uint32_t PixelAt(unsigned long W, int X, int Y) {
    Display* D = TXServer::Instance()->Connection();
    XImage* I = XGetImage(D, W, X, Y, 1, 1, AllPlanes, ZPixmap);
    if (!I) return 0xFFFFFFFF;
    const unsigned long P = XGetPixel(I, 0, 0);
    XDestroyImage(I);
    return (P >> 16 & 0xFF) | (P & 0xFF00) | (P & 0xFF) << 16;
}

class X11Window : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        Desktop::Get().SetMessageLog(true);
        Display = TX11Display::Open();
        ASSERT_TRUE(Display);
        Display->ReadDesktopFacts();
        Display->Attach();
        Form = new TForm(Application);
        Form->SetColor(clWhite);
        Form->SetClientWidth(200);
        Form->SetClientHeight(150);
        Form->Show();
        ASSERT_TRUE(Display->WaitFor(
            [&] {
                const TX11Window* W = Display->WindowOf(Form->Handle());
                return W && W->Mapped() && W->Exposed();
            },
            20000));
        Display->Settle();
        Window = Display->WindowOf(Form->Handle())->Handle();
    }
    void TearDown() override {
        delete Form;
        Display.reset();
        DesktopFixture::TearDown();
    }
    // Waits, for a while at most, until the point shows Color.
    bool Shows(int X, int Y, TColor Color) {
        return Display->WaitFor([&] { return PixelAt(Window, X, Y) == ColorToRGB(Color); }, 5000);
    }

    std::unique_ptr<TX11Display> Display;
    TForm* Form = nullptr;
    unsigned long Window = 0;
};

TEST_F(X11Window, PaintingWaitsForTheLockAndExposeShowsThePictureAgain) {
    ASSERT_TRUE(Shows(10, 10, clWhite));
    // Painted on the desktop, then locked before the window could show it.
    Form->SetColor(clRed);
    InvalidateRect(Form->Handle(), nullptr, TRUE);
    UpdateWindow(Form->Handle());
    ASSERT_TRUE(LockWindowUpdate(Form->Handle()));
    Display->Settle();
    EXPECT_EQ(PixelAt(Window, 10, 10), ColorToRGB(clWhite)) << "held while locked";
    ASSERT_TRUE(LockWindowUpdate(nullptr));
    EXPECT_TRUE(Shows(10, 10, clRed)) << "drawn when the lock ends";
    // Another window over it and gone again: the server asks for the part it hid,
    // and the window shows it from its picture.
    ::Display* D = TXServer::Instance()->Connection();
    XWindowAttributes A;
    XGetWindowAttributes(D, Window, &A);
    int RootX = 0, RootY = 0;
    ::Window Child;
    XTranslateCoordinates(D, Window, DefaultRootWindow(D), 0, 0, &RootX, &RootY, &Child);
    XSetWindowAttributes Over{};
    Over.override_redirect = True;
    Over.background_pixel = BlackPixel(D, DefaultScreen(D));
    const ::Window Cover =
        XCreateWindow(D, DefaultRootWindow(D), RootX, RootY, 100, 100, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &Over);
    XMapRaised(D, Cover);
    XSync(D, False);
    EXPECT_TRUE(Shows(10, 10, clBlack));
    XDestroyWindow(D, Cover);
    XSync(D, False);
    EXPECT_TRUE(Shows(10, 10, clRed));
}

// Sizes asked of the window manager one after another. With no pointer button held
// each comes from a tool and is a whole drag; with a button held (the user's hand on
// the border) they are the steps of one drag, which ends when the button is let go.
TEST_F(X11Window, AResizeFromOutsideIsADragThatEndsWhenNoButtonIsHeld) {
    ::Display* D = TXServer::Instance()->Connection();
    const HWND Wnd = Form->Handle();
    auto Count = [&](UINT Msg) {
        int N = 0;
        for (const TMessageRecord& M : Desktop::Get().Messages(Wnd))
            N += M.Msg == Msg;
        return N;
    };
    auto ResizeTo = [&](int Width) {
        XResizeWindow(D, Window, Width, 150);
        XSync(D, False);
        return Display->WaitFor([&] { return Form->ClientWidth() == Width; }, 5000);
    };
    Desktop::Get().ClearMessages();
    for (int Width : {220, 240})
        ASSERT_TRUE(ResizeTo(Width));
    EXPECT_FALSE(Display->WindowOf(Wnd)->Dragging());
    EXPECT_EQ(Count(WM_ENTERSIZEMOVE), 2);
    EXPECT_EQ(Count(WM_SIZING), 2);
    EXPECT_EQ(Count(WM_EXITSIZEMOVE), 2);
    EXPECT_TRUE(Display->TakeOutsideChange());

    // The button pressed over the bare root window, where nobody takes it.
    ASSERT_EQ(Reap(Spawn({"xdotool", "mousemove", "1270", "1010", "mousedown", "1"}),
                   std::chrono::seconds(20)),
              0);
    Desktop::Get().ClearMessages();
    for (int Width : {260, 280, 300})
        ASSERT_TRUE(ResizeTo(Width));
    Display->Settle();
    EXPECT_TRUE(Display->WindowOf(Wnd)->Dragging()) << "the hand still holds the border";
    EXPECT_TRUE(Desktop::Get().IsDragging(Wnd));
    EXPECT_EQ(Count(WM_ENTERSIZEMOVE), 1);
    EXPECT_EQ(Count(WM_SIZING), 3);
    EXPECT_EQ(Count(WM_EXITSIZEMOVE), 0);
    EXPECT_FALSE(Display->TakeOutsideChange()) << "the steps of a drag are one change";
    ASSERT_EQ(Reap(Spawn({"xdotool", "mouseup", "1"}), std::chrono::seconds(20)), 0);
    EXPECT_TRUE(Display->WaitFor([&] { return !Desktop::Get().IsDragging(Wnd); }, 5000));
    EXPECT_EQ(Count(WM_EXITSIZEMOVE), 1);
    EXPECT_EQ(Desktop::Get().Messages(Wnd).back().Msg, WM_EXITSIZEMOVE);
    EXPECT_TRUE(Display->TakeOutsideChange());
}

// The server tells of a new screen size as RandR does when the user changes it:
// the desktop's screen metrics follow and the form hears of it as on the host.
TEST_F(X11Window, AScreenSizeChangeFromRandrReachesTheDesktopAndTheForm) {
    ::Display* D = Display->Handle();
    int Opcode = 0, EventBase = 0, ErrorBase = 0;
    ASSERT_TRUE(XQueryExtension(D, "RANDR", &Opcode, &EventBase, &ErrorBase));
    // Xvfb's single mode cannot be changed, so the event is put in the program's queue
    // as the server would send it.
    auto Announce = [&](int Width, int Height) {
        XRRScreenChangeNotifyEvent E{};
        E.type = EventBase + RRScreenChangeNotify;
        E.display = D;
        E.window = E.root = DefaultRootWindow(D);
        E.width = Width;
        E.height = Height;
        E.mwidth = Width / 4;
        E.mheight = Height / 4;
        E.rotation = RR_Rotate_0;
        XPutBackEvent(D, reinterpret_cast<XEvent*>(&E));
        return Display->WaitFor([&] { return GetSystemMetrics(SM_CXSCREEN) == Width; }, 5000);
    };
    const int Width = GetSystemMetrics(SM_CXSCREEN), Height = GetSystemMetrics(SM_CYSCREEN);
    Desktop::Get().ClearMessages();
    ASSERT_TRUE(Announce(1024, 768));
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    std::vector<LPARAM> Changes;
    for (const TMessageRecord& M : Desktop::Get().Messages(Form->Handle()))
        if (M.Msg == WM_DISPLAYCHANGE) Changes.push_back(M.LParam);
    EXPECT_EQ(Changes, std::vector<LPARAM>{MAKELPARAM(1024, 768)});
    ASSERT_TRUE(Announce(Width, Height));
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), Height);
}

} // namespace

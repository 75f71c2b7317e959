// A form of the test's own in a real window, the backend in this process: painting
// held by the window update lock and done when it ends, and Expose shown again
// from the off-screen picture.
#include "display/x11/TX11Display.h"
#include "display/x11/TX11Window.h"
#include "support/DesktopFixture.h"
#include "vcl/forms/TApplication.h"
#include "vcl/forms/TForm.h"

#include "TXServer.h"

#include "win/ShellApi.h"
#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>
#include <unistd.h>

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

// A frame is drawn only for what changed: a move of the window shows the picture the
// window has; what the desktop paints is drawn once, however often it is asked for.
TEST_F(X11Window, AMoveDrawsNoFrameAndPaintingDrawsOne) {
    ::Display* D = TXServer::Instance()->Connection();
    const HWND Wnd = Form->Handle();
    std::vector<int> Widths;
    Display->SetFrameObserver([&](HWND Of, int Width, int) {
        if (Of == Wnd) Widths.push_back(Width);
    });
    const RECT Before = *Display->WindowOf(Wnd)->ServerRect();
    XMoveWindow(D, Window, 0, 0); // where the window manager puts its frame
    XSync(D, False);
    ASSERT_TRUE(Display->WaitFor(
        [&] {
            const RECT R = *Display->WindowOf(Wnd)->ServerRect();
            return R.left != Before.left || R.top != Before.top;
        },
        5000));
    EXPECT_FALSE(Display->WaitFor([&] { return !Widths.empty(); }, 300))
        << Widths.size() << " frames for a move";
    for (int I = 0; I < 3; ++I)
        InvalidateRect(Wnd, nullptr, TRUE);
    UpdateWindow(Wnd);
    EXPECT_TRUE(Display->WaitFor([&] { return !Widths.empty(); }, 5000));
    EXPECT_FALSE(Display->WaitFor([&] { return Widths.size() > 1; }, 300));
    EXPECT_EQ(Widths, std::vector<int>{200});
    Display->SetFrameObserver(nullptr);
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

// A window property of the test's connection, as bytes, with its type.
std::pair<std::string, Atom> PropertyOf(unsigned long W, const char* Name) {
    ::Display* D = TXServer::Instance()->Connection();
    Atom Type = 0;
    int Format;
    unsigned long Count, After;
    unsigned char* Data = nullptr;
    std::string R;
    if (XGetWindowProperty(D, W, XInternAtom(D, Name, False), 0, 1024, False, AnyPropertyType,
                           &Type, &Format, &Count, &After, &Data) == Success &&
        Data)
        R.assign(reinterpret_cast<const char*>(Data), Format == 32 ? Count * sizeof(long) : Count);
    if (Data) XFree(Data);
    return {R, Type};
}

// The title in UTF-8 for the window managers that read it, in Latin-1 for the others
// ('?' for what Latin-1 lacks), and the process the window belongs to.
TEST_F(X11Window, TheTitleIsUtf8AndLatin1AndThePidIsSet) {
    ::Display* D = TXServer::Instance()->Connection();
#ifdef RTL_NARROW_STRING
    // The 8-bit build's captions are in code page 932, which has kanji but no
    // accented Latin letters.
    const std::string Utf8 = "Form \xE8\xA1\xA8", Latin1 = "Form ?";
#else
    const std::string Utf8 = "Gr\xC3\xB6\xC3\x9F"
                             "e \xE2\x98\x82",
                      Latin1 = "Gr\xF6\xDF"
                               "e ?";
#endif
    Form->SetCaption(UTF8ToString(Utf8));
    auto Has = [&](const char* Name, const std::string& Want) {
        return Display->WaitFor([&] { return PropertyOf(Window, Name).first == Want; }, 5000);
    };
    EXPECT_TRUE(Has("_NET_WM_NAME", Utf8));
    EXPECT_EQ(PropertyOf(Window, "_NET_WM_NAME").second, XInternAtom(D, "UTF8_STRING", False));
    EXPECT_TRUE(Has("WM_NAME", Latin1));
    EXPECT_EQ(PropertyOf(Window, "WM_NAME").second, XA_STRING);
    const std::string Pid = PropertyOf(Window, "_NET_WM_PID").first;
    ASSERT_EQ(Pid.size(), sizeof(long));
    EXPECT_EQ(*reinterpret_cast<const long*>(Pid.data()), static_cast<long>(::getpid()));
    EXPECT_FALSE(PropertyOf(Window, "WM_CLIENT_MACHINE").first.empty());
}

// The window manager's maximize reaches the form as a change of state, not as a drag
// to the full size and then a maximize; the restore gives back the size exactly.
TEST_F(X11Window, AMaximizeByTheWindowManagerIsOneRescale) {
    ::Display* D = TXServer::Instance()->Connection();
    const HWND Wnd = Form->Handle();
    auto Maximize = [&](bool On) {
        XEvent E{};
        E.xclient.type = ClientMessage;
        E.xclient.window = Window;
        E.xclient.message_type = XInternAtom(D, "_NET_WM_STATE", False);
        E.xclient.format = 32;
        E.xclient.data.l[0] = On ? 1 : 0;
        E.xclient.data.l[1] = static_cast<long>(XInternAtom(D, "_NET_WM_STATE_MAXIMIZED_VERT", 0));
        E.xclient.data.l[2] = static_cast<long>(XInternAtom(D, "_NET_WM_STATE_MAXIMIZED_HORZ", 0));
        E.xclient.data.l[3] = 2;
        XSendEvent(D, DefaultRootWindow(D), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &E);
        XSync(D, False);
        return Display->WaitFor([&] { return (IsZoomed(Wnd) != FALSE) == On; }, 5000);
    };
    // The window manager is done with the window when the frame it says it draws is
    // the desktop's and the client area is where the server has it.
    auto Settled = [&] {
        const std::string Extents = PropertyOf(Window, "_NET_FRAME_EXTENTS").first;
        if (Extents.size() != 4 * sizeof(long)) return false;
        const long* L = reinterpret_cast<const long*>(Extents.data());
        const TFrameMetrics F = Desktop::Get().FrameMetrics(TFrameKind::Sizeable);
        const auto Server = Display->WindowOf(Wnd)->ServerRect();
        return F.Left == L[0] && F.Right == L[1] && F.Top == L[2] && F.Bottom == L[3] && Server &&
               Form->ClientWidth() == Server->right - Server->left &&
               Form->ClientHeight() == Server->bottom - Server->top;
    };
    ASSERT_TRUE(Display->WaitFor(Settled, 5000));
    for (int Round = 0; Round < 2; ++Round) {
        Desktop::Get().ClearMessages();
        ASSERT_TRUE(Maximize(true));
        EXPECT_TRUE(Display->WaitFor(Settled, 5000));
        std::vector<WPARAM> Sizes;
        int Drags = 0;
        for (const TMessageRecord& M : Desktop::Get().Messages(Wnd)) {
            if (M.Msg == WM_SIZE) Sizes.push_back(M.WParam);
            Drags += M.Msg == WM_ENTERSIZEMOVE || M.Msg == WM_SIZING;
        }
        EXPECT_EQ(Drags, 0) << "no drag to the full size on the way";
        // Every size the form hears of is the maximized state's. (The frame openbox
        // gives a maximized window comes after its new size, which can make a second
        // WM_SIZE with the client a few pixels different.)
        ASSERT_FALSE(Sizes.empty());
        EXPECT_EQ(std::count(Sizes.begin(), Sizes.end(), SIZE_MAXIMIZED),
                  static_cast<long>(Sizes.size()));
        Desktop::Get().ClearMessages();
        ASSERT_TRUE(Maximize(false));
        EXPECT_TRUE(Display->WaitFor(Settled, 5000));
        EXPECT_EQ(Form->ClientWidth(), 200);
        EXPECT_EQ(Form->ClientHeight(), 150);
        for (const TMessageRecord& M : Desktop::Get().Messages(Wnd))
            EXPECT_TRUE(M.Msg != WM_ENTERSIZEMOVE && M.Msg != WM_SIZING) << "no drag back";
    }
}

// Two panels, a bar of 30 pixels at the top and one of 50 at the bottom: the taskbar
// the shell reports is the larger, and the work area leaves both free; of several
// desktops' work areas, the current one's counts.
TEST_F(X11Window, TheWorkAreaAndTaskbarComeFromTheCurrentDesktopAndTheLargestStrut) {
    ::Display* D = TXServer::Instance()->Connection();
    const ::Window Root = DefaultRootWindow(D);
    const int SW = DisplayWidth(D, DefaultScreen(D)), SH = DisplayHeight(D, DefaultScreen(D));
    auto Panel = [&](int Y, int Height, long Top, long Bottom) {
        XSetWindowAttributes A{};
        const ::Window P =
            XCreateWindow(D, Root, 0, Y, static_cast<unsigned>(SW), static_cast<unsigned>(Height),
                          0, CopyFromParent, InputOutput, CopyFromParent, 0, &A);
        const Atom Dock = XInternAtom(D, "_NET_WM_WINDOW_TYPE_DOCK", False);
        XChangeProperty(D, P, XInternAtom(D, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&Dock), 1);
        const long Strut[12] = {0, 0, Top, Bottom, 0, 0, 0, 0, 0, SW - 1, 0, SW - 1};
        XChangeProperty(D, P, XInternAtom(D, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(Strut), 12);
        XMapWindow(D, P);
        return P;
    };
    const ::Window Top = Panel(0, 30, 30, 0), Bottom = Panel(SH - 50, 50, 0, 50);
    XSync(D, False);
    const RECT Want{0, 30, SW, SH - 50};
    ASSERT_TRUE(Display->WaitFor(
        [&] {
            const RECT A = Desktop::Get().WorkArea();
            return A.top == Want.top && A.bottom == Want.bottom;
        },
        20000))
        << "the work area follows the window manager's";
    APPBARDATA Bar{};
    Bar.cbSize = sizeof Bar;
    SHAppBarMessage(ABM_GETTASKBARPOS, &Bar);
    EXPECT_EQ(Bar.uEdge, static_cast<UINT>(ABE_BOTTOM));
    EXPECT_EQ(Bar.rc.top, SH - 50);
    EXPECT_EQ(Bar.rc.bottom, SH);
    // A maximized form stays clear of both panels.
    ShowWindow(Form->Handle(), SW_MAXIMIZE);
    RECT Client{};
    GetClientRect(Form->Handle(), &Client);
    POINT Corner{0, 0};
    ClientToScreen(Form->Handle(), &Corner);
    EXPECT_GE(Corner.y, Want.top);
    EXPECT_LE(Corner.y + Client.bottom, Want.bottom);
    ShowWindow(Form->Handle(), SW_RESTORE);

    // A second desktop, current, with a work area of its own.
    const auto [SavedAreas, AreaType] = PropertyOf(Root, "_NET_WORKAREA");
    const auto [SavedCurrent, CurrentType] = PropertyOf(Root, "_NET_CURRENT_DESKTOP");
    const long Areas[8] = {0, 30, SW, SH - 80, 100, 0, SW - 100, SH};
    const long Current = 1;
    XChangeProperty(D, Root, XInternAtom(D, "_NET_WORKAREA", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(Areas), 8);
    XChangeProperty(D, Root, XInternAtom(D, "_NET_CURRENT_DESKTOP", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&Current), 1);
    XSync(D, False);
    EXPECT_TRUE(Display->WaitFor([&] { return Desktop::Get().WorkArea().left == 100; }, 5000));
    EXPECT_EQ(Desktop::Get().WorkArea().top, 0);
    // Openbox's own values back, then the panels go.
    XChangeProperty(D, Root, XInternAtom(D, "_NET_CURRENT_DESKTOP", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(SavedCurrent.data()),
                    static_cast<int>(SavedCurrent.size() / sizeof(long)));
    XChangeProperty(D, Root, XInternAtom(D, "_NET_WORKAREA", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(SavedAreas.data()),
                    static_cast<int>(SavedAreas.size() / sizeof(long)));
    XDestroyWindow(D, Top);
    XDestroyWindow(D, Bottom);
    XSync(D, False);
    EXPECT_TRUE(Display->WaitFor([&] { return Desktop::Get().WorkArea().bottom == SH; }, 20000));
}

// The screen is the primary monitor, not the whole of the X screen.
TEST_F(X11Window, TheScreenIsThePrimaryMonitor) {
    ::Display* D = Display->Handle();
    int Major = 0, Minor = 0;
    ASSERT_TRUE(XRRQueryVersion(D, &Major, &Minor));
    if (Major == 1 && Minor < 5) GTEST_SKIP() << "RandR without monitors";
    XRRMonitorInfo M{};
    M.name = XInternAtom(D, "SCALVANE-TEST", False);
    M.primary = True;
    M.x = 0;
    M.y = 0;
    M.width = 1000;
    M.height = 700;
    M.mwidth = 250;
    M.mheight = 175;
    M.noutput = 0;
    XRRSetMonitor(D, DefaultRootWindow(D), &M);
    XSync(D, False);
    Display->ReadDesktopFacts();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1000);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 700);
    XRRDeleteMonitor(D, DefaultRootWindow(D), M.name);
    XSync(D, False);
    Display->ReadDesktopFacts();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), DisplayWidth(D, DefaultScreen(D)));
}

} // namespace

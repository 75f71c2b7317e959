// The showcase in a real window, on a private X server with a real window manager:
// the window, resizing and the states from outside, the pixels, input through the
// server, the limits as size hints and the server's pixels per inch.
#include "display/TImageSurface.h"

#include "TXServer.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace {

using namespace XTest;
using namespace std::chrono_literals;

Display* X() {
    return TXServer::Instance()->Connection();
}

// A directory of its own for each run: the showcase lists the files where it runs.
struct TWorkDir {
    TWorkDir() {
        Path = std::filesystem::temp_directory_path() /
               ("showcase-x11-" + std::to_string(::getpid()) + "-" + std::to_string(++Count));
        std::filesystem::create_directories(Path / "run");
    }
    ~TWorkDir() { std::filesystem::remove_all(Path); }
    std::filesystem::path Path;
    static inline int Count = 0;
};

// The showcase running in window mode, its output read as it comes.
class TShowcase {
public:
    TShowcase(const TWorkDir& Dir, std::vector<std::string> Args) {
        int Fds[2];
        EXPECT_EQ(::pipe(Fds), 0);
        Args.insert(Args.begin(), SHOWCASE_PROGRAM);
        FErr = (Dir.Path / "stderr").string();
        const int ErrFd = ::open(FErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        FPid = Spawn(Args, Fds[1], ErrFd, (Dir.Path / "run").string());
        ::close(Fds[1]);
        ::close(ErrFd);
        FOut = Fds[0];
        ::fcntl(FOut, F_SETFL, O_NONBLOCK);
    }
    ~TShowcase() {
        if (FPid > 0) Reap(FPid, 1ms);
        ::close(FOut);
    }
    // Reads until Text holds Piece at or after From; the position past it.
    std::optional<size_t> WaitFor(const std::string& Piece, size_t From = 0,
                                  std::chrono::milliseconds Timeout = 20s) {
        const auto Until = TClock::now() + Timeout;
        for (;;) {
            const size_t At = Text.find(Piece, From);
            if (At != std::string::npos) return At + Piece.size();
            if (!Read(MillisecondsUntil(Until))) return std::nullopt;
        }
    }
    // Reads the rest of the output and the exit status.
    int Wait(std::chrono::milliseconds Timeout = 20s) {
        const auto Until = TClock::now() + Timeout;
        while (!FEnded && TClock::now() < Until)
            Read(MillisecondsUntil(Until));
        const int Code = Reap(FPid, std::chrono::milliseconds(MillisecondsUntil(Until)));
        FPid = -1;
        return Code;
    }
    pid_t Pid() const { return FPid; }
    // What the program wrote to stderr so far.
    std::string Errors() const {
        std::ifstream In(FErr);
        return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
    }
    std::string Text;

private:
    std::string FErr;
    bool Read(int TimeoutMs) {
        pollfd P{FOut, POLLIN, 0};
        if (::poll(&P, 1, TimeoutMs) <= 0) return false;
        char Buf[4096];
        const ssize_t N = ::read(FOut, Buf, sizeof Buf);
        FEnded = N == 0;
        if (N <= 0) return false;
        Text.append(Buf, static_cast<size_t>(N));
        return true;
    }
    pid_t FPid = -1;
    int FOut = -1;
    bool FEnded = false;
};

std::optional<Window> FindByClass(Window W, const char* Name) {
    XClassHint Hint{};
    if (XGetClassHint(X(), W, &Hint)) {
        const bool Match = Hint.res_name && std::string(Hint.res_name) == Name;
        XFree(Hint.res_name);
        XFree(Hint.res_class);
        if (Match) return W;
    }
    Window Root, Parent, *Children = nullptr;
    unsigned Count = 0;
    std::optional<Window> Found;
    if (XQueryTree(X(), W, &Root, &Parent, &Children, &Count))
        for (unsigned I = 0; I < Count && !Found; ++I)
            Found = FindByClass(Children[I], Name);
    if (Children) XFree(Children);
    return Found;
}

// The showcase's window, once it is on the screen.
Window ShowcaseWindow() {
    const auto Until = TClock::now() + 20s;
    while (TClock::now() < Until) {
        if (auto W = FindByClass(DefaultRootWindow(X()), "scalvane")) {
            XWindowAttributes A;
            if (XGetWindowAttributes(X(), *W, &A) && A.map_state == IsViewable) return *W;
        }
        ::usleep(50000);
    }
    ADD_FAILURE() << "no showcase window";
    return 0;
}

// The process a window says it belongs to; -1 for none.
long PidOf(Window W) {
    Atom Type;
    int Format;
    unsigned long Count, After;
    unsigned char* Data = nullptr;
    long Pid = -1;
    if (W &&
        XGetWindowProperty(X(), W, XInternAtom(X(), "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                           &Type, &Format, &Count, &After, &Data) == Success &&
        Data && Count == 1)
        Pid = *reinterpret_cast<const long*>(Data);
    if (Data) XFree(Data);
    return Pid;
}

void SendToWindowManager(Window W, const char* Message, long A, long B = 0, long C = 0) {
    XEvent E{};
    E.xclient.type = ClientMessage;
    E.xclient.window = W;
    E.xclient.message_type = XInternAtom(X(), Message, False);
    E.xclient.format = 32;
    E.xclient.data.l[0] = A;
    E.xclient.data.l[1] = B;
    E.xclient.data.l[2] = C;
    E.xclient.data.l[3] = 2; // from a pager or the user's tools
    XSendEvent(X(), DefaultRootWindow(X()), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &E);
    XFlush(X());
}

void Maximize(Window W, bool On) {
    SendToWindowManager(W, "_NET_WM_STATE", On ? 1 : 0,
                        static_cast<long>(XInternAtom(X(), "_NET_WM_STATE_MAXIMIZED_VERT", False)),
                        static_cast<long>(XInternAtom(X(), "_NET_WM_STATE_MAXIMIZED_HORZ", False)));
}

// What the close box does: the window manager asks the window to close.
void CloseBox(Window W) {
    SendToWindowManager(W, "_NET_CLOSE_WINDOW", CurrentTime);
}

int Xdotool(const std::vector<std::string>& Args) {
    std::vector<std::string> Argv{"xdotool"};
    Argv.insert(Argv.end(), Args.begin(), Args.end());
    return Reap(Spawn(Argv), 20s);
}

std::string Title(Window W) {
    char* Name = nullptr;
    std::string R;
    if (XFetchName(X(), W, &Name) && Name) R = Name;
    if (Name) XFree(Name);
    return R;
}

std::string Line(const std::string& Text, const std::string& Start, size_t From = 0) {
    const size_t At = Text.find("\n" + Start, From);
    if (At == std::string::npos) return {};
    return Text.substr(At + 1, Text.find('\n', At + 1) - At - 1);
}

TEST(X11Showcase, TheWindowAppearsWithItsTitleFrameAndClientAreaAndTheCloseBoxEndsIt) {
    TWorkDir Dir;
    TShowcase S(Dir, {"--dump"});
    ASSERT_TRUE(S.WaitFor("step 0 show\n")) << S.Text;
    const Window W = ShowcaseWindow();
    EXPECT_EQ(Title(W), "Form1");
    XWindowAttributes A;
    ASSERT_TRUE(XGetWindowAttributes(X(), W, &A));
    EXPECT_EQ(A.width, 311);
    EXPECT_EQ(A.height, 381);
    // The desktop's window is the outer rectangle: the client area plus the frame
    // the window manager says it draws.
    Atom Type;
    int Format;
    unsigned long Count, After;
    unsigned char* Data = nullptr;
    ASSERT_EQ(XGetWindowProperty(X(), W, XInternAtom(X(), "_NET_FRAME_EXTENTS", False), 0, 4, False,
                                 XA_CARDINAL, &Type, &Format, &Count, &After, &Data),
              Success);
    ASSERT_EQ(Count, 4u);
    const long* F = reinterpret_cast<const long*>(Data);
    std::ostringstream Want;
    Want << " " << 311 + F[0] + F[1] << " " << 381 + F[2] + F[3] << " client 311 381 font 8";
    XFree(Data);
    EXPECT_NE(Line(S.Text, "form Form1").find(Want.str()), std::string::npos) << S.Text;
    CloseBox(W);
    EXPECT_EQ(S.Wait(), 0) << S.Errors();
}

TEST(X11Showcase, ResizingAndTheStatesFromOutsideRescaleAndButton1EndsIt) {
    TWorkDir Dir;
    TShowcase S(Dir, {"--dump"});
    ASSERT_TRUE(S.WaitFor("step 0 show\n")) << S.Text;
    const Window Win = ShowcaseWindow();
    const std::string W = std::to_string(Win);
    const std::string Twice = "ctl Button1 424 664 150 50 font 16 parentfont 1\n";
    ASSERT_EQ(Xdotool({"windowsize", W, "622", "762"}), 0);
    auto At = S.WaitFor(Twice);
    ASSERT_TRUE(At) << S.Text;
    EXPECT_NE(S.Text.find(" client 622 762 font 16 state normal"), std::string::npos) << S.Text;
    Maximize(Win, true);
    At = S.WaitFor("state maximized\n", *At);
    ASSERT_TRUE(At) << S.Text;
    Maximize(Win, false);
    At = S.WaitFor(Twice, *At);
    ASSERT_TRUE(At) << S.Text;
    EXPECT_NE(S.Text.find(" client 622 762 font 16 state normal", *At - 1000), std::string::npos);
    // A click on Button1 through the server: the pointer moves there and presses.
    ASSERT_EQ(Xdotool({"mousemove", "--window", W, "499", "689", "click", "1"}), 0);
    EXPECT_EQ(S.Wait(), 0) << S.Errors();
}

} // namespace

namespace {

// The window shows the painter's picture: a capture of its client area is the
// headless snapshot of the same form at the same client size, pixel for pixel.
TEST(X11Showcase, TheWindowShowsTheHeadlessSnapshotsPixels) {
    TWorkDir Dir;
    TShowcase S(Dir, {"--dump", "--step", "client 400x500"});
    ASSERT_TRUE(S.WaitFor("step 1 client 400x500\n")) << S.Text;
    ASSERT_TRUE(S.WaitFor("ctl Button1")) << S.Text;
    const Window W = ShowcaseWindow();
    XImage* Image = XGetImage(X(), W, 0, 0, 400, 500, AllPlanes, ZPixmap);
    ASSERT_NE(Image, nullptr);
    const std::string Png = (Dir.Path / "s%d.png").string();
    ASSERT_EQ(
        Reap(Spawn({SHOWCASE_PROGRAM, "--headless", "--step", "client 400x500", "--snapshot", Png},
                   -1, -1, (Dir.Path / "run").string()),
             20s),
        0);
    const TImageSurface Snapshot = TImageSurface::ReadPng((Dir.Path / "s1.png").string());
    ASSERT_EQ(Snapshot.Width(), 400);
    ASSERT_EQ(Snapshot.Height(), 500);
    int Different = 0;
    for (int Y = 0; Y < 500; ++Y)
        for (int X = 0; X < 400; ++X) {
            const unsigned long P = XGetPixel(Image, X, Y);
            const uint32_t Rgb = (P >> 16 & 0xFF) | (P & 0xFF00) | (P & 0xFF) << 16;
            Different += Rgb != Snapshot.PixelRGB(X, Y);
        }
    XDestroyImage(Image);
    EXPECT_EQ(Different, 0);
    CloseBox(W);
    EXPECT_EQ(S.Wait(), 0) << S.Errors();
}

// The form's largest size reaches the window manager as the window's size hints,
// so a resize from outside stops there.
TEST(X11Showcase, AFormsMaximumSizeHoldsAgainstTheWindowManager) {
    TWorkDir Dir;
    const std::string Form = (Dir.Path / "Limited.dfm").string();
    std::ofstream(Form) << "object Form1: TForm1\n  Caption = 'Limited'\n  ClientHeight = 200\n"
                           "  ClientWidth = 300\n  object Scalvane1: TScalvane\n"
                           "    FormMaxWidth = 400\n    FormMaxHeight = 320\n  end\nend\n";
    TShowcase S(Dir, {"--dump", "--form", Form});
    ASSERT_TRUE(S.WaitFor("step 0 show\n")) << S.Text;
    const Window W = ShowcaseWindow();
    EXPECT_EQ(Title(W), "Limited");
    XSizeHints Hints{};
    long Supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(X(), W, &Hints, &Supplied));
    ASSERT_TRUE(Hints.flags & PMaxSize);
    ASSERT_EQ(Xdotool({"windowsize", std::to_string(W), "700", "600"}), 0);
    const auto Step = S.WaitFor("step 1 window\n");
    ASSERT_TRUE(Step) << S.Text;
    ASSERT_TRUE(S.WaitFor("state normal\n", *Step)) << S.Text;
    EXPECT_NE(S.Text.find("form Form1 window 0 0 400 320 client", *Step), std::string::npos)
        << S.Text;
    XWindowAttributes A;
    ASSERT_TRUE(XGetWindowAttributes(X(), W, &A));
    EXPECT_EQ(A.width, Hints.max_width);
    EXPECT_EQ(A.height, Hints.max_height);
    CloseBox(W);
    EXPECT_EQ(S.Wait(), 0) << S.Errors();
}

// The "ctl" lines of a dump's first step.
std::string ControlLines(const std::string& Dump) {
    std::istringstream In(Dump.substr(0, Dump.find("step 1 ")));
    std::string R;
    for (std::string L; std::getline(In, L);)
        if (L.rfind("ctl ", 0) == 0) R += L + "\n";
    return R;
}

// Xft.dpi on the server is the screen's pixels per inch: the form is corrected at
// load exactly as on a 120 dpi screen of the desktop stand-in.
TEST(X11Showcase, TheServersXftDpiIsTheScreensPixelsPerInch) {
    const std::string Resources = "Xft.dpi:\t120\n";
    XChangeProperty(X(), DefaultRootWindow(X()), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(Resources.data()),
                    static_cast<int>(Resources.size()));
    XSync(X(), False);
    TWorkDir Dir;
    TShowcase S(Dir, {"--dump"});
    ASSERT_TRUE(S.WaitFor("ctl Button1")) << S.Text;
    ASSERT_TRUE(S.WaitFor("\n", *S.WaitFor("ctl Button1"))) << S.Text;
    CloseBox(ShowcaseWindow());
    EXPECT_EQ(S.Wait(), 0) << S.Errors();
    auto Headless = [&](const char* Dpi) {
        TShowcase H(Dir, {"--headless", "--dump", "--dpi", Dpi});
        EXPECT_EQ(H.Wait(), 0) << H.Errors();
        return ControlLines(H.Text);
    };
    const std::string At120 = Headless("120");
    EXPECT_EQ(ControlLines(S.Text), At120);
    EXPECT_NE(At120, Headless("96"));
}

// The pixels of a rectangle of the window's client area.
std::vector<unsigned long> Pixels(Window W, int Left, int Top, int Width, int Height) {
    std::vector<unsigned long> R;
    if (XImage* I = XGetImage(X(), W, Left, Top, static_cast<unsigned>(Width),
                              static_cast<unsigned>(Height), AllPlanes, ZPixmap)) {
        for (int Y = 0; Y < Height; ++Y)
            for (int X = 0; X < Width; ++X)
                R.push_back(XGetPixel(I, X, Y));
        XDestroyImage(I);
    }
    return R;
}

struct TArea {
    int left, top, right, bottom;
};

// Waits until the rectangle shows something other than Before.
bool Changes(Window W, const TArea& R, const std::vector<unsigned long>& Before) {
    const auto Until = TClock::now() + 20s;
    while (TClock::now() < Until) {
        if (Pixels(W, R.left, R.top, R.right - R.left, R.bottom - R.top) != Before) return true;
        ::usleep(50000);
    }
    return false;
}

TEST(X11Showcase, ClicksAndKeysThroughTheServerReachTheControls) {
    TWorkDir Dir;
    TShowcase S(Dir, {"--dump"});
    ASSERT_TRUE(S.WaitFor("step 0 show\n")) << S.Text;
    const Window W = ShowcaseWindow();
    const std::string Id = std::to_string(W);
    // CheckBox1 lies at 16, 24 in GroupBox1, at 8, 40 on the form: its box, its mark.
    const TArea Box{26, 66, 37, 77}, Edit{90, 14, 295, 31}, Dropped{140, 110, 269, 160};
    auto Now = [&](const TArea& R) {
        return Pixels(W, R.left, R.top, R.right - R.left, R.bottom - R.top);
    };
    auto Before = Now(Box);
    ASSERT_EQ(Xdotool({"mousemove", "--window", Id, "31", "72", "click", "1"}), 0);
    EXPECT_TRUE(Changes(W, Box, Before)) << "the check box shows its mark";
    Before = Now(Edit);
    ASSERT_EQ(Xdotool({"mousemove", "--window", Id, "200", "22", "click", "1"}), 0);
    ASSERT_EQ(Xdotool({"type", "--window", Id, "Hello"}), 0);
    EXPECT_TRUE(Changes(W, Edit, Before)) << "the edit box shows the caret and the typing";
    Before = Now(Dropped);
    ASSERT_EQ(Xdotool({"mousemove", "--window", Id, "200", "98", "click", "1"}), 0);
    EXPECT_TRUE(Changes(W, Dropped, Before)) << "the combo box drops its list";
    CloseBox(W);
    EXPECT_EQ(S.Wait(), 0) << S.Errors();
}

// The window manager's work area: a panel's strut along the bottom is the taskbar,
// and a form placed at the work area's bottom right ends above it.
TEST(X11Showcase, TheWorkAreaLeavesTheTaskbarsStripFree) {
    Display* D = X();
    const Window Root = DefaultRootWindow(D);
    XSetWindowAttributes Attributes{};
    const Window Panel = XCreateWindow(D, Root, 0, 974, 1280, 50, 0, CopyFromParent, InputOutput,
                                       CopyFromParent, 0, &Attributes);
    const Atom Dock = XInternAtom(D, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(D, Panel, XInternAtom(D, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&Dock), 1);
    const long Strut[12] = {0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 1279};
    XChangeProperty(D, Panel, XInternAtom(D, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(Strut), 12);
    XChangeProperty(D, Panel, XInternAtom(D, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(Strut), 4);
    XMapWindow(D, Panel);
    XSync(D, False);
    auto WorkAreaHeight = [&] {
        Atom Type;
        int Format;
        unsigned long Count, After;
        unsigned char* Data = nullptr;
        long H = 0;
        if (XGetWindowProperty(D, Root, XInternAtom(D, "_NET_WORKAREA", False), 0, 4, False,
                               XA_CARDINAL, &Type, &Format, &Count, &After, &Data) == Success &&
            Data && Count >= 4)
            H = reinterpret_cast<const long*>(Data)[3];
        if (Data) XFree(Data);
        return H;
    };
    // Shown again now and then, should the window manager have missed it.
    const auto Until = TClock::now() + 20s;
    for (auto Again = TClock::now() + 1s; WorkAreaHeight() != 974 && TClock::now() < Until;) {
        ::usleep(50000);
        if (TClock::now() < Again) continue;
        XUnmapWindow(D, Panel);
        XMapWindow(D, Panel);
        XSync(D, False);
        Again = TClock::now() + 1s;
    }
    ASSERT_EQ(WorkAreaHeight(), 974);
    TWorkDir Dir;
    const std::string Form = (Dir.Path / "Corner.dfm").string();
    std::ofstream(Form) << "object Form1: TForm1\n  Caption = 'Corner'\n  ClientHeight = 200\n"
                           "  ClientWidth = 300\n  object Scalvane1: TScalvane\n"
                           "    FormPos = rpBottomRight\n  end\nend\n";
    TShowcase S(Dir, {"--dump", "--form", Form});
    ASSERT_TRUE(S.WaitFor("state normal\n")) << S.Text;
    int L = 0, T = 0, W = 0, H = 0;
    ASSERT_EQ(std::sscanf(Line(S.Text, "form Form1").c_str(), "form Form1 window %d %d %d %d", &L,
                          &T, &W, &H),
              4)
        << S.Text;
    EXPECT_EQ(L + W, 1280) << S.Text;
    EXPECT_EQ(T + H, 974) << S.Text;
    CloseBox(ShowcaseWindow());
    EXPECT_EQ(S.Wait(), 0) << S.Errors();
    XDestroyWindow(D, Panel);
    XSync(D, False);
}

// The window manager's title buttons of a window, the ones on the right from the
// left: (iconify, maximize, close) under openbox's default layout. Their centres
// on the screen.
std::vector<std::pair<int, int>> TitleButtons(Window W) {
    Window Root, Frame, *Children = nullptr;
    unsigned Count = 0;
    std::vector<std::pair<int, int>> R;
    if (!XQueryTree(X(), W, &Root, &Frame, &Children, &Count)) return R;
    if (Children) XFree(Children);
    // The buttons: small square windows at the top of the frame, in its title.
    std::vector<std::pair<int, int>> Found;
    auto Walk = [&](auto& Self, Window Parent, int Depth) -> void {
        Window R2, P2, *Inner = nullptr;
        unsigned N = 0;
        if (!XQueryTree(X(), Parent, &R2, &P2, &Inner, &N)) return;
        for (unsigned I = 0; I < N; ++I) {
            XWindowAttributes A;
            if (!XGetWindowAttributes(X(), Inner[I], &A) || A.map_state != IsViewable) continue;
            int RX = 0, RY = 0;
            Window Child;
            XTranslateCoordinates(X(), Inner[I], Root, 0, 0, &RX, &RY, &Child);
            if (Depth == 1 && A.width == A.height && A.width >= 8 && A.width <= 24)
                Found.push_back({RX + A.width / 2, RY + A.height / 2});
            if (Depth == 0 && A.height < 40 && A.y < 10) Self(Self, Inner[I], 1);
        }
        if (Inner) XFree(Inner);
    };
    Walk(Walk, Frame, 0);
    std::sort(Found.begin(), Found.end());
    if (Found.size() >= 3) R.assign(Found.end() - 3, Found.end());
    return R;
}

bool ClickAt(const std::pair<int, int>& P) {
    return Xdotool(
               {"mousemove", std::to_string(P.first), std::to_string(P.second), "click", "1"}) == 0;
}

// The title bar's maximize button and then its restore: the window is maximized
// and comes back with exactly its size, every time, each change dumped once with
// its state, and the maximize is one rescale rather than a drag and then a maximize.
TEST(X11Showcase, TheTitleButtonsMaximizeAndRestoreTheExactSize) {
    TWorkDir Dir;
    TShowcase S(Dir, {"--dump"});
    ASSERT_TRUE(S.WaitFor("step 0 show\n")) << S.Text;
    const Window W = ShowcaseWindow();
    size_t At = 0;
    for (int Round = 0; Round < 2; ++Round) {
        auto Buttons = TitleButtons(W);
        ASSERT_EQ(Buttons.size(), 3u);
        ASSERT_TRUE(ClickAt(Buttons[1]));
        const auto Max = S.WaitFor("state maximized\n", At);
        ASSERT_TRUE(Max) << S.Text;
        Buttons = TitleButtons(W);
        ASSERT_EQ(Buttons.size(), 3u);
        ASSERT_TRUE(ClickAt(Buttons[1]));
        const auto Normal = S.WaitFor("state normal\n", *Max);
        ASSERT_TRUE(Normal) << S.Text;
        const std::string Restored = S.Text.substr(*Max, *Normal - *Max);
        EXPECT_NE(Restored.find(" client 311 381 font "), std::string::npos) << Restored;
        At = *Normal;
    }
    // Each change one step "window": maximized, normal, maximized, normal.
    std::vector<std::string> States;
    for (size_t P = S.Text.find("step 1 "); P != std::string::npos;
         P = S.Text.find("\nstep ", P + 1)) {
        const std::string Form = Line(S.Text, "form Form1", P);
        const std::string State = Form.substr(Form.rfind(' ') + 1);
        // On a loaded machine openbox may announce the maximized frame after the new
        // size, which reaches the form as a second maximized size a few pixels off;
        // that is a change within the state, not another maximize.
        if (States.empty() || States.back() != State) States.push_back(State);
    }
    EXPECT_EQ(States, (std::vector<std::string>{"maximized", "normal", "maximized", "normal"}))
        << S.Text;
    XWindowAttributes A;
    ASSERT_TRUE(XGetWindowAttributes(X(), W, &A));
    EXPECT_EQ(A.width, 311);
    EXPECT_EQ(A.height, 381);
    CloseBox(W);
    EXPECT_EQ(S.Wait(), 0) << S.Errors();
}

// A key pressed and let go in the window, as the server sends it there: the keys'
// state is the event's own, so nothing stays held on the server afterwards.
void SendKey(Window W, KeySym Sym, unsigned State = 0) {
    for (int Type : {KeyPress, KeyRelease}) {
        XEvent E{};
        E.xkey.type = Type;
        E.xkey.display = X();
        E.xkey.window = W;
        E.xkey.root = DefaultRootWindow(X());
        E.xkey.time = CurrentTime;
        E.xkey.state = State;
        E.xkey.keycode = XKeysymToKeycode(X(), Sym);
        E.xkey.same_screen = True;
        XSendEvent(X(), W, True, Type == KeyPress ? KeyPressMask : KeyReleaseMask, &E);
    }
    XFlush(X());
}

// The keyboard through the server: Tab to the edit and typing there, Tab on to the
// check box and Space to toggle it, then Alt+E for the "&Exit" button, which ends
// the program; in a second run Enter presses the default button.
TEST(X11Showcase, TabSpaceEnterAndAltWithAnAcceleratorWorkThroughTheServer) {
    TWorkDir Dir;
    const std::string Form = (Dir.Path / "Keys.dfm").string();
    std::ofstream(Form)
        << "object Form1: TForm1\n  Caption = 'Keys'\n  ClientHeight = 120\n"
           "  ClientWidth = 240\n"
           "  object Edit1: TEdit\n    Left = 10\n    Top = 10\n    Width = 200\n"
           "    Height = 21\n    TabOrder = 0\n    Text = ''\n  end\n"
           "  object CheckBox1: TCheckBox\n    Left = 10\n    Top = 40\n    Width = 100\n"
           "    Height = 17\n    Caption = 'CheckBox1'\n    TabOrder = 1\n  end\n"
           "  object Button1: TButton\n    Left = 10\n    Top = 80\n    Width = 75\n"
           "    Height = 25\n    Caption = '&Exit'\n    Default = True\n    TabOrder = 2\n"
           "    OnClick = Button1Click\n  end\n"
           "  object Scalvane1: TScalvane\n  end\nend\n";
    const TArea Edit{12, 12, 208, 29}, Box{12, 41, 25, 56};
    for (const KeySym Last : {XK_e, XK_Return}) {
        TShowcase S(Dir, {"--dump", "--form", Form});
        ASSERT_TRUE(S.WaitFor("step 0 show\n")) << S.Text;
        // The server may give a second program's window the first one's id.
        Window W = ShowcaseWindow();
        for (const auto Until = TClock::now() + 20s;
             PidOf(W) != S.Pid() && TClock::now() < Until;) {
            ::usleep(20000);
            W = ShowcaseWindow();
        }
        ASSERT_EQ(PidOf(W), S.Pid());
        auto Now = [&](const TArea& R) {
            return Pixels(W, R.left, R.top, R.right - R.left, R.bottom - R.top);
        };
        auto Before = Now(Edit);
        SendKey(W, XK_Tab);
        SendKey(W, XK_h);
        SendKey(W, XK_i);
        EXPECT_TRUE(Changes(W, Edit, Before)) << "typed into the edit Tab went to";
        if (Last == XK_e) {
            Before = Now(Box);
            SendKey(W, XK_Tab);
            SendKey(W, XK_space);
            EXPECT_TRUE(Changes(W, Box, Before)) << "Space toggled the check box";
            SendKey(W, XK_e, Mod1Mask);
        } else {
            SendKey(W, XK_Return); // from the edit: the default button
        }
        EXPECT_EQ(S.Wait(), 0) << S.Errors();
    }
}

// A DISPLAY that names no reachable server: one line says so, and the program runs
// headless.
TEST(X11Showcase, AnUnreachableDisplayIsOneWarningAndThenHeadless) {
    const std::string Saved = std::getenv("DISPLAY");
    ::setenv("DISPLAY", ":4095", 1);
    TWorkDir Dir;
    TShowcase S(Dir, {"--dump", "--step", "client 622x762"});
    ::setenv("DISPLAY", Saved.c_str(), 1);
    EXPECT_EQ(S.Wait(), 0) << S.Errors();
    EXPECT_EQ(S.Errors(), "showcase: cannot open display ':4095'; running headless\n");
    EXPECT_NE(S.Text.find(" client 622 762 font 16 state normal"), std::string::npos) << S.Text;
}

} // namespace

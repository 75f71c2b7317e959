#include "TX11Display.h"

#include "TX11Window.h"
#include "vcl/forms/TApplication.h"
#include "vcl/forms/TCustomForm.h"
#include "win/Desktop.h"
#include "win/ShellApi.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <poll.h>
#include <utility>
#include <vector>

namespace {
using TClock = std::chrono::steady_clock;

int MillisecondsLeft(TClock::time_point Until) {
    return static_cast<int>(std::max<long long>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(Until - TClock::now()).count()));
}

// The form whose window Wnd is, among the application's.
TCustomForm* FormOf(HWND Wnd) {
    for (int I = 0; I < Application->ComponentCount(); ++I)
        if (auto* F = DynamicCast<TCustomForm>(Application->Components(I)))
            if (F->HandleAllocated() && F->Handle() == Wnd) return F;
    return nullptr;
}

HWND TopLevelOf(HWND Wnd) {
    for (HWND P = Wnd; P; P = GetParent(P))
        Wnd = P;
    return Wnd;
}

// A request the server refused (a window the window manager has just destroyed,
// say) is no reason to end the program, as Xlib's own handler would.
int IgnoreError(::Display*, XErrorEvent*) {
    return 0;
}
} // namespace

std::unique_ptr<TX11Display> TX11Display::Open() {
    const char* Name = std::getenv("DISPLAY");
    if (!Name || !*Name) return nullptr;
    ::Display* D = XOpenDisplay(Name);
    if (!D) return nullptr;
    XSetErrorHandler(&IgnoreError);
    return std::unique_ptr<TX11Display>(new TX11Display(D));
}

TX11Display::TX11Display(_XDisplay* D) : FDisplay(D), FRoot(DefaultRootWindow(D)) {
    XrmInitialize();
    int ErrorBase;
    FHasRandr = XRRQueryExtension(D, &FRandrEvent, &ErrorBase);
    if (XShmQueryExtension(D)) FShmCompletion = XShmGetEventBase(D) + ShmCompletion;
    if (FHasRandr) XRRSelectInput(D, FRoot, RRScreenChangeNotifyMask);
    XSelectInput(D, FRoot, PropertyChangeMask);
    Atom Type;
    int Format;
    unsigned long Count, After;
    unsigned char* Data = nullptr;
    FHasWindowManager =
        XGetWindowProperty(D, FRoot, Intern("_NET_SUPPORTING_WM_CHECK"), 0, 1, False, XA_WINDOW,
                           &Type, &Format, &Count, &After, &Data) == Success &&
        Data && Count == 1;
    if (Data) XFree(Data);
}

TX11Display::~TX11Display() {
    Detach();
    FWindows.clear();
    FDead.clear();
    XCloseDisplay(FDisplay);
}

unsigned long TX11Display::Intern(const char* Name) {
    return XInternAtom(FDisplay, Name, False);
}

void TX11Display::ReadDesktopFacts() {
    Desktop& D = Desktop::Get();
    const int Screen = DefaultScreen(FDisplay);
    ReadScreen(DisplayWidth(FDisplay, Screen), DisplayHeight(FDisplay, Screen));
    int Dpi = 96;
    if (const char* Resources = XResourceManagerString(FDisplay)) {
        XrmDatabase Db = XrmGetStringDatabase(Resources);
        char* Type = nullptr;
        XrmValue Value;
        if (XrmGetResource(Db, "Xft.dpi", "Xft.Dpi", &Type, &Value) && Value.addr) {
            const double Read = std::atof(Value.addr);
            if (Read >= 1 && Read < 10000) Dpi = static_cast<int>(std::lround(Read));
        }
        XrmDestroyDatabase(Db);
    }
    D.SetPixelsPerInch(Dpi, Dpi);
    ReadWorkArea();
    ReadFrameExtents();
}

void TX11Display::ReadScreen(int RootWidth, int RootHeight) {
    // The primary monitor is the screen, as far as the root window reaches.
    int Width = RootWidth, Height = RootHeight;
    int Major = 0, Minor = 0;
    if (FHasRandr && XRRQueryVersion(FDisplay, &Major, &Minor) &&
        (Major > 1 || (Major == 1 && Minor >= 5))) {
        int Count = 0;
        if (XRRMonitorInfo* M = XRRGetMonitors(FDisplay, FRoot, True, &Count)) {
            const XRRMonitorInfo* Primary = Count > 0 ? &M[0] : nullptr;
            for (int I = 0; I < Count; ++I)
                if (M[I].primary) Primary = &M[I];
            if (Primary && Primary->width > 0 && Primary->height > 0) {
                Width = std::min(Width, Primary->width);
                Height = std::min(Height, Primary->height);
            }
            XRRFreeMonitors(M);
        }
    }
    Desktop::Get().SetScreenSize(Width, Height);
}

namespace {
// Up to Count values of a window's 32-bit property of Type; fewer when it holds fewer.
std::vector<long> LongsOf(::Display* D, Window W, Atom Property, Atom Type, long Count) {
    Atom Actual;
    int Format;
    unsigned long Got, After;
    unsigned char* Data = nullptr;
    std::vector<long> R;
    if (XGetWindowProperty(D, W, Property, 0, Count, False, Type, &Actual, &Format, &Got, &After,
                           &Data) == Success &&
        Data && Format == 32)
        R.assign(reinterpret_cast<const long*>(Data), reinterpret_cast<const long*>(Data) + Got);
    if (Data) XFree(Data);
    return R;
}

struct TStrut {
    UINT Edge;
    RECT Rect;
    int Thickness;
};

// The room a panel keeps for itself along the edges of a Width x Height screen.
void ReadStruts(::Display* D, Window W, int Width, int Height, std::vector<TStrut>& Out) {
    std::vector<long> S =
        LongsOf(D, W, XInternAtom(D, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 12);
    if (S.size() < 12) {
        S = LongsOf(D, W, XInternAtom(D, "_NET_WM_STRUT", False), XA_CARDINAL, 4);
        if (S.size() < 4) return;
        // Along the whole edge.
        S.resize(12);
        S[4] = S[6] = 0;
        S[5] = S[7] = Height - 1;
        S[8] = S[10] = 0;
        S[9] = S[11] = Width - 1;
    }
    auto Clamp = [](long V, long Low, long High) {
        return static_cast<LONG>(std::clamp(V, Low, High));
    };
    if (S[0] > 0)
        Out.push_back(
            {ABE_LEFT,
             {0, Clamp(S[4], 0, Height), Clamp(S[0], 0, Width), Clamp(S[5] + 1, 0, Height)},
             static_cast<int>(S[0])});
    if (S[1] > 0)
        Out.push_back({ABE_RIGHT,
                       {Clamp(Width - S[1], 0, Width), Clamp(S[6], 0, Height), Width,
                        Clamp(S[7] + 1, 0, Height)},
                       static_cast<int>(S[1])});
    if (S[2] > 0)
        Out.push_back(
            {ABE_TOP,
             {Clamp(S[8], 0, Width), 0, Clamp(S[9] + 1, 0, Width), Clamp(S[2], 0, Height)},
             static_cast<int>(S[2])});
    if (S[3] > 0)
        Out.push_back({ABE_BOTTOM,
                       {Clamp(S[10], 0, Width), Clamp(Height - S[3], 0, Height),
                        Clamp(S[11] + 1, 0, Width), Height},
                       static_cast<int>(S[3])});
}
} // namespace

void TX11Display::ReadWorkArea() {
    Desktop& D = Desktop::Get();
    const int SW = D.ScreenWidth(), SH = D.ScreenHeight();
    // The entry of the desktop the user is on.
    const std::vector<long> Current =
        LongsOf(FDisplay, FRoot, Intern("_NET_CURRENT_DESKTOP"), XA_CARDINAL, 1);
    const long Index = Current.empty() ? 0 : std::max(0L, Current[0]);
    std::vector<long> Areas =
        LongsOf(FDisplay, FRoot, Intern("_NET_WORKAREA"), XA_CARDINAL, 4 * (Index + 1));
    long Area[4] = {0, 0, SW, SH};
    if (Areas.size() >= static_cast<size_t>(4 * (Index + 1)))
        std::copy_n(Areas.begin() + 4 * Index, 4, Area);
    else if (Areas.size() >= 4)
        std::copy_n(Areas.begin(), 4, Area);
    const RECT Work{static_cast<LONG>(std::clamp<long>(Area[0], 0, SW)),
                    static_cast<LONG>(std::clamp<long>(Area[1], 0, SH)),
                    static_cast<LONG>(std::clamp<long>(Area[0] + Area[2], 0, SW)),
                    static_cast<LONG>(std::clamp<long>(Area[1] + Area[3], 0, SH))};
    // The panels' struts: on the top-level windows and, under a reparenting window
    // manager, on the windows in its frames.
    std::vector<TStrut> Struts;
    Window Root, Parent, *Children = nullptr;
    unsigned Count = 0;
    if (XQueryTree(FDisplay, FRoot, &Root, &Parent, &Children, &Count)) {
        for (unsigned I = 0; I < Count; ++I) {
            ReadStruts(FDisplay, Children[I], SW, SH, Struts);
            Window R2, P2, *Inner = nullptr;
            unsigned InnerCount = 0;
            if (XQueryTree(FDisplay, Children[I], &R2, &P2, &Inner, &InnerCount))
                for (unsigned J = 0; J < InnerCount; ++J)
                    ReadStruts(FDisplay, Inner[J], SW, SH, Struts);
            if (Inner) XFree(Inner);
        }
    }
    if (Children) XFree(Children);
    // The shell reports one taskbar: the largest panel. The others keep their room
    // through the work area the desktop reports.
    const auto Largest =
        std::max_element(Struts.begin(), Struts.end(), [](const TStrut& A, const TStrut& B) {
            return A.Thickness < B.Thickness;
        });
    if (Largest != Struts.end()) {
        D.SetTaskbarRect(Largest->Edge, Largest->Rect);
    } else {
        // No panel to be seen: the widest strip the work area leaves is the taskbar.
        const long Strips[4] = {Work.left, Work.top, SW - Work.right, SH - Work.bottom};
        const UINT Edges[4] = {ABE_LEFT, ABE_TOP, ABE_RIGHT, ABE_BOTTOM};
        const long* Widest = std::max_element(Strips, Strips + 4);
        if (*Widest <= 0)
            D.RemoveTaskbar();
        else
            D.SetTaskbar(Edges[Widest - Strips], static_cast<int>(*Widest));
    }
    D.SetWorkArea(Work);
}

void TX11Display::ReadFrameExtents() {
    TFrameMetrics Frame{};
    if (FHasWindowManager) {
        // The window manager says what frame it would give a window before it is shown.
        XSetWindowAttributes A{};
        A.event_mask = PropertyChangeMask;
        Window Probe = XCreateWindow(FDisplay, FRoot, 0, 0, 100, 100, 0, CopyFromParent,
                                     InputOutput, CopyFromParent, CWEventMask, &A);
        const Atom Extents = Intern("_NET_FRAME_EXTENTS");
        auto Ask = [&] {
            XEvent E{};
            E.xclient.type = ClientMessage;
            E.xclient.window = Probe;
            E.xclient.message_type = Intern("_NET_REQUEST_FRAME_EXTENTS");
            E.xclient.format = 32;
            XSendEvent(FDisplay, FRoot, False, SubstructureRedirectMask | SubstructureNotifyMask,
                       &E);
            XFlush(FDisplay);
        };
        // Asked again now and then: a window manager that is still starting may miss it.
        const auto Until = TClock::now() + std::chrono::seconds(3);
        auto Again = TClock::now();
        bool Got = false;
        while (!Got && MillisecondsLeft(Until) > 0) {
            if (TClock::now() >= Again) {
                Ask();
                Again = TClock::now() + std::chrono::milliseconds(300);
            }
            XEvent Ev;
            if (XCheckTypedWindowEvent(FDisplay, Probe, PropertyNotify, &Ev)) {
                Got = Ev.xproperty.atom == Extents;
                continue;
            }
            WaitForServer(std::min(MillisecondsLeft(Until), 50));
        }
        Atom Type;
        int Format;
        unsigned long Count, After;
        unsigned char* Data = nullptr;
        if (XGetWindowProperty(FDisplay, Probe, Extents, 0, 4, False, XA_CARDINAL, &Type, &Format,
                               &Count, &After, &Data) == Success &&
            Data && Count == 4) {
            const long* L = reinterpret_cast<const long*>(Data);
            Frame = {static_cast<int>(L[0]), static_cast<int>(L[2]), static_cast<int>(L[1]),
                     static_cast<int>(L[3])};
        }
        if (Data) XFree(Data);
        XDestroyWindow(FDisplay, Probe);
    }
    SetFrame(Frame);
}

void TX11Display::SetFrame(const TFrameMetrics& Frame) {
    Desktop& D = Desktop::Get();
    // Every framed kind gets the window manager's frame, and no frame is invisible.
    for (int K = 0; K < FrameKindCount; ++K) {
        const auto Kind = static_cast<TFrameKind>(K);
        D.SetFrameMetrics(Kind, K == 0 ? TFrameMetrics{} : Frame); // the first kind has no frame
        D.SetInvisibleMargins(Kind, {});
    }
}

void TX11Display::Attach() {
    SetDisplayBackend(this);
    Desktop::Get().SetWaitHandler([this] { return Wait(); });
}

void TX11Display::Detach() {
    if (DisplayBackend() != this) return;
    SetDisplayBackend(nullptr);
    Desktop::Get().SetWaitHandler(nullptr);
}

void TX11Display::WindowChanged(HWND Wnd) {
    FChanged.insert(TopLevelOf(Wnd));
}

void TX11Display::WindowPainted(HWND Wnd) {
    const HWND Top = TopLevelOf(Wnd);
    if (TX11Window* W = WindowOf(Top))
        W->Invalidate();
    else
        FChanged.insert(Top);
}

void TX11Display::WindowDestroyed(HWND Wnd) {
    // Out of the list before anything can touch its form; the X window itself goes
    // at the next pump, as this may be called from inside one.
    FChanged.erase(Wnd);
    auto It = FWindows.find(Wnd);
    if (It == FWindows.end()) return;
    FDead.push_back(std::move(It->second));
    FWindows.erase(It);
}

void TX11Display::LockEnded(HWND Wnd) {
    if (TX11Window* W = WindowOf(TopLevelOf(Wnd))) W->Invalidate();
}

TX11Window* TX11Display::WindowOf(HWND Wnd) const {
    auto It = FWindows.find(Wnd);
    return It == FWindows.end() ? nullptr : It->second.get();
}

bool TX11Display::TakeOutsideChange() {
    return std::exchange(FOutsideChange, false);
}

void TX11Display::HandleEvent(_XEvent& E) {
    if (FHasRandr && E.type == FRandrEvent + RRScreenChangeNotify) {
        XRRUpdateConfiguration(&E);
        const auto& C = reinterpret_cast<const XRRScreenChangeNotifyEvent&>(E);
        ReadScreen(C.width, C.height);
        ReadWorkArea();
        return;
    }
    if (E.type == PropertyNotify && E.xproperty.window == FRoot) {
        if (E.xproperty.atom == Intern("_NET_WORKAREA") ||
            E.xproperty.atom == Intern("_NET_CURRENT_DESKTOP"))
            ReadWorkArea();
        return;
    }
    for (auto& [Wnd, W] : FWindows)
        if (W->Handle() == E.xany.window) {
            W->HandleEvent(E);
            return;
        }
}

bool TX11Display::PointerButtonHeld() {
    if (FPointerHeld) return *FPointerHeld;
    Window Root, Child;
    int RootX, RootY, X, Y;
    unsigned Mask = 0;
    FPointerHeld = XQueryPointer(FDisplay, FRoot, &Root, &Child, &RootX, &RootY, &X, &Y, &Mask) &&
                   (Mask & (Button1Mask | Button2Mask | Button3Mask));
    return *FPointerHeld;
}

bool TX11Display::AnyDragging() const {
    for (auto& [Wnd, W] : FWindows)
        if (W->Dragging()) return true;
    return false;
}

void TX11Display::HandleEvents() {
    for (;;) {
        while (XPending(FDisplay)) {
            XEvent E;
            XNextEvent(FDisplay, &E);
            HandleEvent(E);
        }
        bool Pending = false;
        for (auto& [Wnd, W] : FWindows)
            Pending = Pending || W->ChangesPending();
        if (!Pending) return;
        // What the server made of the same request may still be on its way (the new
        // state after the new size): one round trip brings it, then the window
        // manager's change is applied as a whole.
        XSync(FDisplay, False);
        if (XPending(FDisplay)) continue;
        for (auto& [Wnd, W] : FWindows)
            W->ApplyServerChanges();
        return;
    }
}

void TX11Display::Pump(bool DeferPainting) {
    FDead.clear();
    // A picture held back once is drawn at the next pump whatever the loop did.
    const bool Defer = DeferPainting && !FDeferredLast;
    FPaintDeferred = false;
    // The picture held back for the loop's painting is drawn before the next pass.
    if (FDeferredLast)
        for (auto& [Wnd, W] : FWindows)
            W->Flush(false);
    for (;;) {
        FPointerHeld.reset();
        HandleEvents();
        // Windows the desktop has shown since: each form gets its own.
        const std::set<HWND> Changed = std::exchange(FChanged, {});
        for (HWND Wnd : Changed)
            if (!WindowOf(Wnd) && IsWindow(Wnd) && IsWindowVisible(Wnd) && !GetParent(Wnd))
                if (TCustomForm* Form = FormOf(Wnd))
                    FWindows.emplace(Wnd, std::make_unique<TX11Window>(*this, Form, Wnd));
        // A drag by hand ends when the hand lets go.
        if (AnyDragging() && !PointerButtonHeld())
            for (auto& [Wnd, W] : FWindows)
                W->EndDrag();
        for (auto& [Wnd, W] : FWindows)
            W->Flush(Changed.count(Wnd) > 0, Defer);
        // Flushing may have sent messages that changed windows again. What the server
        // sent meanwhile waits for the next pump, so that a drag faster than the form
        // still shows a frame for every pass.
        if (FChanged.empty() || FPaintDeferred) break;
    }
    FDeferredLast = FPaintDeferred;
}

void TX11Display::WaitForServer(int TimeoutMs) {
    if (XPending(FDisplay)) return;
    pollfd P{ConnectionNumber(FDisplay), POLLIN, 0};
    ::poll(&P, 1, TimeoutMs);
}

bool TX11Display::Wait() {
    Pump(true);
    if (FWindows.empty() && FChanged.empty()) return false;
    if (FPaintDeferred) return true;
    // X tells nothing when a button is let go over another client's window (the
    // window manager's frame): the pointer is looked at now and then while a drag
    // by hand lasts.
    WaitForServer(AnyDragging() ? 20 : 500);
    Pump(true);
    return true;
}

bool TX11Display::WaitFor(const std::function<bool()>& Done, int TimeoutMs) {
    const auto Until = TClock::now() + std::chrono::milliseconds(TimeoutMs);
    for (;;) {
        Pump();
        if (Done()) return true;
        const int Left = MillisecondsLeft(Until);
        if (Left <= 0) return false;
        WaitForServer(std::min(Left, 50));
    }
}

void TX11Display::Settle() {
    // Each round sends ours and brings the server's answers; the rounds end when a
    // round trip brings nothing new. A window manager that argues without end is cut
    // short by the window's own limit on corrections.
    for (int Round = 0; Round < 64; ++Round) {
        XSync(FDisplay, False);
        if (!XPending(FDisplay) && FChanged.empty()) return;
        Pump();
    }
}

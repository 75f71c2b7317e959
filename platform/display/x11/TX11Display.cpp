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
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <poll.h>
#include <utility>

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
    D.SetScreenSize(DisplayWidth(FDisplay, Screen), DisplayHeight(FDisplay, Screen));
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

void TX11Display::ReadWorkArea() {
    Desktop& D = Desktop::Get();
    const int SW = D.ScreenWidth(), SH = D.ScreenHeight();
    Atom Type;
    int Format;
    unsigned long Count, After;
    unsigned char* Data = nullptr;
    long Area[4] = {0, 0, SW, SH};
    if (XGetWindowProperty(FDisplay, FRoot, Intern("_NET_WORKAREA"), 0, 4, False, XA_CARDINAL,
                           &Type, &Format, &Count, &After, &Data) == Success &&
        Data && Count >= 4)
        std::copy_n(reinterpret_cast<const long*>(Data), 4, Area);
    if (Data) XFree(Data);
    // The widest strip of the screen left outside the work area is the taskbar.
    const long Strips[4] = {Area[0], Area[1], SW - (Area[0] + Area[2]), SH - (Area[1] + Area[3])};
    const UINT Edges[4] = {ABE_LEFT, ABE_TOP, ABE_RIGHT, ABE_BOTTOM};
    const long* Widest = std::max_element(Strips, Strips + 4);
    if (*Widest <= 0)
        D.RemoveTaskbar();
    else
        D.SetTaskbar(Edges[Widest - Strips], static_cast<int>(*Widest));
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
        Desktop::Get().SetScreenSize(C.width, C.height);
        ReadWorkArea();
        return;
    }
    if (E.type == PropertyNotify && E.xproperty.window == FRoot) {
        if (E.xproperty.atom == Intern("_NET_WORKAREA")) ReadWorkArea();
        return;
    }
    for (auto& [Wnd, W] : FWindows)
        if (W->Handle() == E.xany.window) {
            W->HandleEvent(E);
            return;
        }
}

bool TX11Display::PointerButtonHeld() {
    Window Root, Child;
    int RootX, RootY, X, Y;
    unsigned Mask = 0;
    if (!XQueryPointer(FDisplay, FRoot, &Root, &Child, &RootX, &RootY, &X, &Y, &Mask)) return false;
    return Mask & (Button1Mask | Button2Mask | Button3Mask);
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

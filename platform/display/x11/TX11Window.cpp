#include "TX11Window.h"

#include "TX11Display.h"
#include "display/TPainter.h"
#include "vcl/forms/TCustomForm.h"
#include "win/Desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>
#include <algorithm>
#include <cairo-xlib.h>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

// A segment of memory shared with the server.
struct TX11ShmSegment {
    XShmSegmentInfo Info;
};

namespace {
// Whether the server refused to attach a shared segment: a server on another machine,
// or in another namespace of this one, cannot reach our memory.
bool AttachRefused = false;
int NoteAttachRefused(::Display*, XErrorEvent*) {
    AttachRefused = true;
    return 0;
}

constexpr long WindowEvents = ExposureMask | StructureNotifyMask | PropertyChangeMask |
                              ButtonPressMask | ButtonReleaseMask | Button1MotionMask |
                              KeyPressMask;
// How long an answer to a request of ours may take before what the server says
// instead is taken as the user's doing.
constexpr auto PendingPatience = std::chrono::milliseconds(1500);
// Corrections in a row after which the backend stops arguing with the window manager.
constexpr int MaxCorrections = 3;
constexpr Time DoubleClickTime = 400;

// The sides of the window that a drag by an edge or corner (WMSZ_*) moves.
enum : unsigned { SideLeft = 1, SideRight = 2, SideTop = 4, SideBottom = 8 };
unsigned SidesOf(UINT Edge) {
    switch (Edge) {
    case WMSZ_LEFT:
        return SideLeft;
    case WMSZ_RIGHT:
        return SideRight;
    case WMSZ_TOP:
        return SideTop;
    case WMSZ_BOTTOM:
        return SideBottom;
    case WMSZ_TOPLEFT:
        return SideTop | SideLeft;
    case WMSZ_TOPRIGHT:
        return SideTop | SideRight;
    case WMSZ_BOTTOMLEFT:
        return SideBottom | SideLeft;
    case WMSZ_BOTTOMRIGHT:
        return SideBottom | SideRight;
    default:
        return 0;
    }
}

bool SameRect(const RECT& A, const RECT& B) {
    return A.left == B.left && A.top == B.top && A.right == B.right && A.bottom == B.bottom;
}
bool SameSize(const RECT& A, const RECT& B) {
    return A.right - A.left == B.right - B.left && A.bottom - A.top == B.bottom - B.top;
}

std::string Utf8Of(unsigned long Code) {
    std::string R;
    if (Code < 0x80) {
        R += static_cast<char>(Code);
    } else if (Code < 0x800) {
        R += static_cast<char>(0xC0 | Code >> 6);
        R += static_cast<char>(0x80 | (Code & 0x3F));
    } else if (Code < 0x10000) {
        R += static_cast<char>(0xE0 | Code >> 12);
        R += static_cast<char>(0x80 | (Code >> 6 & 0x3F));
        R += static_cast<char>(0x80 | (Code & 0x3F));
    } else {
        R += static_cast<char>(0xF0 | Code >> 18);
        R += static_cast<char>(0x80 | (Code >> 12 & 0x3F));
        R += static_cast<char>(0x80 | (Code >> 6 & 0x3F));
        R += static_cast<char>(0x80 | (Code & 0x3F));
    }
    return R;
}

// Each character of UTF-8 text as Latin-1, '?' for one outside it (or a broken byte).
std::string Latin1Of(const std::string& Utf8) {
    std::string R;
    for (size_t I = 0; I < Utf8.size();) {
        const auto B = static_cast<unsigned char>(Utf8[I]);
        const int Length = B < 0x80 ? 1 : B >> 5 == 6 ? 2 : B >> 4 == 14 ? 3 : B >> 3 == 30 ? 4 : 0;
        if (Length == 0 || I + static_cast<size_t>(Length) > Utf8.size()) {
            R += '?';
            ++I;
            continue;
        }
        unsigned long Code = Length == 1 ? B : B & (0x7F >> Length);
        for (int K = 1; K < Length; ++K)
            Code =
                Code << 6 | (static_cast<unsigned char>(Utf8[I + static_cast<size_t>(K)]) & 0x3F);
        R += Code <= 0xFF ? static_cast<char>(Code) : '?';
        I += static_cast<size_t>(Length);
    }
    return R;
}

// The character a key types, from its symbol: Latin-1 symbols are their own code,
// others carry theirs above 0x1000000.
std::optional<unsigned long> CharacterOf(KeySym Sym) {
    if ((Sym >= 0x20 && Sym <= 0x7E) || (Sym >= 0xA0 && Sym <= 0xFF)) return Sym;
    if (Sym >= 0x1000100 && Sym <= 0x110FFFF) return Sym - 0x1000000;
    return std::nullopt;
}
} // namespace

TX11Window::TX11Window(TX11Display& Display, TCustomForm* Form, HWND Wnd)
    : FDisplay(Display), FForm(Form), FWnd(Wnd), FInput(Form, ScreenLogPixels()) {
    ::Display* D = FDisplay.Handle();
    const RECT R = DesktopClientRect();
    XSetWindowAttributes A{};
    // No background: the server leaves the old picture until ours is shown.
    A.background_pixmap = None;
    A.bit_gravity = NorthWestGravity;
    A.event_mask = WindowEvents;
    FWindow =
        XCreateWindow(D, DefaultRootWindow(D), R.left, R.top,
                      static_cast<unsigned>(std::max<LONG>(R.right - R.left, 1)),
                      static_cast<unsigned>(std::max<LONG>(R.bottom - R.top, 1)), 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWBackPixmap | CWBitGravity | CWEventMask, &A);
    Atom Delete = FDisplay.Intern("WM_DELETE_WINDOW");
    XSetWMProtocols(D, FWindow, &Delete, 1);
    XClassHint Class{const_cast<char*>("scalvane"), const_cast<char*>("Scalvane")};
    XSetClassHint(D, FWindow, &Class);
    // Which process the window is, so that the window manager can end one that hangs.
    const long Pid = static_cast<long>(::getpid());
    XChangeProperty(D, FWindow, FDisplay.Intern("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&Pid), 1);
    char Host[256] = {};
    if (::gethostname(Host, sizeof Host - 1) == 0)
        XChangeProperty(D, FWindow, XA_WM_CLIENT_MACHINE, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(Host),
                        static_cast<int>(std::strlen(Host)));
    // The window takes the keyboard when the window manager gives it the focus.
    XWMHints Hints{};
    Hints.flags = InputHint | StateHint;
    Hints.input = True;
    Hints.initial_state = NormalState;
    XSetWMHints(D, FWindow, &Hints);
    FSurface = cairo_xlib_surface_create(D, FWindow, DefaultVisual(D, DefaultScreen(D)),
                                         std::max<int>(R.right - R.left, 1),
                                         std::max<int>(R.bottom - R.top, 1));
    FAsked = R;
    FGC = XCreateGC(D, FWindow, 0, nullptr);
}

TX11Window::~TX11Window() {
    SizeBuffer(0, 0);
    ReleasePixels();
    XFreeGC(FDisplay.Handle(), FGC);
    cairo_surface_destroy(FSurface);
    XDestroyWindow(FDisplay.Handle(), FWindow);
    XFlush(FDisplay.Handle());
}

TX11Window::TState TX11Window::DesktopState() const {
    return IsIconic(FWnd) ? wsMinimizedState : IsZoomed(FWnd) ? wsMaximizedState : wsNormalState;
}

RECT TX11Window::DesktopClientRect() const {
    RECT C{};
    GetClientRect(FWnd, &C);
    POINT O{0, 0};
    ClientToScreen(FWnd, &O);
    return {O.x, O.y, O.x + C.right, O.y + C.bottom};
}

TFrameMetrics TX11Window::Frame() const {
    const Desktop& D = Desktop::Get();
    const auto Kind = D.FrameKindOf(FWnd);
    return Kind ? D.FrameMetrics(*Kind) : TFrameMetrics{};
}

void TX11Window::UpdateTitle() {
    const std::string Title = StringToUTF8(FForm->Caption());
    if (Title == FTitle) return;
    FTitle = Title;
    ::Display* D = FDisplay.Handle();
    XChangeProperty(D, FWindow, FDisplay.Intern("_NET_WM_NAME"), FDisplay.Intern("UTF8_STRING"), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(Title.data()),
                    static_cast<int>(Title.size()));
    // The plain name is Latin-1 (STRING), for window managers that know no other.
    const std::string Latin1 = Latin1Of(Title);
    XChangeProperty(D, FWindow, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(Latin1.data()),
                    static_cast<int>(Latin1.size()));
}

void TX11Window::UpdateHints() {
    // The limits the form gives the window manager's drag, less the frame the
    // window manager draws around the client area.
    MINMAXINFO M{};
    M.ptMaxSize = {GetSystemMetrics(SM_CXMAXIMIZED), GetSystemMetrics(SM_CYMAXIMIZED)};
    M.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    M.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    const POINT DefaultMin = M.ptMinTrackSize;
    const bool Sizeable = GetWindowLongW(FWnd, GWL_STYLE) & WS_THICKFRAME;
    if (Sizeable) SendMessageW(FWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&M));
    const TFrameMetrics F = Frame();
    const int FW = F.Left + F.Right, FH = F.Top + F.Bottom;
    const RECT R = DesktopClientRect();
    XSizeHints H{};
    H.flags = PPosition | USPosition | PWinGravity | PMaxSize;
    H.x = R.left;
    H.y = R.top;
    // The client stays where it is asked to be; the frame goes around it.
    H.win_gravity = StaticGravity;
    if (Sizeable) {
        H.max_width = std::max<int>(M.ptMaxTrackSize.x - FW, 1);
        H.max_height = std::max<int>(M.ptMaxTrackSize.y - FH, 1);
        if (M.ptMinTrackSize.x != DefaultMin.x || M.ptMinTrackSize.y != DefaultMin.y) {
            H.flags |= PMinSize;
            H.min_width = std::max<int>(M.ptMinTrackSize.x - FW, 1);
            H.min_height = std::max<int>(M.ptMinTrackSize.y - FH, 1);
        }
    } else {
        // A frame that cannot be sized keeps its size.
        H.flags |= PMinSize;
        H.min_width = H.max_width = std::max<int>(R.right - R.left, 1);
        H.min_height = H.max_height = std::max<int>(R.bottom - R.top, 1);
    }
    const THints Given{H.flags, H.min_width, H.min_height, H.max_width, H.max_height};
    if (FHints == Given) return;
    FHints = Given;
    XSetWMNormalHints(FDisplay.Handle(), FWindow, &H);
}

void TX11Window::SetNetState(bool Add, const char* First, const char* Second) {
    ::Display* D = FDisplay.Handle();
    XEvent E{};
    E.xclient.type = ClientMessage;
    E.xclient.window = FWindow;
    E.xclient.message_type = FDisplay.Intern("_NET_WM_STATE");
    E.xclient.format = 32;
    E.xclient.data.l[0] = Add ? 1 : 0;
    E.xclient.data.l[1] = static_cast<long>(FDisplay.Intern(First));
    E.xclient.data.l[2] = Second ? static_cast<long>(FDisplay.Intern(Second)) : 0;
    E.xclient.data.l[3] = 1; // from an application
    XSendEvent(D, DefaultRootWindow(D), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &E);
}

void TX11Window::Flush(bool Changed, bool DeferPainting) {
    ::Display* D = FDisplay.Handle();
    UpdateTitle();
    const bool Visible = IsWindowVisible(FWnd);
    // The form is asked for its limits only when its window changed.
    if (Visible && (Changed || !FHints)) UpdateHints();
    if (Visible && !FMapRequested) {
        FMapRequested = true;
        FAsked = DesktopClientRect();
        XMoveResizeWindow(D, FWindow, FAsked.left, FAsked.top,
                          static_cast<unsigned>(std::max<LONG>(FAsked.right - FAsked.left, 1)),
                          static_cast<unsigned>(std::max<LONG>(FAsked.bottom - FAsked.top, 1)));
        XMapWindow(D, FWindow);
    } else if (!Visible && FMapRequested) {
        FMapRequested = false;
        XWithdrawWindow(D, FWindow, DefaultScreen(D));
    }
    if (Visible) {
        const TState State = DesktopState();
        if (State != FAskedState) {
            if (State == wsMinimizedState) {
                XIconifyWindow(D, FWindow, DefaultScreen(D));
            } else {
                if (FAskedState == wsMinimizedState) XMapRaised(D, FWindow);
                SetNetState(State == wsMaximizedState, "_NET_WM_STATE_MAXIMIZED_VERT",
                            "_NET_WM_STATE_MAXIMIZED_HORZ");
            }
            FAskedState = State;
        }
        // The place and size the desktop gives a normal window, unless the window
        // manager has refused it often enough.
        const RECT R = DesktopClientRect();
        if (State == wsNormalState && FServerState == wsNormalState && !SameRect(R, FAsked) &&
            FCorrections < MaxCorrections) {
            FAsked = R;
            FPending = R;
            FPendingUntil = std::chrono::steady_clock::now() + PendingPatience;
            XMoveResizeWindow(D, FWindow, R.left, R.top,
                              static_cast<unsigned>(std::max<LONG>(R.right - R.left, 1)),
                              static_cast<unsigned>(std::max<LONG>(R.bottom - R.top, 1)));
        }
    }
    if (FNeedsRender && Visible && FMapped) {
        // Held while the window update lock holds the form or any window on it.
        const HWND Locked = Desktop::Get().LockedWindow();
        bool Held = false;
        for (HWND W = Locked; W && !Held; W = GetParent(W))
            Held = W == FWnd;
        if (!Held && DeferPainting && Desktop::Get().PaintOwedWithin(FWnd)) {
            FDisplay.NotePaintDeferred();
        } else if (!Held) {
            Render();
            Present();
            XFlush(D);
            FDisplay.FramePresented(FWnd, FBufferWidth, FBufferHeight);
        }
    }
    XFlush(D);
}

bool TX11Window::TakeCompletion(_XEvent& E) {
    if (E.type != FDisplay.ShmCompletionType()) return false;
    FPutsUnread = std::max(0, FPutsUnread - 1);
    return true;
}

void TX11Window::AwaitServerRead() {
    if (FPutsUnread == 0) return;
    // The server's answer has usually come long before the next frame: a round trip
    // only when it has not.
    ::Display* D = FDisplay.Handle();
    XEvent E;
    while (FPutsUnread > 0 && XCheckTypedWindowEvent(D, FWindow, FDisplay.ShmCompletionType(), &E))
        --FPutsUnread;
    if (FPutsUnread == 0) return;
    XSync(D, False);
    while (XCheckTypedWindowEvent(D, FWindow, FDisplay.ShmCompletionType(), &E)) {
    }
    FPutsUnread = 0;
}

void TX11Window::ReleasePixels() {
    if (FShm) {
        AwaitServerRead();
        XShmDetach(FDisplay.Handle(), &FShm->Info);
        XSync(FDisplay.Handle(), False);
        shmdt(FPixels);
        FShm.reset();
    }
    FOwnPixels.reset();
    FPixels = nullptr;
    FCapacity = 0;
}

void TX11Window::AllocatePixels(size_t Bytes, size_t Least) {
    ReleasePixels();
    ::Display* D = FDisplay.Handle();
    if (XShmQueryExtension(D)) {
        int Id = shmget(IPC_PRIVATE, Bytes, IPC_CREAT | 0600);
        if (Id < 0 && Least < Bytes) {
            Id = shmget(IPC_PRIVATE, Least, IPC_CREAT | 0600);
            if (Id >= 0) Bytes = Least;
        }
        void* At = Id >= 0 ? shmat(Id, nullptr, 0) : reinterpret_cast<void*>(-1);
        if (At != reinterpret_cast<void*>(-1)) {
            XShmSegmentInfo Info{XAllocID(D), Id, static_cast<char*>(At), False};
            AttachRefused = false;
            XSync(D, False);
            auto* Previous = XSetErrorHandler(&NoteAttachRefused);
            const bool Attached = XShmAttach(D, &Info) && (XSync(D, False), !AttachRefused);
            XSetErrorHandler(Previous);
            if (Attached) {
                FShm = std::make_unique<TX11ShmSegment>(TX11ShmSegment{Info});
                FPixels = static_cast<unsigned char*>(At);
            } else {
                shmdt(At);
            }
        }
        // Gone as soon as both sides let go, whatever becomes of the process.
        if (Id >= 0) shmctl(Id, IPC_RMID, nullptr);
    }
    if (!FPixels) {
        FOwnPixels.reset(new unsigned char[Bytes]);
        FPixels = FOwnPixels.get();
    }
    FCapacity = Bytes;
}

void TX11Window::SizeBuffer(int Width, int Height) {
    if (Width == FBufferWidth && Height == FBufferHeight && (FBuffer || Width == 0)) return;
    if (FImage) {
        FImage->data = nullptr; // the bytes are ours
        XDestroyImage(FImage);
        FImage = nullptr;
        FShmImage = false;
    }
    if (FBuffer) cairo_surface_destroy(FBuffer);
    FBuffer = nullptr;
    FBufferWidth = Width;
    FBufferHeight = Height;
    if (Width <= 0 || Height <= 0) return;
    FStride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, Width);
    const size_t Need = static_cast<size_t>(FStride) * static_cast<size_t>(Height);
    ::Display* D = FDisplay.Handle();
    const int Screen = DefaultScreen(D);
    // Room for a drag to grow to the screen's size (or by half) before a new segment,
    // which costs its frame round trips to the server and fresh pages. Pages past what
    // is drawn are never touched and take no memory.
    if (Need > FCapacity) {
        const size_t Whole = static_cast<size_t>(cairo_format_stride_for_width(
                                 CAIRO_FORMAT_ARGB32, DisplayWidth(D, Screen))) *
                             static_cast<size_t>(DisplayHeight(D, Screen));
        AllocatePixels(std::max(Need + Need / 2, Whole), Need + Need / 2);
    }
    FBuffer =
        cairo_image_surface_create_for_data(FPixels, CAIRO_FORMAT_ARGB32, Width, Height, FStride);
    // Where the server keeps its pixels as cairo does (24 bits of red, green and blue
    // in 32), the picture goes to the window as it is, without a copy in between.
    Visual* V = DefaultVisual(D, Screen);
    const int Depth = DefaultDepth(D, Screen);
    if ((Depth == 24 || Depth == 32) && V->red_mask == 0xFF0000 && V->green_mask == 0xFF00 &&
        V->blue_mask == 0xFF) {
        if (FShm) {
            FImage = XShmCreateImage(D, V, static_cast<unsigned>(Depth), ZPixmap,
                                     reinterpret_cast<char*>(FPixels), &FShm->Info,
                                     static_cast<unsigned>(Width), static_cast<unsigned>(Height));
            FShmImage = FImage != nullptr;
        }
        if (!FImage)
            FImage = XCreateImage(D, V, static_cast<unsigned>(Depth), ZPixmap, 0,
                                  reinterpret_cast<char*>(FPixels), static_cast<unsigned>(Width),
                                  static_cast<unsigned>(Height), 32, FStride);
        if (FImage && (FImage->bits_per_pixel != 32 || FImage->bytes_per_line != FStride)) {
            FImage->data = nullptr;
            XDestroyImage(FImage);
            FImage = nullptr;
            FShmImage = false;
        }
        if (FImage) {
            // cairo's pixels are 32-bit words in the machine's order.
            const uint32_t One = 1;
            const bool Little = *reinterpret_cast<const unsigned char*>(&One) == 1;
            FImage->byte_order = Little ? LSBFirst : MSBFirst;
        }
    }
}

void TX11Window::Render() {
    FNeedsRender = false;
    RECT C{};
    GetClientRect(FWnd, &C);
    if (C.right <= 0 || C.bottom <= 0) return;
    // The server may still be reading the last frame from the memory drawn into.
    AwaitServerRead();
    SizeBuffer(C.right, C.bottom);
    // The painter fills the whole client area with the form's colour first, so the
    // last frame's pixels need no clearing.
    cairo_t* Cr = cairo_create(FBuffer);
    TPainter().Paint(FForm, Cr, C.right, C.bottom);
    cairo_destroy(Cr);
    cairo_surface_flush(FBuffer);
}

void TX11Window::Present() {
    if (!FMapped || !FBuffer) return;
    int W = FBufferWidth, H = FBufferHeight;
    if (FServer) {
        W = std::max<int>(W, FServer->right - FServer->left);
        H = std::max<int>(H, FServer->bottom - FServer->top);
    }
    ::Display* D = FDisplay.Handle();
    const uint32_t Rgb = ColorToRGB(FForm->Color());
    cairo_xlib_surface_set_size(FSurface, W, H);
    if (FImage) {
        cairo_surface_flush(FSurface);
        // What lies past the picture, while the form catches up with a larger window.
        XSetForeground(D, FGC, (Rgb & 0xFF) << 16 | (Rgb & 0xFF00) | (Rgb >> 16 & 0xFF));
        if (W > FBufferWidth)
            XFillRectangle(D, FWindow, FGC, FBufferWidth, 0,
                           static_cast<unsigned>(W - FBufferWidth), static_cast<unsigned>(H));
        if (H > FBufferHeight)
            XFillRectangle(D, FWindow, FGC, 0, FBufferHeight, static_cast<unsigned>(FBufferWidth),
                           static_cast<unsigned>(H - FBufferHeight));
        if (FShmImage) {
            XShmPutImage(D, FWindow, FGC, FImage, 0, 0, 0, 0, static_cast<unsigned>(FBufferWidth),
                         static_cast<unsigned>(FBufferHeight), True);
            ++FPutsUnread;
        } else {
            XPutImage(D, FWindow, FGC, FImage, 0, 0, 0, 0, static_cast<unsigned>(FBufferWidth),
                      static_cast<unsigned>(FBufferHeight));
        }
        cairo_surface_mark_dirty(FSurface);
    }
    cairo_t* Cr = cairo_create(FSurface);
    if (!FImage) {
        cairo_set_source_rgb(Cr, (Rgb & 0xFF) / 255.0, (Rgb >> 8 & 0xFF) / 255.0,
                             (Rgb >> 16 & 0xFF) / 255.0);
        cairo_paint(Cr);
        cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(Cr, FBuffer, 0, 0);
        cairo_rectangle(Cr, 0, 0, FBufferWidth, FBufferHeight);
        cairo_fill(Cr);
        cairo_set_operator(Cr, CAIRO_OPERATOR_OVER);
    }
    FInput.PaintOverlay(Cr);
    cairo_destroy(Cr);
    cairo_surface_flush(FSurface);
}

void TX11Window::ReadServerState() {
    ::Display* D = FDisplay.Handle();
    Atom Type;
    int Format;
    unsigned long Count, After;
    unsigned char* Data = nullptr;
    bool MaxV = false, MaxH = false, Hidden = false;
    if (XGetWindowProperty(D, FWindow, FDisplay.Intern("_NET_WM_STATE"), 0, 64, False, XA_ATOM,
                           &Type, &Format, &Count, &After, &Data) == Success &&
        Data) {
        const auto* Atoms = reinterpret_cast<const Atom*>(Data);
        for (unsigned long I = 0; I < Count; ++I) {
            MaxV |= Atoms[I] == FDisplay.Intern("_NET_WM_STATE_MAXIMIZED_VERT");
            MaxH |= Atoms[I] == FDisplay.Intern("_NET_WM_STATE_MAXIMIZED_HORZ");
            Hidden |= Atoms[I] == FDisplay.Intern("_NET_WM_STATE_HIDDEN");
        }
    }
    if (Data) XFree(Data);
    Data = nullptr;
    const Atom WmState = FDisplay.Intern("WM_STATE");
    if (XGetWindowProperty(D, FWindow, WmState, 0, 2, False, WmState, &Type, &Format, &Count,
                           &After, &Data) == Success &&
        Data && Count > 0)
        Hidden |= reinterpret_cast<const long*>(Data)[0] == IconicState;
    if (Data) XFree(Data);
    FServerStateRead = true;
    FServerState = Hidden ? wsMinimizedState : MaxV && MaxH ? wsMaximizedState : wsNormalState;
}

std::optional<TFrameMetrics> TX11Window::ServerFrame() const {
    Atom Type;
    int Format;
    unsigned long Count, After;
    unsigned char* Data = nullptr;
    std::optional<TFrameMetrics> Read;
    if (XGetWindowProperty(FDisplay.Handle(), FWindow, FDisplay.Intern("_NET_FRAME_EXTENTS"), 0, 4,
                           False, XA_CARDINAL, &Type, &Format, &Count, &After, &Data) == Success &&
        Data && Count == 4) {
        const long* L = reinterpret_cast<const long*>(Data);
        Read = TFrameMetrics{static_cast<int>(L[0]), static_cast<int>(L[2]), static_cast<int>(L[1]),
                             static_cast<int>(L[3])};
    }
    if (Data) XFree(Data);
    return Read;
}

void TX11Window::ApplyFrame(const TFrameMetrics& New) {
    // The frame is not what the window manager said before: the client area stays
    // as it is, and the window rectangle grows or shrinks around it.
    const TFrameMetrics Old = Frame();
    RECT C{};
    GetClientRect(FWnd, &C);
    FDisplay.SetFrame(New);
    // The size a maximized or minimized window returns to is a client area's: its
    // rectangle follows the new frame (a window manager draws a maximized window
    // with less frame, and would otherwise give back a different size).
    if (IsZoomed(FWnd) || IsIconic(FWnd)) {
        const RECT R = Desktop::Get().RestoreRect(FWnd);
        Desktop::Get().SetRestoreRect(
            FWnd, {R.left + Old.Left - New.Left, R.top + Old.Top - New.Top,
                   R.right - Old.Right + New.Right, R.bottom - Old.Bottom + New.Bottom});
    }
    const RECT Client = FServer.value_or(DesktopClientRect());
    SetWindowPos(FWnd, nullptr, Client.left - New.Left, Client.top - New.Top,
                 C.right + New.Left + New.Right, C.bottom + New.Top + New.Bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TX11Window::ApplyServerState() {
    const TState Desk = DesktopState();
    FAskedState = FServerState;
    if (FServerState == Desk || !IsWindowVisible(FWnd)) return;
    EndDrag();
    FDisplay.NoteOutsideChange();
    ShowWindow(FWnd, FServerState == wsMinimizedState   ? SW_MINIMIZE
                     : FServerState == wsMaximizedState ? SW_MAXIMIZE
                                                        : SW_SHOWNORMAL);
}

void TX11Window::ApplyServerGeometry() {
    if (!FServer || !IsWindowVisible(FWnd)) return;
    const TState State = DesktopState();
    if (State == wsMinimizedState) return;
    const RECT Client = DesktopClientRect();
    if (SameRect(Client, *FServer)) {
        FCorrections = 0;
        return;
    }
    const TFrameMetrics F = Frame();
    const RECT New{FServer->left - F.Left, FServer->top - F.Top, FServer->right + F.Right,
                   FServer->bottom + F.Bottom};
    if (State == wsMaximizedState) {
        // The window manager's maximized size is the one the form gets.
        EndDrag();
        FDisplay.NoteOutsideChange();
        SetWindowPos(FWnd, nullptr, New.left, New.top, New.right - New.left, New.bottom - New.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    RECT Cur{};
    GetWindowRect(FWnd, &Cur);
    if (SameSize(Client, *FServer)) {
        EndDrag();
        SetWindowPos(FWnd, nullptr, New.left, New.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // A size change is the user's drag of the edges that moved; an axis whose both
    // edges moved is first moved by its leading edge.
    int MoveX = 0, MoveY = 0;
    if (New.left != Cur.left && New.right != Cur.right) MoveX = New.left - Cur.left;
    if (New.top != Cur.top && New.bottom != Cur.bottom) MoveY = New.top - Cur.top;
    if (MoveX || MoveY) {
        EndDrag();
        SetWindowPos(FWnd, nullptr, Cur.left + MoveX, Cur.top + MoveY, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        GetWindowRect(FWnd, &Cur);
    }
    const int DL = New.left - Cur.left, DR = New.right - Cur.right;
    const int DT = New.top - Cur.top, DB = New.bottom - Cur.bottom;
    const int H = DL ? -1 : DR ? 1 : 0, V = DT ? -1 : DB ? 1 : 0;
    static constexpr UINT Edges[3][3] = {{WMSZ_TOPLEFT, WMSZ_LEFT, WMSZ_BOTTOMLEFT},
                                         {WMSZ_TOP, 0, WMSZ_BOTTOM},
                                         {WMSZ_TOPRIGHT, WMSZ_RIGHT, WMSZ_BOTTOMRIGHT}};
    const UINT Edge = Edges[H + 1][V + 1];
    // A step that moves an edge the drag under way does not hold begins a new drag.
    // So does one after the window was placed some other way since the last step.
    if (FDragEdge && ((SidesOf(Edge) & ~SidesOf(FDragEdge)) || !SameRect(Cur, FDragLast)))
        EndDrag();
    if (!FDragEdge && Edge && Desktop::Get().BeginDrag(FWnd, Edge)) {
        FDragEdge = Edge;
        FDragStart = Cur;
    }
    if (FDragEdge) {
        // Offsets are from where the drag began, so that limits met on the way are not
        // carried into later steps.
        const unsigned Sides = SidesOf(FDragEdge);
        const POINT Offset{Sides & SideLeft    ? New.left - FDragStart.left
                           : Sides & SideRight ? New.right - FDragStart.right
                                               : 0,
                           Sides & SideTop      ? New.top - FDragStart.top
                           : Sides & SideBottom ? New.bottom - FDragStart.bottom
                                                : 0};
        if (!Desktop::Get().DragStep(FWnd, Offset) || !Desktop::Get().IsDragging(FWnd)) {
            FDragEdge = 0;
            FDisplay.NoteOutsideChange();
        } else {
            GetWindowRect(FWnd, &FDragLast);
            // Without a hand on the pointer the size came from a tool or the keyboard:
            // the step is the whole drag.
            if (!FDisplay.PointerButtonHeld()) EndDrag();
        }
    } else {
        FDisplay.NoteOutsideChange();
    }
    // What the form made of it goes back to the window manager from Flush.
    if (!SameRect(DesktopClientRect(), *FServer))
        ++FCorrections;
    else
        FCorrections = 0;
}

void TX11Window::EndDrag() {
    if (!FDragEdge) return;
    FDragEdge = 0;
    // The drag's end is the change the user sees as one.
    FDisplay.NoteOutsideChange();
    if (IsWindow(FWnd)) Desktop::Get().EndDrag(FWnd);
}

void TX11Window::ApplyServerChanges() {
    if (!ChangesPending()) return;
    const bool Geometry = FGeometryPending, FrameChanged = FFramePending;
    const bool StateChanged = FStatePending || !FServerStateRead;
    FGeometryPending = FStatePending = FFramePending = false;
    if (StateChanged) ReadServerState();
    const TState Before = DesktopState();
    std::optional<TFrameMetrics> NewFrame = FrameChanged ? ServerFrame() : std::nullopt;
    if (NewFrame && *NewFrame == Frame()) NewFrame.reset();
    if (NewFrame && Before == wsNormalState && FServerState != wsNormalState &&
        IsWindowVisible(FWnd)) {
        // A maximize with the frame a maximized window has: the desktop makes it the
        // size the window manager gives it, in one step; it returns to the same client
        // area as now.
        const RECT Normal = DesktopClientRect();
        FDisplay.SetFrame(*NewFrame);
        ApplyServerState();
        const TFrameMetrics& F = *NewFrame;
        if (DesktopState() != wsNormalState)
            Desktop::Get().SetRestoreRect(FWnd, {Normal.left - F.Left, Normal.top - F.Top,
                                                 Normal.right + F.Right, Normal.bottom + F.Bottom});
    } else {
        if (NewFrame) ApplyFrame(*NewFrame);
        ApplyServerState();
    }
    // A new state without a new size yet, or with the very size the old state had
    // (a late configure of the old state): that size is the old state's, and the new
    // state's own configure follows.
    const bool Stale =
        DesktopState() != Before &&
        (!Geometry || (FServerOfState && FServer && SameRect(*FServerOfState, *FServer)));
    if (!Stale) {
        ApplyServerGeometry();
        FServerOfState = FServer;
    } else {
        FServerOfState.reset();
    }
}

void TX11Window::InputChanged(bool Changed) {
    if (Changed && IsWindow(FWnd)) InvalidateRect(FWnd, nullptr, TRUE);
}

void TX11Window::HandleEvent(_XEvent& E) {
    ::Display* D = FDisplay.Handle();
    if (TakeCompletion(E)) return;
    switch (E.type) {
    case ConfigureNotify: {
        // While the user drags, only the newest size is worth a pass of the form.
        while (XCheckTypedWindowEvent(D, FWindow, ConfigureNotify, &E)) {
        }
        int X = E.xconfigure.x, Y = E.xconfigure.y;
        // A real event gives the place in the frame; the window manager's own, the screen's.
        if (!E.xconfigure.send_event) {
            Window Child;
            XTranslateCoordinates(D, FWindow, DefaultRootWindow(D), 0, 0, &X, &Y, &Child);
        }
        FServer = RECT{X, Y, X + E.xconfigure.width, Y + E.xconfigure.height};
        if (FPending) {
            if (!SameRect(*FPending, *FServer) && std::chrono::steady_clock::now() < FPendingUntil)
                return;
            FPending.reset();
        }
        FAsked = *FServer;
        FGeometryPending = true;
        break;
    }
    case PropertyNotify:
        if (E.xproperty.atom == FDisplay.Intern("_NET_FRAME_EXTENTS")) {
            FFramePending = true;
            break;
        }
        if (E.xproperty.atom == FDisplay.Intern("_NET_WM_STATE") ||
            E.xproperty.atom == FDisplay.Intern("WM_STATE"))
            FStatePending = true;
        break;
    case MapNotify:
        FMapped = true;
        FNeedsRender = true;
        break;
    case UnmapNotify:
        FMapped = false;
        FExposed = false;
        break;
    case Expose:
        if (E.xexpose.count == 0) {
            FExposed = true;
            if (!FBuffer)
                FNeedsRender = true;
            else
                Present();
        }
        break;
    case ClientMessage:
        if (static_cast<Atom>(E.xclient.data.l[0]) == FDisplay.Intern("WM_DELETE_WINDOW"))
            PostMessageW(FWnd, WM_CLOSE, 0, 0);
        break;
    case ButtonPress:
        if (E.xbutton.button == Button1) {
            const bool Double = E.xbutton.time - FLastPress < DoubleClickTime &&
                                std::abs(E.xbutton.x - FLastPressAt.x) <= 4 &&
                                std::abs(E.xbutton.y - FLastPressAt.y) <= 4;
            FLastPress = Double ? 0 : E.xbutton.time;
            FLastPressAt = {E.xbutton.x, E.xbutton.y};
            InputChanged(FInput.ButtonDown(E.xbutton.x, E.xbutton.y, Double));
        }
        break;
    case ButtonRelease:
        if (E.xbutton.button == Button1) InputChanged(FInput.ButtonUp(E.xbutton.x, E.xbutton.y));
        break;
    case MotionNotify:
        InputChanged(FInput.PointerMoved(E.xmotion.x, E.xmotion.y));
        break;
    case KeyPress: {
        char Buffer[16];
        KeySym Sym = NoSymbol;
        XLookupString(&E.xkey, Buffer, sizeof Buffer, &Sym, nullptr);
        if (E.xkey.state & Mod1Mask) {
            // Alt with a letter is a caption's accelerator; the letter is not typed.
            if (const auto C = CharacterOf(Sym)) {
                const String Key = UTF8ToString(Utf8Of(*C));
                if (Key.size() == 1) InputChanged(FInput.Accelerator(Key[0]));
            }
            break;
        }
        switch (Sym) {
        case XK_Tab:
            InputChanged(FInput.Key(E.xkey.state & ShiftMask ? ikBackTab : ikTab));
            break;
        case XK_ISO_Left_Tab:
            InputChanged(FInput.Key(ikBackTab));
            break;
        case XK_BackSpace:
            InputChanged(FInput.Key(ikBackSpace));
            break;
        case XK_Delete:
        case XK_KP_Delete:
            InputChanged(FInput.Key(ikDelete));
            break;
        case XK_Left:
        case XK_KP_Left:
            InputChanged(FInput.Key(ikLeft));
            break;
        case XK_Right:
        case XK_KP_Right:
            InputChanged(FInput.Key(ikRight));
            break;
        case XK_Home:
            InputChanged(FInput.Key(ikHome));
            break;
        case XK_End:
            InputChanged(FInput.Key(ikEnd));
            break;
        case XK_Return:
        case XK_KP_Enter:
            InputChanged(FInput.Key(ikReturn));
            break;
        case XK_Escape:
            InputChanged(FInput.Key(ikEscape));
            break;
        default:
            if (const auto C = CharacterOf(Sym))
                InputChanged(FInput.Key(ikChar, UTF8ToString(Utf8Of(*C))));
        }
        break;
    }
    default:
        break;
    }
}

void TX11Window::RequestClientSize(int Width, int Height) {
    XResizeWindow(FDisplay.Handle(), FWindow, static_cast<unsigned>(std::max(Width, 1)),
                  static_cast<unsigned>(std::max(Height, 1)));
    XFlush(FDisplay.Handle());
}

void TX11Window::RequestClientRect(const RECT& R) {
    XMoveResizeWindow(FDisplay.Handle(), FWindow, R.left, R.top,
                      static_cast<unsigned>(std::max<LONG>(R.right - R.left, 1)),
                      static_cast<unsigned>(std::max<LONG>(R.bottom - R.top, 1)));
    XFlush(FDisplay.Handle());
}

void TX11Window::RequestState(TState State) {
    ::Display* D = FDisplay.Handle();
    if (State == wsMinimizedState) {
        XIconifyWindow(D, FWindow, DefaultScreen(D));
    } else {
        if (FServerState == wsMinimizedState) XMapRaised(D, FWindow);
        SetNetState(State == wsMaximizedState, "_NET_WM_STATE_MAXIMIZED_VERT",
                    "_NET_WM_STATE_MAXIMIZED_HORZ");
    }
    XFlush(D);
}

void TX11Window::SendClick(int X, int Y) {
    ::Display* D = FDisplay.Handle();
    for (int Type : {ButtonPress, ButtonRelease}) {
        XEvent E{};
        E.xbutton.type = Type;
        E.xbutton.display = D;
        E.xbutton.window = FWindow;
        E.xbutton.root = DefaultRootWindow(D);
        E.xbutton.x = X;
        E.xbutton.y = Y;
        E.xbutton.button = Button1;
        E.xbutton.same_screen = True;
        E.xbutton.time = CurrentTime;
        XSendEvent(D, FWindow, False, Type == ButtonPress ? ButtonPressMask : ButtonReleaseMask,
                   &E);
    }
    XFlush(D);
}

// Window geometry: moving, sizing, showing, the states and the user's drag, each
// sending its messages before it returns.

#include "DesktopState.h"
#include "TDisplayBackend.h"

using namespace WinImpl;

namespace {

// Shared base flags for moves that leave stacking order and activation alone. Position and size
// still apply unless a caller adds SWP_NOMOVE or SWP_NOSIZE.
constexpr UINT PlainMove = SWP_NOZORDER | SWP_NOACTIVATE;

// Packs x into the low word and y into the high word, keeping 16 bits of each. A negative
// coordinate survives as its two's complement: -5 becomes 0xFFFB, so a receiver has to sign-extend
// it.
LPARAM PackPoint(POINT P) {
    return MAKELPARAM(static_cast<WORD>(P.x), static_cast<WORD>(P.y));
}

// Gives the window its new rectangle and tells it: WM_NCPAINT when it was shown or
// its size changed while it is visible, then WM_WINDOWPOSCHANGED, whose default
// handling sends WM_MOVE when the client area's origin moved and WM_SIZE when its
// size changed or the state did.
void Place(HWND Wnd, WINDOWPOS Pos, bool StateChanged) {
    auto& S = State();
    bool Frame;
    const UINT Flags = Pos.flags;
    {
        // The record pointer is valid just inside this block. The messages go out after the lock
        // is released, and their handlers may change or destroy the window.
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, Wnd);
        if (!W) return;
        // Measured before the frame kind, rectangle or visibility change, so that the comparison
        // further down also notices a client area that shifted because the frame did.
        POINT OldOrigin = ClientOriginInParent(S, *W), OldSize = ClientSize(S, *W);
        RECT Old = W->Rect;
        if (Flags & SWP_FRAMECHANGED) W->Kind = Desktop::FrameKindForStyles(W->Style, W->ExStyle);
        const bool Move = !(Flags & SWP_NOMOVE), Size = !(Flags & SWP_NOSIZE);
        // A part withheld by SWP_NOMOVE or SWP_NOSIZE is taken from the old rectangle, so whatever
        // the caller passed for it is ignored.
        RECT R = WindowRectAt(Move ? Pos.x : Old.left, Move ? Pos.y : Old.top,
                              Size ? Pos.cx : Old.right - Old.left,
                              Size ? Pos.cy : Old.bottom - Old.top);
        W->Rect = R;
        bool Shown = (Flags & SWP_SHOWWINDOW) && !W->Visible;
        if (Shown) W->Visible = true;
        if (Flags & SWP_HIDEWINDOW) W->Visible = false;
        const POINT NewOrigin = ClientOriginInParent(S, *W), NewSize = ClientSize(S, *W);
        const bool Moved = NewOrigin.x != OldOrigin.x || NewOrigin.y != OldOrigin.y;
        // A state change counts as a new size even if the client area measures the same, because
        // WM_SIZE is also what reports minimized, maximized or restored.
        const bool Sized = StateChanged || NewSize.x != OldSize.x || NewSize.y != OldSize.y;
        int OldW = Old.right - Old.left, OldH = Old.bottom - Old.top;
        int NewW = R.right - R.left, NewH = R.bottom - R.top;
        bool Resized = NewW != OldW || NewH != OldH;
        Frame = W->Visible && (Shown || Resized || (Flags & SWP_FRAMECHANGED));
        if (!(Flags & SWP_NOREDRAW) && W->Visible) {
            bool Grew = NewW > OldW || NewH > OldH;
            bool Redraw = (NewW != OldW && (W->ClassStyle & CS_HREDRAW)) ||
                          (NewH != OldH && (W->ClassStyle & CS_VREDRAW));
            // Shrinking leaves the contents valid unless the class asks for a redraw. Going from
            // 200x100 to 150x100 invalidates the window with CS_HREDRAW but not with CS_VREDRAW
            // alone, since the height is unchanged.
            if (Shown || Grew || Redraw) SetInvalid(S, *W, true);
            // What a child leaves uncovered is the parent's to paint.
            bool Changed = R.left != Old.left || R.top != Old.top || Resized;
            if (Changed && W->Parent)
                if (TWindowRecord* P = Find(S, W->Parent)) SetInvalid(S, *P, true);
        }
        // The handler of WM_WINDOWPOSCHANGED gets the rectangle actually applied, not the one
        // requested. The two client flags added here are what SendSizeAndMove reads to leave out
        // WM_MOVE or WM_SIZE.
        Pos = {Wnd,
               nullptr,
               R.left,
               R.top,
               NewW,
               NewH,
               Flags | (Moved ? 0 : SWP_NOCLIENTMOVE) | (Sized ? 0 : SWP_NOCLIENTSIZE)};
    }
    if (Frame) Deliver(Wnd, WM_NCPAINT, 1, 0, true);
    Deliver(Wnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&Pos), true);
    if (TDisplayBackend* B = DisplayBackend()) B->WindowChanged(Wnd);
}

// WM_SHOWWINDOW for a window that is hidden; the showing itself is the move's.
UINT Reveal(HWND Wnd, bool WasVisible) {
    // The returned flag is meant to be joined to the flags of the move that follows. Zero means
    // the window was already visible, so no message is sent and nothing is added.
    if (WasVisible) return 0;
    Deliver(Wnd, WM_SHOWWINDOW, TRUE, 0, true);
    return SWP_SHOWWINDOW;
}

// Announces the hiding first, while the record still says visible, and then clears the visibility
// through an ordinary position change that keeps place and size.
void Hide(HWND Wnd) {
    Deliver(Wnd, WM_SHOWWINDOW, FALSE, 0, true);
    SetWindowPosCore(Wnd, 0, 0, 0, 0, PlainMove | SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
    auto& S = State();
    // Place invalidates a parent only for a window that is still visible, so the area uncovered by
    // hiding is handled here. The window is looked up afresh because the messages above may have
    // destroyed it.
    TDesktopLock Lock(S.Mutex);
    if (TWindowRecord* W = Find(S, Wnd))
        if (TWindowRecord* P = W->Parent ? Find(S, W->Parent) : nullptr) SetInvalid(S, *P, true);
}

// Makes a hidden window visible without touching its place or state. For a window that is already
// visible it sends nothing at all.
void Show(HWND Wnd, bool WasVisible) {
    if (UINT Shown = Reveal(Wnd, WasVisible))
        SetWindowPosCore(Wnd, 0, 0, 0, 0, PlainMove | SWP_NOMOVE | SWP_NOSIZE | Shown);
}

void Minimize(HWND Wnd, bool WasVisible) {
    auto& S = State();
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, Wnd);
        if (!W) return;
        // A maximized window's RestoreRect already holds its normal place. Overwriting it with the
        // maximized rectangle would lose the place to which Restore must return.
        if (!W->Maximized) W->RestoreRect = W->Rect;
        // Has to be read before Maximized is cleared on the next line. ShowCore uses it to take
        // SW_RESTORE back to the maximized state instead of the normal one.
        W->RestoreToMaximized = W->Maximized;
        W->Maximized = false;
        W->Minimized = true;
    }
    UINT Shown = Reveal(Wnd, WasVisible);
    // The state was recorded before this move on purpose: HoldToTrackingSizes skips minimized
    // windows, so the small size is not raised to the tracking minimum, and WM_SIZE reports
    // SIZE_MINIMIZED.
    SetWindowPosCore(Wnd, MinimizedPosition, MinimizedPosition, MinimizedWidth, MinimizedHeight,
                     PlainMove | Shown, true);
}

// A top-level window's maximized size that covers the primary screen is fitted to
// the work area, and its position moved with it; any other size is the window's own.
void FitToWorkArea(TDesktopState& S, const TWindowRecord& W, MINMAXINFO& Limits) {
    // With a 1000x800 screen and a work area of 1000x760, a limit of 1016x816 becomes 1016x776:
    // the 40 rows outside the work area come off and the border overhang of 16 stays.
    if (W.Parent || Limits.ptMaxSize.x < S.ScreenWidth || Limits.ptMaxSize.y < S.ScreenHeight)
        return;
    RECT Area = WorkArea(S);
    Limits.ptMaxSize.x -= S.ScreenWidth - (Area.right - Area.left);
    Limits.ptMaxSize.y -= S.ScreenHeight - (Area.bottom - Area.top);
    Limits.ptMaxPosition.x += Area.left;
    Limits.ptMaxPosition.y += Area.top;
}

// Works in two locked steps with WM_GETMINMAXINFO between them, so that the window procedure can
// adjust the limits while the lock is not held here.
void Maximize(HWND Wnd, bool WasVisible) {
    auto& S = State();
    MINMAXINFO Limits;
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, Wnd);
        if (!W) return;
        Limits = DefaultMinMaxInfo(S, *W);
    }
    Deliver(Wnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&Limits), true);
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, Wnd);
        // The window may have been destroyed while it answered the message, so nothing from the
        // first lookup is reused.
        if (!W) return;
        // Fitting comes after the message, so a screen-sized answer from the window procedure is
        // fitted in the same way as the default.
        FitToWorkArea(S, *W, Limits);
        // Saved from the normal state alone. A minimized or maximized window's current rectangle
        // is not its normal place, and RestoreRect was already filled when it left that state.
        if (!W->Minimized && !W->Maximized) W->RestoreRect = W->Rect;
        W->Minimized = false;
        W->Maximized = true;
        W->RestoreToMaximized = false;
    }
    // The move asks for the tracking sizes again and holds the window to them.
    UINT Shown = Reveal(Wnd, WasVisible);
    SetWindowPosCore(Wnd, Limits.ptMaxPosition.x, Limits.ptMaxPosition.y, Limits.ptMaxSize.x,
                     Limits.ptMaxSize.y, PlainMove | Shown, true);
}

// Returns to the normal place from either state. Both state flags are cleared before the move, so
// that WM_SIZE reports SIZE_RESTORED and the tracking sizes apply again.
void Restore(HWND Wnd, bool WasVisible) {
    auto& S = State();
    RECT R;
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, Wnd);
        if (!W) return;
        W->Minimized = false;
        W->Maximized = false;
        W->RestoreToMaximized = false;
        R = W->RestoreRect;
    }
    UINT Shown = Reveal(Wnd, WasVisible);
    SetWindowPosCore(Wnd, R.left, R.top, R.right - R.left, R.bottom - R.top, PlainMove | Shown,
                     true);
}

// Common body of the queries that fill a caller's structure. ShouldFail is asked first, then the
// output pointer is checked, then the window. Fill runs with the lock held, so it should just
// compute from the records and not send messages.
template <typename TOut, typename TFill>
BOOL WithWindow(std::string_view Function, HWND Wnd, TOut* Out, TFill Fill) {
    if (ShouldFail(Function)) return FALSE;
    if (!Out) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    TWindowRecord* W = FindOrInvalid(S, Wnd);
    if (!W) return FALSE;
    Fill(S, *W, Out);
    return TRUE;
}

} // namespace

namespace WinImpl {

// Every move, size change and showing in this file passes through here: WM_WINDOWPOSCHANGING
// first, then Place applies what the handlers left in Pos. StateChanged makes WM_SIZE due even at
// an equal size. TRUE means the window existed at the start, not that it survived its messages.
BOOL SetWindowPosCore(HWND Wnd, int X, int Y, int Cx, int Cy, UINT Flags, bool StateChanged) {
    if (!IsWindow(Wnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // The procedure may change the place; DefWindowProc holds the size to the
    // tracking sizes.
    WINDOWPOS Pos{Wnd, nullptr, X, Y, Cx, Cy, Flags};
    Deliver(Wnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&Pos), true);
    Place(Wnd, Pos, StateChanged);
    return TRUE;
}

// Turns a finished position change into WM_MOVE and WM_SIZE. Place and size come from the record,
// while the flags in Pos decide which of the two messages is due.
void SendSizeAndMove(HWND Wnd, const WINDOWPOS& Pos) {
    auto& S = State();
    WPARAM Kind;
    POINT Size, Origin;
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, Wnd);
        if (!W) return;
        // Minimized is tested before maximized, and the result becomes the wParam of WM_SIZE.
        Kind = W->Minimized ? SIZE_MINIMIZED : W->Maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
        Size = ClientSize(S, *W);
        Origin = ClientOriginInParent(S, *W);
    }
    if (!(Pos.flags & SWP_NOCLIENTMOVE)) Deliver(Wnd, WM_MOVE, 0, PackPoint(Origin), true);
    // The handler of WM_MOVE may have destroyed the window, hence the second check before WM_SIZE.
    if (!(Pos.flags & SWP_NOCLIENTSIZE) && IsWindow(Wnd))
        Deliver(Wnd, WM_SIZE, Kind, PackPoint(Size), true);
}

// Edits the size in Pos in place, which is how the limits reach the move in progress. Minimized
// windows and those for which SendsMinMaxInfo is false keep the requested size.
void HoldToTrackingSizes(HWND Wnd, WINDOWPOS& Pos) {
    if (Pos.flags & SWP_NOSIZE) return;
    auto& S = State();
    MINMAXINFO Limits;
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, Wnd);
        if (!W || W->Minimized || !SendsMinMaxInfo(*W)) return;
        Limits = DefaultMinMaxInfo(S, *W);
    }
    Deliver(Wnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&Limits), true);
    Pos.cx = HoldToTrack(Pos.cx, Limits.ptMinTrackSize.x, Limits.ptMaxTrackSize.x);
    Pos.cy = HoldToTrack(Pos.cy, Limits.ptMinTrackSize.y, Limits.ptMaxTrackSize.y);
}

} // namespace WinImpl

BOOL MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
    if (ShouldFail("MoveWindow")) return FALSE;
    // Without bRepaint the move carries SWP_NOREDRAW, so Place invalidates neither the window nor
    // its parent.
    if (!SetWindowPosCore(hWnd, X, Y, nWidth, nHeight, PlainMove | (bRepaint ? 0 : SWP_NOREDRAW)))
        return FALSE;
    // As documented, a repainting move updates the window at once.
    if (bRepaint) UpdateCore(hWnd);
    return TRUE;
}

BOOL SetWindowPos(HWND hWnd, HWND, int X, int Y, int cx, int cy, UINT uFlags) {
    if (ShouldFail("SetWindowPos")) return FALSE;
    // Unlike MoveWindow, this does not follow with UpdateCore; the invalid area stays marked for a
    // later paint.
    return SetWindowPosCore(hWnd, X, Y, cx, cy, uFlags);
}

BOOL ShowWindow(HWND hWnd, int nCmdShow) {
    if (ShouldFail("ShowWindow")) return FALSE;
    return ShowCore(hWnd, nCmdShow);
}

namespace WinImpl {

// Sends the size and position messages still due to a window once it is visible. While it is
// hidden the debt stays recorded, so a later showing settles it.
void SendOwedSizeAndMove(HWND Wnd) {
    auto& S = State();
    WPARAM Kind;
    POINT Size, Origin;
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, Wnd);
        if (!W || !W->SizeMoveOwed || !W->Visible) return;
        // Cleared before anything is sent, so that a handler which shows the window again does not
        // cause a second pair.
        W->SizeMoveOwed = false;
        Kind = W->Minimized ? SIZE_MINIMIZED : W->Maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
        Size = ClientSize(S, *W);
        Origin = ClientOriginInParent(S, *W);
    }
    Deliver(Wnd, WM_SIZE, Kind, PackPoint(Size), true);
    Deliver(Wnd, WM_MOVE, 0, PackPoint(Origin), true);
}

// Maps a show command to hiding, showing or a state change, judged by one snapshot of the window
// taken before any message goes out. The result is the earlier visibility, so FALSE is also the
// normal answer for a window that was hidden.
BOOL ShowCore(HWND hWnd, int nCmdShow) {
    if (nCmdShow < SW_HIDE || nCmdShow > SW_FORCEMINIMIZE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto& S = State();
    bool WasVisible, Min, Max, BackToMax;
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = FindOrInvalid(S, hWnd);
        if (!W) return FALSE;
        WasVisible = W->Visible;
        Min = W->Minimized;
        Max = W->Maximized;
        BackToMax = W->RestoreToMaximized;
    }
    switch (nCmdShow) {
    case SW_HIDE:
        if (WasVisible) Hide(hWnd);
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        // A window that is already minimized is at most made visible. Running Minimize again would
        // store the minimized rectangle as its RestoreRect.
        if (Min)
            Show(hWnd, WasVisible);
        else
            Minimize(hWnd, WasVisible);
        break;
    case SW_SHOWMAXIMIZED:
        if (Max)
            Show(hWnd, WasVisible);
        else
            Maximize(hWnd, WasVisible);
        break;
    case SW_RESTORE:
        // A window minimized while maximized goes back to maximized first; a second SW_RESTORE
        // then brings the normal place, because Maximize clears RestoreToMaximized.
        if (Min && BackToMax)
            Maximize(hWnd, WasVisible);
        else if (Min || Max)
            Restore(hWnd, WasVisible);
        else
            Show(hWnd, WasVisible);
        break;
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
        // Unlike SW_RESTORE, this goes straight to the normal place even if the window was
        // maximized before it was minimized.
        if (Min || Max)
            Restore(hWnd, WasVisible);
        else
            Show(hWnd, WasVisible);
        break;
    // The remaining commands, such as SW_SHOW and SW_SHOWNA, keep the minimized or maximized state
    // as it is.
    default:
        Show(hWnd, WasVisible);
        break;
    }
    SendOwedSizeAndMove(hWnd);
    return WasVisible ? TRUE : FALSE;
}

} // namespace WinImpl

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect) {
    return WithWindow(
        "GetWindowRect", hWnd, lpRect,
        [](TDesktopState& S, TWindowRecord& W, RECT* Out) { *Out = WindowRectOnScreen(S, W); });
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect) {
    return WithWindow("GetClientRect", hWnd, lpRect,
                      [](TDesktopState& S, TWindowRecord& W, RECT* Out) {
                          // Client coordinates start at the client area's own corner, so right and
                          // bottom are simply its width and height.
                          POINT Size = ClientSize(S, W);
                          *Out = {0, 0, Size.x, Size.y};
                      });
}

BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
    return WithWindow("ClientToScreen", hWnd, lpPoint,
                      [](TDesktopState& S, TWindowRecord& W, POINT* P) {
                          // With the client origin at (100, 50) on the screen, the client point
                          // (5, 5) becomes (105, 55); ScreenToClient subtracts the same origin.
                          POINT O = ClientOriginOnScreen(S, W);
                          *P = {P->x + O.x, P->y + O.y};
                      });
}

BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
    return WithWindow("ScreenToClient", hWnd, lpPoint,
                      [](TDesktopState& S, TWindowRecord& W, POINT* P) {
                          POINT O = ClientOriginOnScreen(S, W);
                          *P = {P->x - O.x, P->y - O.y};
                      });
}

// Grows a wanted client rectangle to the window rectangle around it. With frame sizes of 8 left,
// 30 top, 8 right and 8 bottom and a 20-high menu, (0, 0, 200, 100) becomes (-8, -50, 208, 108).
BOOL AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle) {
    if (ShouldFail("AdjustWindowRectEx")) return FALSE;
    if (!lpRect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    TFrameMetrics F = Desktop::Get().FrameMetricsForStyles(dwStyle, dwExStyle);
    lpRect->left -= F.Left;
    lpRect->top -= F.Top + (bMenu ? GetSystemMetrics(SM_CYMENU) : 0);
    lpRect->right += F.Right;
    lpRect->bottom += F.Bottom;
    return TRUE;
}

BOOL OffsetRect(LPRECT lprc, int dx, int dy) {
    if (ShouldFail("OffsetRect") || !lprc) return FALSE;
    *lprc = {lprc->left + dx, lprc->top + dy, lprc->right + dx, lprc->bottom + dy};
    return TRUE;
}

BOOL EqualRect(const RECT* lprc1, const RECT* lprc2) {
    // A null rectangle gives FALSE without setting the last error, so the result alone does not
    // tell it from unequal rectangles.
    if (ShouldFail("EqualRect") || !lprc1 || !lprc2) return FALSE;
    return lprc1->left == lprc2->left && lprc1->top == lprc2->top && lprc1->right == lprc2->right &&
           lprc1->bottom == lprc2->bottom;
}

int GetSystemMetrics(int nIndex) {
    if (ShouldFail("GetSystemMetrics")) return 0;
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    RECT Work = WorkArea(S);
    TFrameMetrics F = S.Frames[static_cast<int>(TFrameKind::Sizeable)];
    switch (nIndex) {
    case SM_CXSCREEN:
        return S.ScreenWidth;
    case SM_CYSCREEN:
        return S.ScreenHeight;
    case SM_CYMENU:
        return 20;
    case SM_CXMINTRACK:
        return MinTrackWidth;
    case SM_CYMINTRACK:
        return MinTrackHeight;
    case SM_CXMINIMIZED:
        return MinimizedWidth;
    case SM_CYMINIMIZED:
        return MinimizedHeight;
    case SM_CXMAXTRACK:
        return MaxTrackSize(S).x;
    case SM_CYMAXTRACK:
        return MaxTrackSize(S).y;
    case SM_CXMAXIMIZED:
        return Work.right - Work.left + F.Left + F.Right;
    case SM_CYMAXIMIZED:
        // The bottom border is counted twice instead of adding F.Top. A work area 760 high with a
        // bottom border of 8 gives 776.
        return Work.bottom - Work.top + 2 * F.Bottom;
    default:
        return 0;
    }
}

// Each offset is measured from where the drag began, not from the previous step: 10 and then 25 on
// the right edge widen the window by 25 in the end, limits permitting. EndDrag's result is ignored
// because a step may already have closed the session.
bool Desktop::Drag(HWND Wnd, UINT Edge, const std::vector<POINT>& Offsets) {
    if (!BeginDrag(Wnd, Edge)) return false;
    for (POINT D : Offsets)
        if (!DragStep(Wnd, D)) break;
    EndDrag(Wnd);
    return true;
}

// Opens a drag session for a window in its normal state with a sizing border. A second drag on the
// same window is refused until the first has ended.
bool Desktop::BeginDrag(HWND Wnd, UINT Edge) {
    if (Edge < WMSZ_LEFT || Edge > WMSZ_BOTTOMRIGHT) return false;
    auto& S = State();
    MINMAXINFO Limits;
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, Wnd);
        if (!W || W->Dragging || W->Minimized || W->Maximized || !(W->Style & WS_THICKFRAME))
            return false;
        POINT ParentOrigin{0, 0};
        if (TWindowRecord* P = W->Parent ? Find(S, W->Parent) : nullptr)
            ParentOrigin = ClientOriginOnScreen(S, *P);
        Limits = DefaultMinMaxInfo(S, *W);
        // Held before anything is sent, so that a second drag cannot start meanwhile.
        W->Dragging = std::make_unique<TWindowRecord::TDragSession>(
            TWindowRecord::TDragSession{Edge, WindowRectOnScreen(S, *W), ParentOrigin, Limits});
    }
    Deliver(Wnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&Limits), true);
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, Wnd);
        // The drag did begin, so the answer stays true even if a handler has ended it or destroyed
        // the window; the next DragStep then returns false.
        if (!W || !W->Dragging) return true;
        // The window procedure's answer is kept for the whole drag, and DragStep takes its limits
        // from here.
        W->Dragging->Limits = Limits;
    }
    Deliver(Wnd, WM_ENTERSIZEMOVE, 0, 0, true);
    return true;
}

bool Desktop::DragStep(HWND Wnd, POINT D) {
    auto& S = State();
    TWindowRecord::TDragSession Session;
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, Wnd);
        if (!W || !W->Dragging) return false;
        if (W->Minimized || W->Maximized) {
            // Its border is no longer there to drag.
            W->Dragging.reset();
            // Zero marks a drag that was cut short. It cannot be a real edge, as BeginDrag accepts
            // values from WMSZ_LEFT to WMSZ_BOTTOMRIGHT.
            Session.Edge = 0;
        } else {
            // A copy is taken so that the step can go on without the lock, even if a handler ends
            // the drag meanwhile.
            Session = *W->Dragging;
        }
    }
    if (Session.Edge == 0) {
        Deliver(Wnd, WM_EXITSIZEMOVE, 0, 0, true);
        return false;
    }
    const UINT Edge = Session.Edge;
    const MINMAXINFO& Limits = Session.Limits;
    bool Left = Edge == WMSZ_LEFT || Edge == WMSZ_TOPLEFT || Edge == WMSZ_BOTTOMLEFT;
    bool Right = Edge == WMSZ_RIGHT || Edge == WMSZ_TOPRIGHT || Edge == WMSZ_BOTTOMRIGHT;
    bool Top = Edge == WMSZ_TOP || Edge == WMSZ_TOPLEFT || Edge == WMSZ_TOPRIGHT;
    bool Bottom = Edge == WMSZ_BOTTOM || Edge == WMSZ_BOTTOMLEFT || Edge == WMSZ_BOTTOMRIGHT;
    // Starting from the rectangle at the beginning of the drag keeps earlier clamping or handler
    // changes from adding up over the steps.
    RECT R = Session.Start;
    if (Left) R.left += D.x;
    if (Right) R.right += D.x;
    if (Top) R.top += D.y;
    if (Bottom) R.bottom += D.y;
    // The edge that does not move holds while the size is kept to the limits.
    int Width = HoldToTrack(R.right - R.left, Limits.ptMinTrackSize.x, Limits.ptMaxTrackSize.x);
    int Height = HoldToTrack(R.bottom - R.top, Limits.ptMinTrackSize.y, Limits.ptMaxTrackSize.y);
    // Dragging the left edge of a window spanning 100 to 300 by 100 leaves a width of 100; if that
    // is held to 150, left becomes 150 and right stays at 300.
    if (Left)
        R.left = R.right - Width;
    else
        R.right = R.left + Width;
    if (Top)
        R.top = R.bottom - Height;
    else
        R.bottom = R.top + Height;
    // The handler may rewrite the rectangle, which is in screen coordinates, and whatever it
    // leaves is what gets applied.
    Deliver(Wnd, WM_SIZING, Edge, reinterpret_cast<LPARAM>(&R), true);
    if (!IsWindow(Wnd)) return false;
    // A position is stored relative to the parent's client area, so the parent's origin, noted
    // when the drag began, is taken off. For a top-level window it is (0, 0).
    SetWindowPosCore(Wnd, R.left - Session.ParentOrigin.x, R.top - Session.ParentOrigin.y,
                     R.right - R.left, R.bottom - R.top, PlainMove);
    return IsWindow(Wnd);
}

bool Desktop::EndDrag(HWND Wnd) {
    auto& S = State();
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, Wnd);
        if (!W || !W->Dragging) return false;
        // Removed before WM_EXITSIZEMOVE goes out, so IsDragging is already false for the handler
        // and a nested EndDrag finds nothing to end.
        W->Dragging.reset();
    }
    Deliver(Wnd, WM_EXITSIZEMOVE, 0, 0, true);
    return true;
}

bool Desktop::IsDragging(HWND Wnd) const {
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    const TWindowRecord* W = Find(S, Wnd);
    return W && W->Dragging;
}

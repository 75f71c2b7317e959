// What the form's messages get besides the rescale: the start size and place at the
// first show, the maximized size and tracking size, the drag limits, the work after
// each rescale, and on version 4.10 the move after the screen size has changed.
#include "component/window/ScalvaneUnit.h"
#include "vcl/forms/TCustomForm.h"

bool TScalvane::InMDIException() const {
    const TCustomForm* Form = OwnerForm();
    return Form && Form->FormStyle() == fsMDIChild && Form->WindowState() != wsNormal;
}

void TScalvane::FirstShow(HWND Wnd, bool HookPath) {
    // A minimized form waits for a later showing.
    if (IsIconic(Wnd)) return;
    if (InMDIException()) return;
    if (HookPath) {
        LastScreenWidth = GetSystemMetrics(SM_CXSCREEN);
        LastScreenHeight = GetSystemMetrics(SM_CYSCREEN);
    }
    int32_t W, H, Edge;
    ScreenWorkArea(FValidTaskbar, W, H, Edge);
    int32_t Width, Height;
    if (StartSizeSet()) {
        Width = FFormWidth;
        Height = FFormHeight;
    } else {
        RECT R{};
        GetWindowRect(Wnd, &R);
        Width = R.right - R.left;
        Height = R.bottom - R.top;
    }
    if (Width > W) Width = W;
    if (Height > H) Height = H;
    PlaceForm(OwnerForm(), FFormPos, FValidTaskbar, Width, Height);
}

void TScalvane::LimitMaxInfo(HWND Wnd, MINMAXINFO& Info, bool HookPath) {
    if (IsIconic(Wnd)) return;
    if (InMDIException()) return;
    int32_t W, H, Edge;
    const RECT T = ScreenWorkArea(FValidTaskbar, W, H, Edge).rc;
    const int32_t TbW = T.right - T.left, TbH = T.bottom - T.top;
    const bool MaxSet = MaxSizeSet();
    int32_t MaxX = MaxSet ? FFormMaxWidth : W;
    int32_t MaxY = MaxSet ? FFormMaxHeight : H;
    if (MaxX > W) MaxX = W;
    if (MaxY > H) MaxY = H;
    int32_t PosX = Info.ptMaxPosition.x, PosY = Info.ptMaxPosition.y;
    if (MaxSet) {
        // The maximized window keeps the form's corner, pulled back inside the area and
        // clear of a taskbar at the top or left.
        RECT R{};
        GetWindowRect(Wnd, &R);
        if (R.left < 0)
            PosX = Edge == 1 ? TbW : 0;
        else if (R.right <= W)
            PosX = Edge == 1 && R.left <= TbW ? TbW : R.left;
        else
            PosX = W - MaxX + (Edge == 1 ? TbW : 0);
        if (R.top < 0)
            PosY = Edge == 0 ? TbH : 0;
        else if (R.bottom <= H)
            PosY = Edge == 0 && R.top <= TbH ? TbH : R.top;
        else
            PosY = H - MaxY + (Edge == 0 ? TbH : 0);
        if (PosX < 0) PosX = 0;
        if (PosY < 0) PosY = 0;
    }
    // There the maximized position counts from the work area's corner.
    if (HookPath && IsVersion410()) {
        if (Edge == 0) PosY -= TbH;
        if (Edge == 1) PosX -= TbW;
    }
    // No smallest tracking size: the minimum acts on drags alone.
    Info.ptMaxSize = {MaxX, MaxY};
    Info.ptMaxTrackSize = {MaxX, MaxY};
    Info.ptMaxPosition = {PosX, PosY};
}

void TScalvane::LimitDragRect(RECT& Rect) const {
    // Only the right and bottom edges move, whichever edge the user drags.
    if (MaxSizeSet()) {
        if (Rect.right - Rect.left > FFormMaxWidth) Rect.right = Rect.left + FFormMaxWidth;
        if (Rect.bottom - Rect.top > FFormMaxHeight) Rect.bottom = Rect.top + FFormMaxHeight;
    }
    if (MinSizeSet()) {
        if (Rect.right - Rect.left < FFormMinWidth) Rect.right = Rect.left + FFormMinWidth;
        if (Rect.bottom - Rect.top < FFormMinHeight) Rect.bottom = Rect.top + FFormMinHeight;
    }
}

void TScalvane::KeepZoomedInWorkArea(HWND Wnd) {
    int32_t W, H, Edge;
    const RECT T = ScreenWorkArea(FValidTaskbar, W, H, Edge).rc;
    RECT R{};
    GetWindowRect(Wnd, &R);
    // W and H become the work area's right and bottom edges.
    if (Edge == 0 && FValidTaskbar) H += T.bottom - T.top;
    if (Edge == 1 && FValidTaskbar) W += T.right - T.left;
    if (R.bottom > H || R.right > W) {
        int32_t X = R.left, Y = R.top;
        if (R.bottom > H) Y = H - (R.bottom - R.top);
        if (R.right > W) X = W - (R.right - R.left);
        MoveWindow(Wnd, X, Y, R.right - R.left, R.bottom - R.top, TRUE);
    }
}

void TScalvane::ResizeEnd(HWND Wnd, double XScale, double YScale) {
    // Marked resized even when the handler fails, unless the handler (here or in a
    // resize end that a move set off) freed the instance.
    struct TMark {
        TScalvane& Self;
        TResizeEndFrame Frame;
        // The frame leaves the list in the destructor, or the instance's own
        // destructor marks it dead: the list never outlives it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        explicit TMark(TScalvane& S) : Self(S), Frame{true, S.FResizeEnds} {
            S.FResizeEnds = &Frame;
        }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        ~TMark() {
            if (!Frame.Alive) return;
            Self.FResizeEnds = Frame.Outer;
            Self.FIsResized = true;
        }
    } Mark(*this);
    if (MaxSizeSet() && IsZoomed(Wnd)) KeepZoomedInWorkArea(Wnd);
    if (!Mark.Frame.Alive) return;
    if (FOnExitResize) FOnExitResize(this, XScale, YScale);
}

void TScalvane::CheckScreenChange(HWND Wnd) {
    if (IsIconic(Wnd)) return;
    // Once per change of the screen size: later frame repaints pass without work.
    const int32_t SW = GetSystemMetrics(SM_CXSCREEN), SH = GetSystemMetrics(SM_CYSCREEN);
    if (SW == LastScreenWidth && SH == LastScreenHeight) return;
    LastScreenWidth = SW;
    LastScreenHeight = SH;
    int32_t W, H, Edge;
    ScreenWorkArea(FValidTaskbar, W, H, Edge);
    RECT R{};
    GetWindowRect(Wnd, &R);
    int32_t Width = R.right - R.left, Height = R.bottom - R.top;
    if (Width > W) Width = W;
    if (Height > H) Height = H;
    int32_t X = R.left, Y = R.top;
    if (X + Width > W) X = W - Width;
    if (Y + Height > H) Y = H - Height;
    MoveWindow(Wnd, X, Y, Width, Height, TRUE);
}

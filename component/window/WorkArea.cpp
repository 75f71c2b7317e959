// The primary screen's usable area and the taskbar's side, the invisible frame that
// the desktop window manager draws around windows, and the placement of the form on
// that area, which the FormPos setter runs at once.
#include "component/window/ScalvaneUnit.h"
#include "vcl/forms/TCustomForm.h"

namespace {
// The component's own code for the taskbar's side, not the order of the ABE values.
int32_t TaskbarEdgeCode(UINT Edge) {
    switch (Edge) {
    case ABE_TOP:
        return 0;
    case ABE_LEFT:
        return 1;
    case ABE_RIGHT:
        return 2;
    case ABE_BOTTOM:
        return 3;
    default:
        return -1;
    }
}

using TGetWindowAttribute = HRESULT (*)(HWND, DWORD, PVOID, DWORD);
TGetWindowAttribute DwmGetFrameBounds = nullptr;

// Bound on first use from the library that the unit start loaded, so that the
// component also runs where the library or the function is missing.
TGetWindowAttribute FrameBoundsQuery() {
    if (!DwmGetFrameBounds && DwmLibrary)
        DwmGetFrameBounds = reinterpret_cast<TGetWindowAttribute>(
            GetProcAddress(DwmLibrary, "DwmGetWindowAttribute"));
    return DwmGetFrameBounds;
}
} // namespace

APPBARDATA ScreenWorkArea(bool ValidTaskbar, int32_t& W, int32_t& H, int32_t& TaskbarEdge) {
    APPBARDATA Bar{};
    W = GetSystemMetrics(SM_CXSCREEN);
    H = GetSystemMetrics(SM_CYSCREEN);
    TaskbarEdge = -1;
    if (OSMajorVersion > 3) {
        Bar.cbSize = sizeof Bar;
        const UINT_PTR State = SHAppBarMessage(ABM_GETSTATE, &Bar);
        SHAppBarMessage(ABM_GETTASKBARPOS, &Bar);
        RECT& T = Bar.rc;
        if (T.top < 0) T.top = 0;
        if (T.left < 0) T.left = 0;
        if (T.right > W) T.right = W;
        if (T.bottom > H) T.bottom = H;
        TaskbarEdge = TaskbarEdgeCode(Bar.uEdge);
        // A taskbar that hides itself takes no room.
        if (State & ABS_AUTOHIDE) {
            switch (TaskbarEdge) {
            case 0:
                T.bottom = T.top;
                break;
            case 1:
                T.right = T.left;
                break;
            case 2:
                T.left = T.right;
                break;
            case 3:
                T.top = T.bottom;
                break;
            }
        }
        if (ValidTaskbar) {
            if (TaskbarEdge == 1 || TaskbarEdge == 2) W -= T.right - T.left;
            if (TaskbarEdge == 0 || TaskbarEdge == 3) H -= T.bottom - T.top;
        }
    }
    return Bar;
}

RECT WindowFrameOffsets(HWND Wnd, POINT& FrameOffset, POINT& FrameExtra) {
    FrameOffset = {0, 0};
    FrameExtra = {0, 0};
    RECT R{};
    GetWindowRect(Wnd, &R);
    if (DwmFrameActive) {
        RECT F{};
        TGetWindowAttribute Query = FrameBoundsQuery();
        if (Query && SUCCEEDED(Query(Wnd, DWMWA_EXTENDED_FRAME_BOUNDS, &F, sizeof F)) &&
            !EqualRect(&F, &R)) {
            FrameOffset = {F.left - R.left, F.top - R.top};
            FrameExtra = {(R.right - R.left) - (F.right - F.left),
                          (R.bottom - R.top) - (F.bottom - F.top)};
        }
    }
    return R;
}

void PlaceForm(TCustomForm* Form, TResizeFormPos Pos, bool ValidTaskbar, int32_t Width,
               int32_t Height) {
    const HWND Wnd = Form->Handle();
    if (IsZoomed(Wnd)) return;
    int32_t W, H, TaskbarEdge;
    const RECT T = ScreenWorkArea(ValidTaskbar, W, H, TaskbarEdge).rc;
    POINT Offset, Extra;
    const RECT R = WindowFrameOffsets(Wnd, Offset, Extra);

    // Where the form stands, kept from reaching past the far edges.
    int32_t X = R.left, Y = R.top;
    if (X + Width > W) X = W - Width;
    if (Y + Height > H) Y = H - Height;

    const int32_t OX = Offset.x, OY = Offset.y;
    if (DwmFrameActive && Extra.x > 0 && Extra.y > 0) {
        // The visible frame, not the larger window rectangle, goes to the area's edges;
        // at the right and bottom the invisible part may reach past them.
        const int32_t GX = W - (Width - Extra.x), GY = H - (Height - Extra.y);
        switch (Pos) {
        case rpDefault:
            break;
        case rpTopLeft:
            X = -OX, Y = -OY;
            break;
        case rpTopCenter:
            X = GX / 2 - OX, Y = -OY;
            break;
        case rpTopRight:
            X = GX, Y = -OY;
            break;
        case rpMiddleLeft:
            X = -OX, Y = GY / 2 - OY;
            break;
        case rpMiddleCenter:
            X = GX / 2 - OX, Y = GY / 2 - OY;
            break;
        case rpMiddleRight:
            X = GX, Y = GY / 2 - OY;
            break;
        case rpBottomLeft:
            X = -OX, Y = GY;
            break;
        case rpBottomCenter:
            X = GX / 2 - OX, Y = GY;
            break;
        case rpBottomRight:
            X = GX, Y = GY;
            break;
        }
    } else {
        const int32_t GX = W - Width, GY = H - Height;
        switch (Pos) {
        case rpDefault:
            break;
        case rpTopLeft:
            X = 0, Y = 0;
            break;
        case rpTopCenter:
            X = GX / 2, Y = 0;
            break;
        case rpTopRight:
            X = GX, Y = 0;
            break;
        case rpMiddleLeft:
            X = 0, Y = GY / 2;
            break;
        case rpMiddleCenter:
            X = GX / 2, Y = GY / 2;
            break;
        case rpMiddleRight:
            X = GX, Y = GY / 2;
            break;
        case rpBottomLeft:
            X = 0, Y = GY;
            break;
        case rpBottomCenter:
            X = GX / 2, Y = GY;
            break;
        case rpBottomRight:
            X = GX, Y = GY;
            break;
        }
        // A form larger than the area starts at its left or top edge.
        if (X < 0) X = 0;
        if (Y < 0) Y = 0;
    }

    // Out from under a taskbar at the top or left, whatever ValidTaskbar holds.
    if (!IsVersion410()) {
        if (TaskbarEdge == 0 && Y < T.bottom) Y = T.bottom;
        if (TaskbarEdge == 1 && X < T.right) X = T.right;
    }
    MoveWindow(Wnd, X, Y, Width, Height, TRUE);
}

void TScalvane::SetFormPos(TResizeFormPos Value) {
    if (Value == FFormPos) return;
    FFormPos = Value;
    if (Designing()) return;
    TCustomForm* Form = OwnerForm();
    if (!Form) return;
    // The form keeps its present window size.
    RECT R{};
    GetWindowRect(Form->Handle(), &R);
    OffsetRect(&R, -R.left, -R.top);
    PlaceForm(Form, FFormPos, FValidTaskbar, R.right, R.bottom);
}

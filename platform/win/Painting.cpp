// Invalidation, painting, the window-update lock and device contexts.

#include "DesktopState.h"
#include "TDisplayBackend.h"

using namespace WinImpl;

namespace WinImpl {

// Paints a pending window at once instead of waiting for the message loop. When a check fails
// nothing is cleared, so the paint stays pending. Deliver runs after the lock is left and looks
// the window up again.
void UpdateCore(HWND Wnd) {
    auto& S = State();
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, Wnd);
        if (!W || !W->PaintPending || W->Destroying || !IsVisibleOnScreen(S, *W) ||
            IsPaintHeld(S, Wnd))
            return;
    }
    Deliver(Wnd, WM_PAINT, 0, 0, true);
}

} // namespace WinImpl

BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL) {
    if (ShouldFail("InvalidateRect")) return FALSE;
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    if (!hWnd) {
        // No window: the whole desktop is to be repainted.
        ForEachWindow(S, [&](TWindowRecord& W) { SetInvalid(S, W, true); });
        return TRUE;
    }
    TWindowRecord* W = FindOrInvalid(S, hWnd);
    if (!W) return FALSE;
    // The rectangle only decides whether there is anything to invalidate; the whole window is then
    // marked. One with left and right both 10 is empty and changes nothing, yet the call succeeds.
    if (!lpRect || (lpRect->right > lpRect->left && lpRect->bottom > lpRect->top))
        SetInvalid(S, *W, true);
    return TRUE;
}

BOOL UpdateWindow(HWND hWnd) {
    if (ShouldFail("UpdateWindow") || !IsWindow(hWnd)) return FALSE;
    UpdateCore(hWnd);
    return TRUE;
}

BOOL LockWindowUpdate(HWND hWndLock) {
    if (ShouldFail("LockWindowUpdate")) return FALSE;
    auto& S = State();
    HWND Unlocked;
    {
        TDesktopLock Lock(S.Mutex);
        if (hWndLock) {
            if (!FindOrInvalid(S, hWndLock)) return FALSE;
            if (S.Locked) {
                SetLastError(ERROR_SCREEN_ALREADY_LOCKED);
                return FALSE;
            }
            S.Locked = hWndLock;
            return TRUE;
        }
        // The lock is cleared before UpdateCore runs, because UpdateCore refuses a window whose
        // paint is held.
        Unlocked = S.Locked;
        S.Locked = nullptr;
    }
    // What was held is painted once, now.
    if (Unlocked) {
        UpdateCore(Unlocked);
        if (TDisplayBackend* B = DisplayBackend()) B->LockEnded(Unlocked);
    }
    return TRUE;
}

HDC GetDC(HWND hWnd) {
    if (ShouldFail("GetDC")) return nullptr;
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    if (hWnd && !FindOrInvalid(S, hWnd)) return nullptr;
    auto DC = reinterpret_cast<HDC>(NewHandle(S));
    // ReleaseDC and GetDeviceCaps search this list by halving, so it must stay in ascending order.
    // Appending keeps that order only while NewHandle gives rising values.
    S.DCs.push_back(DC);
    return DC;
}

int ReleaseDC(HWND, HDC hDC) {
    if (ShouldFail("ReleaseDC")) return 0;
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    const auto It = std::lower_bound(S.DCs.begin(), S.DCs.end(), hDC);
    // A handle that is not in the list, such as one released before, gives 0 and leaves the list
    // alone.
    if (It == S.DCs.end() || *It != hDC) return 0;
    S.DCs.erase(It);
    return 1;
}

int GetDeviceCaps(HDC hdc, int index) {
    if (ShouldFail("GetDeviceCaps")) return 0;
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    if (!std::binary_search(S.DCs.begin(), S.DCs.end(), hdc)) {
        SetLastError(ERROR_DC_NOT_FOUND);
        return 0;
    }
    switch (index) {
    case LOGPIXELSX:
        return S.DpiX;
    case LOGPIXELSY:
        return S.DpiY;
    default:
        return 0;
    }
}

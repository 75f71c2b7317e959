// The desktop window manager's library. It is a library of its own, as on Windows,
// so that callers bind it late and keep working where it is absent; it reads the
// one desktop through the win library.

#include "win/Desktop.h"

extern "C" HRESULT DwmIsCompositionEnabled(BOOL* pfEnabled) {
    Desktop& D = Desktop::Get();
    if (D.IsFailing("DwmIsCompositionEnabled")) return E_FAIL;
    if (!pfEnabled) return E_INVALIDARG;
    *pfEnabled = D.CompositionEnabled() ? TRUE : FALSE;
    return S_OK;
}

extern "C" HRESULT DwmGetWindowAttribute(HWND hwnd, DWORD dwAttribute, PVOID pvAttribute,
                                         DWORD cbAttribute) {
    Desktop& D = Desktop::Get();
    if (D.IsFailing("DwmGetWindowAttribute")) return E_FAIL;
    std::optional<TFrameKind> Kind = D.FrameKindOf(hwnd);
    if (!Kind) return E_HANDLE;
    if (dwAttribute != DWMWA_EXTENDED_FRAME_BOUNDS || !pvAttribute || cbAttribute != sizeof(RECT))
        return E_INVALIDARG;
    if (!D.CompositionEnabled()) return DWM_E_COMPOSITIONDISABLED;
    RECT R;
    if (!GetWindowRect(hwnd, &R)) return E_HANDLE;
    // The visible frame: the window rectangle less the margins drawn invisibly.
    TFrameMetrics M = D.InvisibleMargins(*Kind);
    *static_cast<RECT*>(pvAttribute) = {R.left + M.Left, R.top + M.Top, R.right - M.Right,
                                        R.bottom - M.Bottom};
    return S_OK;
}

// The shell's taskbar query.

#include "DesktopState.h"

using namespace WinImpl;

UINT_PTR SHAppBarMessage(DWORD dwMessage, PAPPBARDATA pData) {
    if (ShouldFail("SHAppBarMessage")) return 0;
    if (!pData || pData->cbSize != sizeof(APPBARDATA)) return 0;
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    if (!S.Taskbar.Present) return 0;
    switch (dwMessage) {
    case ABM_GETSTATE:
        // Since Windows 7 the taskbar always reports itself on top.
        return ABS_ALWAYSONTOP | (S.Taskbar.AutoHide ? ABS_AUTOHIDE : 0);
    case ABM_GETTASKBARPOS:
        pData->hWnd = nullptr;
        pData->uEdge = S.Taskbar.Edge;
        pData->rc = TaskbarRect(S);
        return TRUE;
    default:
        return 0;
    }
}

// How the form's messages reach an instance: the replacement window procedure
// (major version 5 and later) or the thread hook (major version 4), the instance
// list that leads from a window to its instance, and the dispatch of the handled
// messages.
#include "component/window/ScalvaneUnit.h"
#include "vcl/controls/TCustomForm.h"
#include "vcl/core/TApplication.h"

#include <exception>
#include <map>

namespace {
// Run-time instances on the hook path that are switched on: one hook serves them
// all, installed for the first and removed after the last.
int HookUsers = 0;

// Windows whose instance went while FormWndProc stayed chained behind another
// subclasser: their messages still go to the procedure the instance replaced.
std::map<HWND, LONG_PTR>& Orphans() {
    static std::map<HWND, LONG_PTR> Map;
    return Map;
}

const LONG_PTR OwnProc = reinterpret_cast<LONG_PTR>(&FormWndProc);

void AcquireHook() {
    if (HookUsers++ == 0 || !HookHandle) HookHandle = InstallCallWndHook();
}

void ReleaseHookUse() {
    if (HookUsers > 0 && --HookUsers == 0 && HookHandle) {
        UnhookWindowsHookEx(HookHandle);
        HookHandle = nullptr;
    }
}

// Hands an exception that escaped the component's handling to the application.
void Report(std::exception_ptr Error) {
    try {
        std::rethrow_exception(Error);
    } catch (const std::exception& E) {
        Application->HandleException(E);
    }
}
} // namespace

#if defined(RTL_NARROW_STRING) && INTPTR_MAX > INT32_MAX
LONG_PTR SetFormWindowProc(HWND Wnd, LONG_PTR Proc) {
    return SetWindowLongPtrA(Wnd, GWLP_WNDPROC, Proc);
}
#elif defined(RTL_NARROW_STRING)
LONG_PTR SetFormWindowProc(HWND Wnd, LONG_PTR Proc) {
    return SetWindowLongA(Wnd, GWL_WNDPROC, static_cast<LONG>(Proc));
}
#elif INTPTR_MAX > INT32_MAX
LONG_PTR SetFormWindowProc(HWND Wnd, LONG_PTR Proc) {
    return SetWindowLongPtrW(Wnd, GWLP_WNDPROC, Proc);
}
#else
LONG_PTR SetFormWindowProc(HWND Wnd, LONG_PTR Proc) {
    return SetWindowLongW(Wnd, GWL_WNDPROC, static_cast<LONG>(Proc));
}
#endif

LRESULT CallPreviousWindowProc(LONG_PTR Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    // A previous procedure that is FormWndProc itself (a second instance on the same
    // form) would only lead back here.
    if (Proc == 0 || Proc == OwnProc) return DefWindowProcW(Wnd, Msg, WParam, LParam);
#ifdef RTL_NARROW_STRING
    return CallWindowProcA(reinterpret_cast<WNDPROC>(Proc), Wnd, Msg, WParam, LParam);
#else
    return CallWindowProcW(reinterpret_cast<WNDPROC>(Proc), Wnd, Msg, WParam, LParam);
#endif
}

HHOOK InstallCallWndHook() {
#ifdef RTL_NARROW_STRING
    return SetWindowsHookExA(WH_CALLWNDPROC, &CallWndHookProc, nullptr, GetCurrentThreadId());
#else
    return SetWindowsHookExW(WH_CALLWNDPROC, &CallWndHookProc, nullptr, GetCurrentThreadId());
#endif
}

TScalvane* FindInstance(HWND Wnd) {
    if (!InstanceList) return nullptr;
    for (int I = 0; I < InstanceList->Count(); ++I) {
        auto* Instance = *static_cast<TScalvane**>(InstanceList->Items(I));
        if (Instance && Instance->FOwnerHandle == Wnd) return Instance;
    }
    return nullptr;
}

LRESULT CALLBACK FormWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TScalvane* Instance = FindInstance(Wnd);
    if (!Instance) {
        auto It = Orphans().find(Wnd);
        LONG_PTR Prev = It == Orphans().end() ? 0 : It->second;
        if (Msg == WM_NCDESTROY && It != Orphans().end()) Orphans().erase(It);
        return CallPreviousWindowProc(Prev, Wnd, Msg, WParam, LParam);
    }
    // Taken first: the handling may switch the instance off or free it.
    const LONG_PTR Prev = Instance->lpPrevWndProc;
    std::exception_ptr Error;
    if (Instance->FEnabled) {
        try {
            DispatchFormMessage(Instance, Wnd, Msg, WParam, LParam, false);
        } catch (...) {
            Error = std::current_exception();
        }
    }
    // The form's own handling always follows, with the same values.
    LRESULT Result = CallPreviousWindowProc(Prev, Wnd, Msg, WParam, LParam);
    if (Error) Report(Error);
    return Result;
}

LRESULT CALLBACK CallWndHookProc(int Code, WPARAM WParam, LPARAM LParam) {
    if (Code < 0) return CallNextHookEx(HookHandle, Code, WParam, LParam);
    if (Code != HC_ACTION) return 0;
    auto* M = reinterpret_cast<CWPSTRUCT*>(LParam);
    if (!M->hwnd || !InstanceList || InstanceList->Count() == 0) return 0;
    TScalvane* Instance = FindInstance(M->hwnd);
    if (!Instance || !Instance->FEnabled) return 0;
    try {
        DispatchFormMessage(Instance, M->hwnd, M->message, M->wParam, M->lParam, true);
    } catch (...) {
        Report(std::current_exception());
    }
    return 0;
}

void DispatchFormMessage(TScalvane* Instance, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam,
                         bool HookPath) {
    if (HookPath && IsVersion410() && Instance->FIsResized && Msg == WM_NCPAINT) {
        Instance->CheckScreenChange(Wnd);
    } else if (Msg == WM_SHOWWINDOW && (WParam & 0xFF) == 1 && !Instance->FIsResized) {
        Instance->FirstShow(Wnd, HookPath);
    } else if (Msg == WM_GETMINMAXINFO) {
        Instance->LimitMaxInfo(Wnd, *reinterpret_cast<MINMAXINFO*>(LParam), HookPath);
    } else if (Msg == WM_SIZING) {
        Instance->LimitDragRect(*reinterpret_cast<RECT*>(LParam));
    } else if (Msg == WM_SIZE && WParam != SIZE_MINIMIZED) {
        double XScale = 1.0, YScale = 1.0;
        Instance->RescaleControls(Wnd, LOWORD(LParam), HIWORD(LParam), XScale, YScale);
        Instance->ResizeEnd(Wnd, XScale, YScale);
    }
}

void TScalvane::StartInterception() {
    if (OSMajorVersion >= 5) lpPrevWndProc = SetFormWindowProc(OwnerForm()->Handle(), OwnProc);
}

void TScalvane::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    FEnabled = Value;
    if (Designing()) return;
    TCustomForm* Form = OwnerForm();
    if (OSMajorVersion == 4) {
        if (!Value) {
            ReleaseHookUse();
            return;
        }
        AcquireHook();
    } else {
        if (lpPrevWndProc != 0) {
            if (!Value) {
                SetFormWindowProc(FOwnerHandle, lpPrevWndProc);
                lpPrevWndProc = 0;
            }
            return;
        }
        // An instance that was never listed gets no procedure: nothing would lead
        // its messages back to the form.
        if (!Value || !FSelfPointer || !Form) return;
        lpPrevWndProc = SetFormWindowProc(Form->Handle(), OwnProc);
    }
    if (Form && Form->Handle() != FOwnerHandle) FOwnerHandle = Form->Handle();
}

void TScalvane::AcquireHookAtCreate() {
    if (OSMajorVersion == 4 && FEnabled) AcquireHook();
}

void TScalvane::ReleaseHook() {
    if (OSMajorVersion == 4 && FEnabled && !Designing()) ReleaseHookUse();
}

void TScalvane::StopInterception() {
    // Give the form its procedure back while its window lives and FormWndProc is
    // still that procedure; behind another subclasser, remember where messages go.
    if (lpPrevWndProc == 0 || !IsWindow(FOwnerHandle)) return;
    if (GetWindowLongPtrW(FOwnerHandle, GWLP_WNDPROC) == OwnProc)
        SetFormWindowProc(FOwnerHandle, lpPrevWndProc);
    else
        Orphans()[FOwnerHandle] = lpPrevWndProc;
    lpPrevWndProc = 0;
}

// How the form's messages reach an instance: the replacement window procedure
// (major version 5 and later) or the thread hook (major version 4), the instance
// list that leads from a window to its instance, and the dispatch of the handled
// messages.
#include "component/window/ScalvaneUnit.h"
#include "vcl/forms/TApplication.h"
#include "vcl/forms/TCustomForm.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {
// Run-time instances on the hook path that are switched on: one hook serves them
// all, installed for the first and removed after the last.
int HookUsers = 0;

// What FormWndProc knows of each window's chain where an instance put it.
struct TChain {
    // Where the form's messages go beneath FormWndProc when no listed instance leads
    // to the window any more (the component was renamed, or went while another
    // subclasser kept FormWndProc chained), and where a circle ends.
    LONG_PTR Beneath = 0;
    // Procedures installed while FormWndProc was in the window's chain: they pass
    // messages on to FormWndProc again.
    std::vector<LONG_PTR> Returning;
    // Whether FormWndProc was in the window's chain when the component last set it.
    bool InChain = false;

    bool LeadsBack(LONG_PTR Proc) const {
        return Proc == reinterpret_cast<LONG_PTR>(&FormWndProc) ||
               std::find(Returning.begin(), Returning.end(), Proc) != Returning.end();
    }
};

// What is known of one window, found with one look-up for every message it gets.
struct TWindowFacts {
    // The entries of InstanceList whose instance had this window when it was listed,
    // in list order, so that a message finds its instance without a scan.
    std::vector<void*> Entries;
    // Where an instance put FormWndProc in the window's chain.
    std::optional<TChain> Chain;
};

std::unordered_map<HWND, TWindowFacts>& Windows() {
    static std::unordered_map<HWND, TWindowFacts> Map;
    return Map;
}

// Forgets a window's facts once nothing is left of them.
void ForgetIfEmpty(std::unordered_map<HWND, TWindowFacts>::iterator It) {
    if (It->second.Entries.empty() && !It->second.Chain) Windows().erase(It);
}

TScalvane* InstanceAt(void* Entry) {
    return *static_cast<TScalvane**>(Entry);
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

// Installs FormWndProc and keeps what lies beneath it current. A procedure that was
// installed while FormWndProc was in the chain leads back to FormWndProc; what lies
// beneath stays what lay beneath before.
LONG_PTR InstallFormWndProc(HWND Wnd) {
    const LONG_PTR Prev = SetFormWindowProc(Wnd, OwnProc);
    if (Prev == 0) return 0; // not installed
    std::optional<TChain>& Known = Windows()[Wnd].Chain;
    if (!Known) Known.emplace();
    TChain& Chain = *Known;
    if (Prev != OwnProc) {
        if (!Chain.InChain)
            Chain.Beneath = Prev;
        else if (!Chain.LeadsBack(Prev))
            Chain.Returning.push_back(Prev);
    }
    Chain.InChain = true;
    return Prev;
}

// Gives the window a procedure that lay beneath FormWndProc.
void RestoreWindowProc(HWND Wnd, LONG_PTR Proc) {
    SetFormWindowProc(Wnd, Proc);
    if (auto It = Windows().find(Wnd); It != Windows().end() && It->second.Chain)
        It->second.Chain->InChain = It->second.Chain->LeadsBack(Proc);
}
} // namespace

#if defined(RTL_NARROW_STRING) && INTPTR_MAX > INT32_MAX
LONG_PTR SetFormWindowProc(HWND Wnd, LONG_PTR Proc) {
    return SetWindowLongPtrA(Wnd, GWLP_WNDPROC, Proc);
}
LONG_PTR GetFormWindowProc(HWND Wnd) {
    return GetWindowLongPtrA(Wnd, GWLP_WNDPROC);
}
#elif defined(RTL_NARROW_STRING)
LONG_PTR SetFormWindowProc(HWND Wnd, LONG_PTR Proc) {
    return SetWindowLongA(Wnd, GWL_WNDPROC, static_cast<LONG>(Proc));
}
LONG_PTR GetFormWindowProc(HWND Wnd) {
    return GetWindowLongA(Wnd, GWL_WNDPROC);
}
#elif INTPTR_MAX > INT32_MAX
LONG_PTR SetFormWindowProc(HWND Wnd, LONG_PTR Proc) {
    return SetWindowLongPtrW(Wnd, GWLP_WNDPROC, Proc);
}
LONG_PTR GetFormWindowProc(HWND Wnd) {
    return GetWindowLongPtrW(Wnd, GWLP_WNDPROC);
}
#else
LONG_PTR SetFormWindowProc(HWND Wnd, LONG_PTR Proc) {
    return SetWindowLongW(Wnd, GWL_WNDPROC, static_cast<LONG>(Proc));
}
LONG_PTR GetFormWindowProc(HWND Wnd) {
    return GetWindowLongW(Wnd, GWL_WNDPROC);
}
#endif

LRESULT CallPreviousWindowProc(LONG_PTR Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    // A previous procedure that is FormWndProc itself (a second instance on the same
    // form) would only lead back here.
#ifdef RTL_NARROW_STRING
    if (Proc == 0 || Proc == OwnProc) return DefWindowProcA(Wnd, Msg, WParam, LParam);
    return CallWindowProcA(reinterpret_cast<WNDPROC>(Proc), Wnd, Msg, WParam, LParam);
#else
    if (Proc == 0 || Proc == OwnProc) return DefWindowProcW(Wnd, Msg, WParam, LParam);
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

void ListInstance(TScalvane* Instance) {
    InstanceList->Add(Instance->FSelfPointer);
    Windows()[Instance->FOwnerHandle].Entries.push_back(Instance->FSelfPointer);
}

void UnlistInstance(TScalvane* Instance) {
    if (!InstanceList) return;
    InstanceList->Remove(Instance->FSelfPointer);
    auto It = Windows().find(Instance->FOwnerHandle);
    if (It != Windows().end()) {
        auto& Entries = It->second.Entries;
        if (auto E = std::find(Entries.begin(), Entries.end(), Instance->FSelfPointer);
            E != Entries.end()) {
            Entries.erase(E);
            ForgetIfEmpty(It);
            return;
        }
    }
    ReindexInstances();
}

void ReindexInstances() {
    for (auto It = Windows().begin(); It != Windows().end();) {
        It->second.Entries.clear();
        It = It->second.Chain ? std::next(It) : Windows().erase(It);
    }
    for (int I = 0; InstanceList && I < InstanceList->Count(); ++I)
        if (TScalvane* Instance = InstanceAt(InstanceList->Items(I)))
            Windows()[Instance->FOwnerHandle].Entries.push_back(InstanceList->Items(I));
}

namespace {
// The instance is the one the form's field holds now: a renamed component is no longer
// found through its entry. OwnerHandle reads the instance's window, which its callers
// may read and this helper may not.
template <class TOwnerHandle>
TScalvane* InstanceOf(const TWindowFacts& Facts, HWND Wnd, TOwnerHandle OwnerHandle) {
    if (!InstanceList) return nullptr;
    for (void* Entry : Facts.Entries)
        if (TScalvane* Instance = InstanceAt(Entry); Instance && OwnerHandle(Instance) == Wnd)
            return Instance;
    return nullptr;
}
} // namespace

TScalvane* FindInstance(HWND Wnd) {
    auto It = Windows().find(Wnd);
    return It == Windows().end()
               ? nullptr
               : InstanceOf(It->second, Wnd, [](TScalvane* I) { return I->FOwnerHandle; });
}

namespace {
// The messages FormWndProc is passing down a window's chain at this moment, each with
// what it knew of the procedure it called.
struct TPassing {
    HWND Wnd;
    UINT Msg;
    bool Returns;     // the procedure called leads back to FormWndProc
    LONG_PTR Beneath; // where the form's own handling lies
    const TPassing* Outer;
};
thread_local const TPassing* Passing = nullptr;

// The innermost message FormWndProc is passing down this window's chain.
const TPassing* PassingOn(HWND Wnd) {
    for (const TPassing* P = Passing; P; P = P->Outer)
        if (P->Wnd == Wnd) return P;
    return nullptr;
}

LRESULT PassOn(const TPassing& Now, LONG_PTR Proc, WPARAM WParam, LPARAM LParam) {
    Passing = &Now;
    try {
        const LRESULT Result = CallPreviousWindowProc(Proc, Now.Wnd, Now.Msg, WParam, LParam);
        Passing = Now.Outer;
        return Result;
    } catch (...) {
        Passing = Now.Outer;
        throw;
    }
}
} // namespace

LRESULT CALLBACK FormWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    // The same message back from a procedure that leads to FormWndProc again (one
    // installed above FormWndProc, which a second instance then installed itself
    // above) has gone round a circle: it is handled already and goes to the form's own
    // handling. Anything else arriving meanwhile is a fresh message, sent by the
    // handling beneath, and is handled like any other.
    if (const TPassing* Outer = PassingOn(Wnd); Outer && Outer->Returns && Outer->Msg == Msg) {
        const TPassing Now{Wnd, Msg, false, Outer->Beneath, Passing};
        return PassOn(Now, Outer->Beneath, WParam, LParam);
    }
    const auto It = Windows().find(Wnd);
    TScalvane* Instance =
        It == Windows().end()
            ? nullptr
            : InstanceOf(It->second, Wnd, [](TScalvane* I) { return I->FOwnerHandle; });
    // Taken first: the handling may switch the instance off or free it. Without a
    // procedure of the instance's own the form's handling still follows.
    LONG_PTR Prev = Instance ? Instance->lpPrevWndProc : 0;
    LONG_PTR Beneath = 0;
    bool Returns = false;
    if (It != Windows().end() && It->second.Chain) {
        const TChain& Chain = *It->second.Chain;
        Beneath = Chain.Beneath;
        if (Prev == 0 || Prev == OwnProc) Prev = Beneath;
        Returns = Chain.LeadsBack(Prev);
        if (Msg == WM_NCDESTROY) {
            It->second.Chain.reset();
            ForgetIfEmpty(It);
        }
    }
    std::exception_ptr Error;
    if (Instance && Instance->FEnabled) {
        try {
            DispatchFormMessage(Instance, Wnd, Msg, WParam, LParam, false);
        } catch (...) {
            Error = std::current_exception();
        }
    }
    // The form's own handling always follows, with the same values.
    const TPassing Now{Wnd, Msg, Returns, Beneath, Passing};
    const LRESULT Result = PassOn(Now, Prev, WParam, LParam);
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
    if (OSMajorVersion >= 5) lpPrevWndProc = InstallFormWndProc(OwnerForm()->Handle());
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
            // On the window the form has now: the one listed may have been made anew.
            if (!Value) {
                RestoreWindowProc(Form ? Form->Handle() : FOwnerHandle, lpPrevWndProc);
                lpPrevWndProc = 0;
            }
            return;
        }
        // An instance that was never listed gets no procedure: nothing would lead
        // its messages back to the form.
        if (!Value || !FSelfPointer || !Form) return;
        lpPrevWndProc = InstallFormWndProc(Form->Handle());
    }
    if (Form && Form->Handle() != FOwnerHandle) {
        FOwnerHandle = Form->Handle();
        if (FSelfPointer) ReindexInstances();
    }
}

void TScalvane::AcquireHookAtCreate() {
    if (OSMajorVersion == 4 && FEnabled) AcquireHook();
}

void TScalvane::ReleaseHook() {
    if (OSMajorVersion == 4 && FEnabled && !Designing()) ReleaseHookUse();
}

void TScalvane::StopInterception() {
    if (lpPrevWndProc == 0 || !IsWindow(FOwnerHandle)) return;
    // Another component on the form chained behind this one takes over what this one
    // passed messages to, so that it keeps getting them until it goes itself.
    if (auto It = Windows().find(FOwnerHandle); It != Windows().end())
        for (void* Entry : It->second.Entries) {
            TScalvane* Next = InstanceAt(Entry);
            if (Next && Next != this && Next->FOwnerHandle == FOwnerHandle &&
                Next->lpPrevWndProc == OwnProc) {
                Next->lpPrevWndProc = lpPrevWndProc;
                lpPrevWndProc = 0;
                return;
            }
        }
    // Give the form its procedure back while FormWndProc is still that procedure;
    // behind another subclasser FormWndProc stays and passes messages beneath it.
    if (GetFormWindowProc(FOwnerHandle) == OwnProc) RestoreWindowProc(FOwnerHandle, lpPrevWndProc);
    lpPrevWndProc = 0;
}

// Message delivery, the message queue, window procedures and hooks.

#include "DesktopState.h"
#include "TDisplayBackend.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <unistd.h>

using namespace WinImpl;

namespace {

// One running hook chain: the hooks it had when the message was sent, newest first,
// and the next one to call. Chains nest when a hook or procedure sends again.
struct TChainFrame {
    // Handles are kept instead of procedures, so CallChain can look each one up again and skip a
    // hook that was removed while the chain was running.
    std::vector<HHOOK> Hooks;
    size_t Next = 0;
};
// One stack per thread, so it is used without the desktop lock. The last element is the innermost
// chain, the one CallNextHookEx continues.
thread_local std::vector<TChainFrame> Chains;

// Keeps a chain on the stack for exactly one delivery, and takes it off even if a hook throws. A
// copy would pop a second frame, so copying is ruled out.
class TChainGuard {
public:
    explicit TChainGuard(std::vector<HHOOK> Hooks) { Chains.push_back({std::move(Hooks), 0}); }
    ~TChainGuard() { Chains.pop_back(); }
    TChainGuard(const TChainGuard&) = delete;
    TChainGuard& operator=(const TChainGuard&) = delete;
};

// Calls the next hook of the chain that is still installed; 0 at the end.
LRESULT CallChain(size_t Frame, int Code, WPARAM WParam, LPARAM LParam) {
    auto& S = State();
    for (;;) {
        // The frame is addressed by its index each time, never by a kept reference: a hook that
        // sends a message pushes another frame, which may move the vector's storage.
        if (Chains[Frame].Next >= Chains[Frame].Hooks.size()) return 0;
        // Next moves on before the hook runs, since the hook itself continues the chain. With
        // hooks {A, B}, the first call runs A with Next at 1; CallNextHookEx inside A runs B with
        // Next at 2; the same call inside B gets 0.
        HHOOK Hook = Chains[Frame].Hooks[Chains[Frame].Next++];
        HOOKPROC Proc = nullptr;
        {
            TDesktopLock Lock(S.Mutex);
            auto It = std::find_if(S.Hooks.begin(), S.Hooks.end(),
                                   [&](const THookRecord& H) { return H.Handle == Hook; });
            if (It != S.Hooks.end()) Proc = It->Proc;
        }
        // Only one hook is called here. The older ones run only if this one calls CallNextHookEx,
        // and its result is the chain's result.
        if (Proc) return Proc(Code, WParam, LParam);
    }
}

// Milliseconds of a clock that never goes back, cut to 32 bits. The value wraps to 0 about every
// 49.7 days, so compare two times by unsigned subtraction.
DWORD TickCount() {
    using namespace std::chrono;
    return static_cast<DWORD>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The caller holds the lock. A null Wnd accepts every window, -1 accepts only messages without a
// window, and any other handle accepts that window and its descendants.
bool MatchesFilter(TDesktopState& S, const MSG& M, HWND Wnd, UINT Min, UINT Max) {
    if (Wnd == reinterpret_cast<HWND>(-1)) {
        if (M.hwnd) return false;
    } else if (Wnd && M.hwnd != Wnd && !IsDescendant(S, M.hwnd, Wnd))
        return false;
    // Both limits at 0 mean no range. Otherwise both ends are included: 0x100 to 0x108 accepts
    // 0x108, while a Min of 5 with a Max of 0 accepts nothing.
    return (Min == 0 && Max == 0) || (M.message >= Min && M.message <= Max);
}

// 1 for a message, 0 for WM_QUIT, -1 for none (or an error).
int Retrieve(LPMSG Msg, HWND Wnd, UINT Min, UINT Max, bool Remove, bool Wait) {
    if (!Msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    auto& S = State();
    DWORD Thread = GetCurrentThreadId();
    for (;;) {
        // Copied under the lock but called after it is released, so other threads can post while
        // this one waits.
        std::function<bool()> Handler;
        {
            TDesktopLock Lock(S.Mutex);
            // Checked again on each pass, because the window may be destroyed while the wait
            // handler runs.
            if (Wnd && Wnd != reinterpret_cast<HWND>(-1) && !FindOrInvalid(S, Wnd)) return -1;
            TThreadQueue& Q = S.Queues[Thread];
            // Posted messages come first, in posting order, but one that fails the filter is
            // passed over and keeps its place in the queue.
            auto It = std::find_if(Q.Posted.begin(), Q.Posted.end(), [&](const MSG& M) {
                return MatchesFilter(S, M, Wnd, Min, Max);
            });
            if (It != Q.Posted.end()) {
                *Msg = *It;
                if (Remove) Q.Posted.erase(It);
                return Msg->message == WM_QUIT ? 0 : 1;
            }
            // The quit flag is looked at only when no posted message matches, so work queued
            // before or after PostQuitMessage is still handed out first. The filter does not apply
            // to it.
            if (Q.QuitPending) {
                *Msg = {nullptr, WM_QUIT, static_cast<WPARAM>(Q.QuitCode), 0, TickCount(), {}};
                if (Remove) Q.QuitPending = false;
                return 0;
            }
            // Only the windows waiting for a paint, first made first; the clock is read
            // for the one message given.
            bool Found = false;
            // A paint is made up on the spot and never queued. Remove has no effect on it: the
            // window stays pending until the paint is delivered, so a caller that does not
            // dispatch it is given it again.
            S.PaintPending.Find([&](size_t Slot) {
                const HWND Handle = WindowOfSlot(Slot);
                TWindowRecord& W = *Find(S, Handle);
                MSG Paint{Handle, WM_PAINT, 0, 0, 0, {}};
                if (W.ThreadId != Thread || W.Destroying || !IsVisibleOnScreen(S, W) ||
                    IsPaintHeld(S, Handle) || !MatchesFilter(S, Paint, Wnd, Min, Max))
                    return false;
                Paint.time = TickCount();
                *Msg = Paint;
                // The assignment also returns true, which tells Find that this slot is the one
                // wanted.
                return Found = true;
            });
            if (Found) return 1;
            if (!Wait) return -1;
            Handler = S.WaitHandler;
        }
        // True from the handler means that something may have arrived, so the search starts over.
        // Without a handler, or when it gives up, even a waiting call ends with -1.
        if (!Handler || !Handler()) return -1;
    }
}

BOOL Post(std::string_view Name, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (ShouldFail(Name)) return FALSE;
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    DWORD Thread = GetCurrentThreadId();
    // A message for a window goes to the queue of the thread that owns it, whoever posts it.
    // Without a window it goes to the calling thread's own queue.
    if (Wnd) {
        TWindowRecord* W = FindOrInvalid(S, Wnd);
        if (!W) return FALSE;
        Thread = W->ThreadId;
    }
    S.Queues[Thread].Posted.push_back({Wnd, Msg, WParam, LParam, TickCount(), {}});
    return TRUE;
}

LRESULT DefWindowProcCore(HWND Wnd, UINT Msg, LPARAM LParam) {
    switch (Msg) {
    case WM_CLOSE:
        DestroyWindow(Wnd);
        return 0;
    case WM_WINDOWPOSCHANGING:
        // The record is handed on by reference, so size limits applied here reach the sender of
        // the message through its own WINDOWPOS.
        if (LParam) HoldToTrackingSizes(Wnd, *reinterpret_cast<WINDOWPOS*>(LParam));
        return 0;
    case WM_WINDOWPOSCHANGED:
        if (LParam) SendSizeAndMove(Wnd, *reinterpret_cast<const WINDOWPOS*>(LParam));
        return 0;
    case WM_NCACTIVATE:
        // The caption is drawn in its active or inactive colours here, without a
        // WM_NCPAINT.
        if (TDisplayBackend* B = DisplayBackend()) B->WindowChanged(Wnd);
        return TRUE;
    case WM_SIZING:
        return TRUE;
    // Keeps a direct call from leaving the window pending, in which case Retrieve would offer the
    // same paint again and again. For a delivered WM_PAINT, DeliverWatched has already done this.
    case WM_PAINT: {
        auto& S = State();
        TDesktopLock Lock(S.Mutex);
        if (TWindowRecord* W = Find(S, Wnd)) SetInvalid(S, *W, false);
        return 0;
    }
    default:
        return 0;
    }
}

// These three bits live in the record's own fields, not in its Style. FullStyle adds them on
// reading and SetLong strips them on writing, so the two cannot disagree.
constexpr DWORD StateStyles = WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE;

LONG_PTR FullStyle(const TWindowRecord& W) {
    DWORD Style = W.Style | (W.Visible ? WS_VISIBLE : 0) | (W.Minimized ? WS_MINIMIZE : 0) |
                  (W.Maximized ? WS_MAXIMIZE : 0);
    // Going through LONG extends the sign, so a style with the top bit set, 0x80000000, reads as
    // 0xFFFFFFFF80000000 in a 64-bit build, the same value a widened 32-bit result has.
    return static_cast<LONG>(Style);
}

// A 32-bit index value cannot hold a procedure in a 64-bit build.
constexpr bool LongHoldsPointer = sizeof(LONG) >= sizeof(LONG_PTR);

// Procedure handles lie where no code does, in the top 64 KB of the 32-bit range.
constexpr LONG_PTR FirstProcHandle = static_cast<LONG_PTR>(0xFFFF0001u);

// What a caller of the given width reads for a procedure: the procedure itself when
// the widths agree, else a handle that only CallWindowProc understands, the same
// one every time for the same procedure.
LONG_PTR ProcAsSeenBy(TDesktopState& S, WNDPROC Proc, bool ProcUnicode, bool CallerUnicode) {
    if (!Proc || ProcUnicode == CallerUnicode) return reinterpret_cast<LONG_PTR>(Proc);
    // The procedure and its width together identify an entry, so the same address registered under
    // both widths has two handles.
    for (const auto& [Handle, Target] : S.ProcHandles)
        if (Target.first == Proc && Target.second == ProcUnicode) return Handle;
    // Handles are 4 apart: the first is 0xFFFF0001, the second 0xFFFF0005. Numbering by the map's
    // size gives a fresh value only as long as entries are never erased.
    LONG_PTR Handle = FirstProcHandle + 4 * static_cast<LONG_PTR>(S.ProcHandles.size());
    S.ProcHandles.emplace(Handle, std::make_pair(Proc, ProcUnicode));
    return Handle;
}

// The result points into the map, so use it only while the lock is held. Null means that the value
// is an ordinary procedure address.
const std::pair<WNDPROC, bool>* ProcHandleTarget(TDesktopState& S, LONG_PTR Value) {
    auto It = S.ProcHandles.find(Value);
    return It == S.ProcHandles.end() ? nullptr : &It->second;
}

// Turns a handle from ProcAsSeenBy back into its procedure; any other value is called as it is.
// The lock covers only the lookup, and the parameters are passed on unchanged whatever the width.
LRESULT CallProc(WNDPROC Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (!Proc) return 0;
    const LONG_PTR Value = reinterpret_cast<LONG_PTR>(Proc);
    {
        auto& S = State();
        TDesktopLock Lock(S.Mutex);
        if (const auto* Target = ProcHandleTarget(S, Value)) Proc = Target->first;
    }
    return Proc(Wnd, Msg, WParam, LParam);
}

// Swaps a window value and returns the old one, all under one lock. A returned 0 can be a real old
// value as well as a failure.
LONG_PTR SetLong(std::string_view Name, HWND Wnd, int Index, LONG_PTR Value, bool Unicode,
                 bool PointerSized) {
    if (ShouldFail(Name)) return 0;
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    TWindowRecord* W = FindOrInvalid(S, Wnd);
    if (!W) return 0;
    LONG_PTR Old;
    switch (Index) {
    case GWLP_WNDPROC:
        // Leaving the switch here reports ERROR_INVALID_INDEX, since a procedure address would be
        // cut in half by the 32-bit functions.
        if (!PointerSized && !LongHoldsPointer) break;
        // Must be read before the record is overwritten. If a wide procedure P is read by a narrow
        // caller as 0xFFFF0001, writing 0xFFFF0001 back later restores P and marks the window wide
        // again.
        Old = ProcAsSeenBy(S, W->Proc, W->Unicode, Unicode);
        // A handle read through the other width puts back the procedure it stands for.
        if (const auto* Target = ProcHandleTarget(S, Value)) {
            W->Proc = Target->first;
            W->Unicode = Target->second;
        } else {
            W->Proc = reinterpret_cast<WNDPROC>(Value);
            W->Unicode = Unicode;
        }
        W->ProcInstalledBy = Name;
        return Old;
    case GWLP_USERDATA:
        Old = W->UserData;
        W->UserData = Value;
        return Old;
    case GWLP_ID:
        Old = W->Id;
        W->Id = Value;
        return Old;
    case GWL_STYLE:
        Old = FullStyle(*W);
        // Visible, minimized and maximized bits in Value are dropped, so writing a style never
        // shows or hides a window, although the old style returned does include them.
        W->Style = static_cast<DWORD>(Value) & ~StateStyles;
        return Old;
    case GWL_EXSTYLE:
        Old = static_cast<LONG>(W->ExStyle);
        W->ExStyle = static_cast<DWORD>(Value);
        return Old;
    default:
        break;
    }
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
}

LONG_PTR GetLong(std::string_view Name, HWND Wnd, int Index, bool Unicode, bool PointerSized) {
    if (ShouldFail(Name)) return 0;
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    TWindowRecord* W = FindOrInvalid(S, Wnd);
    if (!W) return 0;
    switch (Index) {
    case GWLP_WNDPROC:
        if (!PointerSized && !LongHoldsPointer) break;
        // Even this read can change the state: the first mismatched width for a procedure adds an
        // entry to ProcHandles.
        return ProcAsSeenBy(S, W->Proc, W->Unicode, Unicode);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(W->Instance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(W->Parent ? W->Parent : W->Owner);
    case GWLP_USERDATA:
        return W->UserData;
    case GWLP_ID:
        return W->Id;
    case GWL_STYLE:
        return FullStyle(*W);
    case GWL_EXSTYLE:
        return static_cast<LONG>(W->ExStyle);
    default:
        break;
    }
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
}

// Linux lists the threads of the current process under this path, so the identifier must be a
// kernel thread number, and a thread of another process counts as missing.
bool ThreadExists(DWORD ThreadId) {
    return access(("/proc/self/task/" + std::to_string(ThreadId)).c_str(), F_OK) == 0;
}

HHOOK SetHook(std::string_view Name, int IdHook, HOOKPROC Proc, HINSTANCE Module, DWORD ThreadId) {
    if (ShouldFail(Name)) return nullptr;
    DWORD Error = ERROR_SUCCESS;
    // The first failed check decides the error reported. Thread 0 stands for all threads and needs
    // a module; a specific thread needs none but must exist.
    if (IdHook != WH_CALLWNDPROC)
        Error = ERROR_INVALID_HOOK_FILTER;
    else if (!Proc)
        Error = ERROR_INVALID_FILTER_PROC;
    else if (ThreadId == 0 && !Module)
        Error = ERROR_HOOK_NEEDS_HMOD;
    else if (ThreadId != 0 && !ThreadExists(ThreadId))
        Error = ERROR_INVALID_PARAMETER;
    if (Error != ERROR_SUCCESS) {
        SetLastError(Error);
        return nullptr;
    }
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    auto Hook = reinterpret_cast<HHOOK>(NewHandle(S));
    // Appended at the end, so DeliverWatched walks the list backwards to get the newest first.
    S.Hooks.push_back({Hook, Proc, ThreadId, std::string(Name)});
    return Hook;
}

} // namespace

namespace WinImpl {

namespace {

// Delivery of a message that hooks or the display see before the procedure; the
// caller holds the lock, which is left here before anything runs.
[[gnu::noinline]] LRESULT DeliverWatched(TDesktopState& S, TDesktopLock& Lock, TWindowRecord& W,
                                         UINT Msg, WPARAM WParam, LPARAM LParam, bool Sent) {
    const HWND Wnd = W.Handle;
    if (Msg == WM_PAINT) {
        // Taken off as BeginPaint would.
        SetInvalid(S, W, false);
        ++W.PaintCount;
    }
    // A snapshot of the hooks that apply, newest first: those for all threads and those for the
    // window's thread. A hook installed during the delivery is not called for this message.
    std::vector<HHOOK> Hooks;
    if (Sent)
        for (auto It = S.Hooks.rbegin(); It != S.Hooks.rend(); ++It)
            if (It->ThreadId == 0 || It->ThreadId == W.ThreadId) Hooks.push_back(It->Handle);
    // Copied while the lock is held, because W may no longer exist once it is released.
    const DWORD Thread = W.ThreadId;
    WNDPROC Proc = W.Proc;
    Lock.Unlock();
    // Either may replace the procedure or destroy the window.
    if (Hooks.empty() && Msg != WM_PAINT) return Proc ? Proc(Wnd, Msg, WParam, LParam) : 0;
    if (!Hooks.empty()) {
        // The hooks see the message; what they change in the record is not passed on,
        // but what the parameters point to is shared.
        CWPSTRUCT Cwp{LParam, WParam, Msg, Wnd};
        TChainGuard Guard(std::move(Hooks));
        // The index is that of the frame the guard has just pushed. The WPARAM of 1 tells the
        // hooks that the message was sent from the window's own thread.
        CallChain(Chains.size() - 1, HC_ACTION, Thread == GetCurrentThreadId() ? 1 : 0,
                  reinterpret_cast<LPARAM>(&Cwp));
    }
    if (Msg == WM_PAINT)
        if (TDisplayBackend* B = DisplayBackend()) B->WindowPainted(Wnd);
    {
        // The window is looked up again by its handle, so a procedure installed by a hook gets
        // this message, and a window destroyed meanwhile gets nothing.
        TDesktopLock Relock(S.Mutex);
        TWindowRecord* Again = Find(S, Wnd);
        if (!Again) return 0;
        Proc = Again->Proc;
    }
    return Proc ? Proc(Wnd, Msg, WParam, LParam) : 0;
}

} // namespace

// Runs the procedure directly on the calling thread, even when another thread owns the window.
// Sent is false for dispatched messages, which keeps WH_CALLWNDPROC hooks from seeing them.
LRESULT Deliver(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, bool Sent) {
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    TWindowRecord* W = FindOrInvalid(S, Wnd);
    if (!W) return 0;
    Log(S, Wnd, Msg, WParam, LParam);
    if (Msg == WM_PAINT || (Sent && !S.Hooks.empty()))
        return DeliverWatched(S, Lock, *W, Msg, WParam, LParam, Sent);
    // Almost every message: nothing runs between here and the procedure.
    const WNDPROC Proc = W->Proc;
    Lock.Unlock();
    return Proc ? Proc(Wnd, Msg, WParam, LParam) : 0;
}

} // namespace WinImpl

LRESULT SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    return Deliver(hWnd, Msg, wParam, lParam, true);
}

LRESULT SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    return Deliver(hWnd, Msg, wParam, lParam, true);
}

BOOL PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    return Post("PostMessageW", hWnd, Msg, wParam, lParam);
}

BOOL PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    return Post("PostMessageA", hWnd, Msg, wParam, lParam);
}

void PostQuitMessage(int nExitCode) {
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    TThreadQueue& Q = S.Queues[GetCurrentThreadId()];
    // A flag, not a queued message: a second call before it is fetched just replaces the exit
    // code.
    Q.QuitPending = true;
    Q.QuitCode = nExitCode;
}

BOOL GetMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
    return Retrieve(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, true, true);
}

BOOL GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
    return Retrieve(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, true, true);
}

BOOL PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
    // Retrieve gives 0 for WM_QUIT, which is still a message found, so only -1 counts as none.
    return Retrieve(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, wRemoveMsg & PM_REMOVE, false) >= 0;
}

BOOL PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
    return Retrieve(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, wRemoveMsg & PM_REMOVE, false) >= 0;
}

BOOL TranslateMessage(const MSG*) {
    return FALSE;
}

LRESULT DispatchMessageW(const MSG* lpMsg) {
    return lpMsg && lpMsg->hwnd
               ? Deliver(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam, false)
               : 0;
}

LRESULT DispatchMessageA(const MSG* lpMsg) {
    return DispatchMessageW(lpMsg);
}

LRESULT DefWindowProcW(HWND hWnd, UINT Msg, WPARAM, LPARAM lParam) {
    return DefWindowProcCore(hWnd, Msg, lParam);
}

LRESULT DefWindowProcA(HWND hWnd, UINT Msg, WPARAM, LPARAM lParam) {
    return DefWindowProcCore(hWnd, Msg, lParam);
}

HWND SetActiveWindow(HWND hWnd) {
    auto& S = State();
    HWND Old;
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, hWnd);
        // Only top-level windows are activated.
        if (!W || W->Parent) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        Old = S.Active;
        if (Old == hWnd) return Old;
        // Set before the messages go out, so a procedure that calls GetActiveWindow while handling
        // them already sees the new window.
        S.Active = hWnd;
    }
    // Each window's default handling of WM_NCACTIVATE draws its frame in its new
    // colours.
    if (Old && IsWindow(Old)) Deliver(Old, WM_NCACTIVATE, FALSE, 0, true);
    Deliver(hWnd, WM_NCACTIVATE, TRUE, 0, true);
    return Old;
}

HWND GetActiveWindow() {
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    return Find(S, S.Active) ? S.Active : nullptr;
}

// Made to fail, it answers 0 without running the procedure, as for a procedure
// that is no longer valid.
LRESULT CallWindowProcW(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (ShouldFail("CallWindowProcW")) return 0;
    return CallProc(lpPrevWndFunc, hWnd, Msg, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (ShouldFail("CallWindowProcA")) return 0;
    return CallProc(lpPrevWndFunc, hWnd, Msg, wParam, lParam);
}

LONG_PTR SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
    return SetLong("SetWindowLongPtrW", hWnd, nIndex, dwNewLong, true, true);
}

LONG_PTR SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
    return SetLong("SetWindowLongPtrA", hWnd, nIndex, dwNewLong, false, true);
}

LONG_PTR GetWindowLongPtrW(HWND hWnd, int nIndex) {
    return GetLong("GetWindowLongPtrW", hWnd, nIndex, true, true);
}

LONG_PTR GetWindowLongPtrA(HWND hWnd, int nIndex) {
    return GetLong("GetWindowLongPtrA", hWnd, nIndex, false, true);
}

LONG SetWindowLongW(HWND hWnd, int nIndex, LONG dwNewLong) {
    // The new value is widened with its sign on the way in, and the old one is cut to its low 32
    // bits on the way out: user data of 0x100000005 comes back as 5.
    return static_cast<LONG>(SetLong("SetWindowLongW", hWnd, nIndex, dwNewLong, true, false));
}

LONG SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong) {
    return static_cast<LONG>(SetLong("SetWindowLongA", hWnd, nIndex, dwNewLong, false, false));
}

LONG GetWindowLongW(HWND hWnd, int nIndex) {
    return static_cast<LONG>(GetLong("GetWindowLongW", hWnd, nIndex, true, false));
}

LONG GetWindowLongA(HWND hWnd, int nIndex) {
    return static_cast<LONG>(GetLong("GetWindowLongA", hWnd, nIndex, false, false));
}

HHOOK SetWindowsHookExW(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId) {
    return SetHook("SetWindowsHookExW", idHook, lpfn, hmod, dwThreadId);
}

HHOOK SetWindowsHookExA(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId) {
    return SetHook("SetWindowsHookExA", idHook, lpfn, hmod, dwThreadId);
}

BOOL UnhookWindowsHookEx(HHOOK hhk) {
    if (ShouldFail("UnhookWindowsHookEx")) return FALSE;
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    auto It = std::find_if(S.Hooks.begin(), S.Hooks.end(),
                           [&](const THookRecord& H) { return H.Handle == hhk; });
    if (It == S.Hooks.end()) {
        SetLastError(ERROR_INVALID_HOOK_HANDLE);
        return FALSE;
    }
    // A chain already running still holds this handle, but CallChain no longer finds it and moves
    // on to the next hook.
    S.Hooks.erase(It);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK, int nCode, WPARAM wParam, LPARAM lParam) {
    // The chain is the thread's innermost running one, as on Windows the handle
    // argument is not needed to find it.
    return Chains.empty() ? 0 : CallChain(Chains.size() - 1, nCode, wParam, lParam);
}

// Private to the win library: the desktop's data and the helpers that the Windows
// functions share. Everything here is guarded by TDesktopState::Mutex, which is
// never held while a window procedure or hook runs, since those re-enter.
#pragma once

#include "Desktop.h"
#include "TDesktopLock.h"
#include "TDesktopMutex.h"
#include "TPaintQueue.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Nothing here leaves the library, so its calls among themselves go direct rather
// than through the symbol table.
#pragma GCC visibility push(hidden)

namespace WinImpl {

struct TWindowRecord {
    HWND Handle = nullptr;
    DWORD ThreadId = 0;
    HWND Parent = nullptr; // of a child window
    HWND Owner = nullptr;  // of a top-level window
    // Without WS_VISIBLE, WS_MINIMIZE and WS_MAXIMIZE, which the flags below hold.
    DWORD Style = 0;
    DWORD ExStyle = 0;
    UINT ClassStyle = 0;
    TFrameKind Kind = TFrameKind::None;
    // Screen coordinates for a top-level window, the parent's client coordinates
    // for a child.
    RECT Rect{};
    RECT RestoreRect{};
    bool Visible = false;
    bool Minimized = false;
    bool Maximized = false;
    bool RestoreToMaximized = false;
    // An overlapped window gets its first WM_SIZE and WM_MOVE at the end of its first show.
    bool SizeMoveOwed = false;
    bool Destroying = false;
    WNDPROC Proc = nullptr;
    bool Unicode = true;
    // The name of the function that installed the procedure: always one of the
    // functions' own names, which last as long as the program.
    std::string_view ProcInstalledBy;
    LONG_PTR UserData = 0;
    LONG_PTR Id = 0;
    HINSTANCE Instance = nullptr;
    // Waits for WM_PAINT; changed only through SetInvalid, which keeps the desktop's
    // list of such windows.
    bool PaintPending = false;
    int PaintCount = 0;
    // A drag of the window's border that has begun and not yet ended.
    struct TDragSession {
        UINT Edge;
        RECT Start; // on the screen
        POINT ParentOrigin;
        MINMAXINFO Limits; // as WM_GETMINMAXINFO left them at the start
    };
    // Out of the record, which every window has and few ever drag.
    std::unique_ptr<TDragSession> Dragging;
    // Child windows in creation order.
    std::vector<HWND> Children;
    // The live windows in creation order; a free record is linked through Next.
    TWindowRecord* Prev = nullptr;
    TWindowRecord* Next = nullptr;
};

struct THookRecord {
    HHOOK Handle;
    HOOKPROC Proc;
    DWORD ThreadId; // 0: every thread
    std::string InstalledBy;
};

struct TClassRecord {
    std::u16string Name;
    ATOM Atom;
    UINT Style;
    WNDPROC Proc;
    bool Unicode;
};

struct TThreadQueue {
    std::deque<MSG> Posted;
    bool QuitPending = false;
    int QuitCode = 0;
};

struct TTaskbar {
    bool Present = true;
    UINT Edge = 3; // ABE_BOTTOM
    int Thickness = 40;
    bool Exact = false; // Rect holds it; otherwise it follows the screen
    RECT Rect{};
    bool AutoHide = false;
};

struct TDesktopState {
    mutable TDesktopMutex Mutex;

    int ScreenWidth = 0;
    int ScreenHeight = 0;
    int DpiX = 0;
    int DpiY = 0;
    TTaskbar Taskbar;
    // The work area when other panels than the taskbar take room too; otherwise it
    // is the screen less the taskbar.
    std::optional<RECT> ExactWorkArea;
    DWORD Major = 0;
    DWORD Minor = 0;
    DWORD Build = 0;
    std::string LocaleName;
    bool DwmPresent = true;
    bool Composition = true;
    TFrameMetrics Frames[FrameKindCount];
    TFrameMetrics Margins[FrameKindCount];
    std::vector<std::string> LibraryDirectories;
    std::function<bool()> WaitHandler;

    // The live windows, linked in creation order, which is handle order: handles
    // only grow, so a new window goes last. Changed only through AddWindow,
    // EraseWindow and ClearWindows, which keep the index and the queue below.
    TWindowRecord* FirstWindow = nullptr;
    TWindowRecord* LastWindow = nullptr;
    int WindowCount = 0;
    // Every window handle ever given, by its place in the windows' own stream of
    // handles, to its record (null once destroyed): a window is found without
    // hashing, which every call and every message needs.
    std::vector<TWindowRecord*> WindowIndex;
    // Records are allocated in blocks and those of destroyed windows kept for new
    // ones: a form of thousands of controls neither allocates nor frees a record
    // for each.
    std::vector<std::unique_ptr<TWindowRecord[]>> RecordBlocks;
    TWindowRecord* FreeRecords = nullptr;
    // The windows waiting for WM_PAINT, in creation order: the message loop looks at
    // these, not at every window.
    TPaintQueue PaintPending;
    std::vector<THookRecord> Hooks; // installation order
    std::vector<TClassRecord> Classes;
    std::map<DWORD, TThreadQueue> Queues;
    // The device contexts given out and not yet released, in handle order: handles
    // only grow, so a new one goes at the end and the usual release takes the last.
    std::vector<HDC> DCs;
    std::map<void*, int> Modules; // dlopen handle -> LoadLibrary count
    HWND Locked = nullptr;
    HWND Active = nullptr;
    // Kept with AnyFailing below.
    std::set<std::string, std::less<>> Failing;
    // The message log is kept only while a test asks for it (SetMessageLog).
    bool Logging = false;
    std::deque<TMessageRecord> Log;
    // Windows and the other handles (device contexts, hooks) are numbered in two
    // streams that never meet: windows at multiples of eight, the others four past.
    uintptr_t NextWindowHandle = 0x10000;
    uintptr_t NextHandle = 0x10004;
    // Handles that stand for a procedure read through the other character width,
    // each with the procedure and its width; kept for the life of the process.
    std::map<LONG_PTR, std::pair<WNDPROC, bool>> ProcHandles;
};

TDesktopState* NewState();

// State, Find and ShouldFail are asked in every call and every message, and the
// compiler would otherwise call them out of line from the larger functions.
[[gnu::always_inline]] inline TDesktopState& State() {
    // Never destroyed: windows of other threads may still send while the program ends.
    static TDesktopState* const S = NewState();
    return *S;
}

// Restores every default fact; the caller holds the mutex.
void SetDefaults(TDesktopState& S);

// Failure injection: the switch, the test, and the test made by a function itself,
// which sets ERROR_GEN_FAILURE when it is to fail.
void SetFailing(TDesktopState& S, std::string_view Function, bool Failing);
bool IsFailing(const TDesktopState& S, std::string_view Function);
bool ShouldFailArmed(std::string_view Function);
// Whether TDesktopState::Failing holds anything, read without the lock and outside
// the state, which is made on first use and so checked for that each time: every
// call of a Windows function asks, and almost always nothing is armed. The flag
// orders nothing: what is armed is read under the lock.
constinit inline std::atomic<bool> AnyFailing{false};
[[gnu::always_inline]] inline bool ShouldFail(std::string_view Function) {
    return AnyFailing.load(std::memory_order_relaxed) && ShouldFailArmed(Function);
}

// Sizes the window manager gives every window alike.
constexpr int MinTrackWidth = 136;
constexpr int MinTrackHeight = 39;
constexpr int MinimizedWidth = 160;
constexpr int MinimizedHeight = 28;
constexpr int MinimizedPosition = -32000;
POINT MaxTrackSize(const TDesktopState& S);

// A new handle value, never given before in this process: of a window, or of any
// other handle type.
HWND NewWindowHandle(TDesktopState& S);
uintptr_t NewHandle(TDesktopState& S);

// The place of a window handle in the windows' stream and back; any other value
// has no place.
constexpr uintptr_t FirstWindowHandle = 0x10008;
[[gnu::always_inline]] inline std::optional<size_t> WindowSlot(const TDesktopState& S, HWND Wnd) {
    const auto H = reinterpret_cast<uintptr_t>(Wnd);
    if (H < FirstWindowHandle || H > S.NextWindowHandle || H % 8 != 0) return std::nullopt;
    return (H - FirstWindowHandle) / 8;
}
inline HWND WindowOfSlot(size_t Slot) {
    return reinterpret_cast<HWND>(FirstWindowHandle + 8 * Slot);
}

// Helpers that need the mutex held.
[[gnu::always_inline]] inline TWindowRecord* Find(TDesktopState& S, HWND Wnd) {
    // A value below the first handle wraps to a place far beyond the index.
    const uintptr_t Offset = reinterpret_cast<uintptr_t>(Wnd) - FirstWindowHandle;
    if (Offset % 8 != 0) return nullptr;
    const size_t Slot = Offset / 8;
    return Slot < S.WindowIndex.size() ? S.WindowIndex[Slot] : nullptr;
}
// The same, and for a handle that names no window the last error the host gives.
inline TWindowRecord* FindOrInvalid(TDesktopState& S, HWND Wnd) {
    TWindowRecord* W = Find(S, Wnd);
    if (!W) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return W;
}
// Calls Visit with every live window, in creation order.
template <typename TVisit> void ForEachWindow(TDesktopState& S, TVisit Visit) {
    for (TWindowRecord* W = S.FirstWindow; W; W = W->Next)
        Visit(*W);
}
// A window's rectangle from its place and size, both held within 2^28 pixels: far
// beyond any screen, and sums of a few of its coordinates still fit an int.
RECT WindowRectAt(int X, int Y, int Width, int Height);
TWindowRecord& AddWindow(TDesktopState& S, TWindowRecord Record);
void EraseWindow(TDesktopState& S, HWND Wnd);
void ClearWindows(TDesktopState& S);
// Keeps the desktop's queue of windows waiting for WM_PAINT.
inline void SetInvalid(TDesktopState& S, TWindowRecord& W, bool Value) {
    if (W.PaintPending == Value) return;
    W.PaintPending = Value;
    const size_t Slot = *WindowSlot(S, W.Handle);
    if (Value)
        S.PaintPending.Insert(Slot);
    else
        S.PaintPending.Erase(Slot);
}
inline TFrameMetrics FrameOf(const TDesktopState& S, const TWindowRecord& W) {
    return S.Frames[static_cast<int>(W.Kind)];
}
inline POINT ClientOriginInParent(const TDesktopState& S, const TWindowRecord& W) {
    const TFrameMetrics F = FrameOf(S, W);
    return {W.Rect.left + F.Left, W.Rect.top + F.Top};
}
POINT ClientOriginOnScreen(TDesktopState& S, const TWindowRecord& W);
RECT WindowRectOnScreen(TDesktopState& S, const TWindowRecord& W);
inline POINT ClientSize(const TDesktopState& S, const TWindowRecord& W) {
    if (W.Minimized) return {0, 0};
    const TFrameMetrics F = FrameOf(S, W);
    return {std::max(0, W.Rect.right - W.Rect.left - F.Left - F.Right),
            std::max(0, W.Rect.bottom - W.Rect.top - F.Top - F.Bottom)};
}
bool IsDescendant(TDesktopState& S, HWND Wnd, HWND Ancestor);
bool IsVisibleOnScreen(TDesktopState& S, const TWindowRecord& W);
bool IsPaintHeld(TDesktopState& S, HWND Wnd);
RECT TaskbarRect(const TDesktopState& S);
RECT WorkArea(const TDesktopState& S);
bool SendsMinMaxInfo(const TWindowRecord& W);
MINMAXINFO DefaultMinMaxInfo(TDesktopState& S, const TWindowRecord& W);
void AppendLog(TDesktopState& S, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
inline void Log(TDesktopState& S, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (S.Logging) AppendLog(S, Wnd, Msg, WParam, LParam);
}

// Delivery of one message to a window's procedure; Sent runs the hooks first.
// Takes and releases the mutex itself.
LRESULT Deliver(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, bool Sent);

// Moves and sizes a window as SetWindowPos does, with the messages that follow;
// StateChanged sends WM_SIZE even when the client size stays.
BOOL SetWindowPosCore(HWND Wnd, int X, int Y, int Cx, int Cy, UINT Flags,
                      bool StateChanged = false);

// DefWindowProc's WM_WINDOWPOSCHANGING: asks for the tracking sizes of a window that
// has them and holds the new size to them.
void HoldToTrackingSizes(HWND Wnd, WINDOWPOS& Pos);
// The default handling of WM_WINDOWPOSCHANGED: WM_MOVE and WM_SIZE for what changed.
void SendSizeAndMove(HWND Wnd, const WINDOWPOS& Pos);

// The WM_SIZE and WM_MOVE an overlapped window was not sent at its creation, once it
// is visible.
void SendOwedSizeAndMove(HWND Wnd);

// ShowWindow without failure injection, for the window manager's own use.
BOOL ShowCore(HWND Wnd, int CmdShow);

// Sends WM_PAINT when the window is invalid, visible and not held by the lock.
void UpdateCore(HWND Wnd);

// A size held to the tracking sizes; the smallest wins where the two cross.
inline int HoldToTrack(int Value, int Min, int Max) {
    return std::max(std::min(Value, Max), Min);
}

// Posted messages of a window that is gone.
void DropPostedMessages(TDesktopState& S, HWND Wnd);

} // namespace WinImpl

#pragma GCC visibility pop

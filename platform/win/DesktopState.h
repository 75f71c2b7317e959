// Private to the win library: the desktop's data and the helpers that the Windows
// functions share. Everything here is guarded by TDesktopState::Mutex, which is
// never held while a window procedure or hook runs, since those re-enter.
#pragma once

#include "Desktop.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
    std::string ProcInstalledBy;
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
    std::optional<TDragSession> Dragging;
    // Child windows in creation order.
    std::vector<HWND> Children;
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
    mutable std::mutex Mutex;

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

    // Ordered by handle, which is creation order: handles only grow. Changed only
    // through AddWindow, EraseWindow and ClearWindows, which keep the two below.
    std::map<HWND, TWindowRecord> Windows;
    // Every window handle ever given, by its place in the windows' own stream of
    // handles, to its record (null once destroyed): a window is found without
    // hashing, which every call and every message needs.
    std::vector<TWindowRecord*> WindowIndex;
    // The windows waiting for WM_PAINT, in creation order: the message loop looks at
    // these, not at every window.
    std::set<HWND> PaintPending;
    std::vector<THookRecord> Hooks; // installation order
    std::vector<TClassRecord> Classes;
    std::map<DWORD, TThreadQueue> Queues;
    // The device contexts given out and not yet released, in handle order: handles
    // only grow, so a new one goes at the end and the usual release takes the last.
    std::vector<HDC> DCs;
    std::map<void*, int> Modules; // dlopen handle -> LoadLibrary count
    HWND Locked = nullptr;
    HWND Active = nullptr;
    std::set<std::string, std::less<>> Failing;
    // Whether Failing holds anything, read without the mutex: every call of a Windows
    // function asks, and almost always nothing is armed.
    std::atomic<bool> AnyFailing = false;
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

TDesktopState& State();

// Restores every default fact; the caller holds the mutex.
void SetDefaults(TDesktopState& S);

// Failure injection: the switch, the test, and the test made by a function itself,
// which sets ERROR_GEN_FAILURE when it is to fail.
void SetFailing(TDesktopState& S, std::string_view Function, bool Failing);
bool IsFailing(const TDesktopState& S, std::string_view Function);
bool ShouldFail(std::string_view Function);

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

// Helpers that need the mutex held.
TWindowRecord* Find(TDesktopState& S, HWND Wnd);
// A window's rectangle from its place and size, both held within 2^28 pixels: far
// beyond any screen, and sums of a few of its coordinates still fit an int.
RECT WindowRectAt(int X, int Y, int Width, int Height);
TWindowRecord& AddWindow(TDesktopState& S, TWindowRecord Record);
void EraseWindow(TDesktopState& S, HWND Wnd);
void ClearWindows(TDesktopState& S);
void SetInvalid(TDesktopState& S, TWindowRecord& W, bool Value);
TFrameMetrics FrameOf(const TDesktopState& S, const TWindowRecord& W);
POINT ClientOriginInParent(const TDesktopState& S, const TWindowRecord& W);
POINT ClientOriginOnScreen(TDesktopState& S, const TWindowRecord& W);
RECT WindowRectOnScreen(TDesktopState& S, const TWindowRecord& W);
POINT ClientSize(const TDesktopState& S, const TWindowRecord& W);
bool IsDescendant(TDesktopState& S, HWND Wnd, HWND Ancestor);
bool IsVisibleOnScreen(TDesktopState& S, const TWindowRecord& W);
bool IsPaintHeld(TDesktopState& S, HWND Wnd);
RECT TaskbarRect(const TDesktopState& S);
RECT WorkArea(const TDesktopState& S);
bool SendsMinMaxInfo(const TWindowRecord& W);
MINMAXINFO DefaultMinMaxInfo(TDesktopState& S, const TWindowRecord& W);
void Log(TDesktopState& S, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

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

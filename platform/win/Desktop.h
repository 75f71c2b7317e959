// The one desktop of the process: the system's facts that the Windows functions
// report, and what tests (and a display backend) need to set, simulate and observe.
//
// Defaults, restored by Reset():
//   screen 1920 x 1080, 96 pixels per inch on both axes;
//   taskbar at the bottom, 40 pixels, not auto-hidden; the work area the screen less it;
//   operating system version 10.0 (build 19045);
//   locale from LC_ALL, LC_MESSAGES or LANG (the first set and non-empty): ja gives
//     JPN, en ENU, de DEU ...; unset, C or POSIX give ENU;
//   the window manager's library dwmapi.dll present, composition on; invisible
//     margins of the sizeable kinds 7, 0, 7, 7 (left, top, right, bottom), none else;
//   frame metrics (left, top, right, bottom): sizeable 8 31 8 8, single and dialog
//     3 26 3 3, tool window 3 22 3 3, sizeable tool window 8 27 8 8, none 0;
//   no message log.
//
// How this desktop behaves where Windows leaves room or where it is simpler:
// - A message sent to a window of another thread runs on the sending thread (no
//   marshalling); it still runs the hooks of the window's own thread.
// - Before WM_GETMINMAXINFO the window manager fills the record with its defaults,
//   as Windows does, and DefWindowProc leaves it alone, so that a procedure's
//   changes survive when it passes the message on. The defaults: ptMaxSize is the
//   primary screen (a child's: the parent's client area) grown by the frame's side
//   borders (left + right across, twice the bottom border down), ptMaxPosition the
//   area's corner less those borders, ptMinTrackSize SM_CXMINTRACK x SM_CYMINTRACK
//   (136 x 39) and ptMaxTrackSize SM_CXMAXTRACK x SM_CYMAXTRACK (the screen grown
//   by a sizeable frame's borders, 1936 x 1096 by default).
// - A maximize fits a top-level window's ptMaxSize that covers the screen to the work
//   area (smaller by what the taskbar takes, and ptMaxPosition moved by the work
//   area's corner); a smaller size and its position are kept as the procedure left
//   them. Windows documents the fitting for a size at least the monitor's; here it
//   needs both axes to cover the screen, and then fits both.
// - WM_GETMINMAXINFO is sent at creation, by DefWindowProc's WM_WINDOWPOSCHANGING for
//   every move that sizes the window, at a maximize (once for the maximized place,
//   and again by its move) and at the start of a drag; to windows with a thick frame
//   and to overlapped ones (neither WS_CHILD nor WS_POPUP), and each of them is held
//   to the tracking sizes (ptMinTrackSize wins where the two cross). A minimized
//   window is not asked.
// - Creation sends WM_GETMINMAXINFO (as above), WM_CREATE (-1 refuses: the window is
//   destroyed and creation returns nullptr), then to a child or pop-up WM_SIZE and
//   WM_MOVE. An overlapped window gets those two at the very end of the first
//   ShowWindow that leaves it visible, with SIZE_MINIMIZED or SIZE_MAXIMIZED in those
//   states; only ShowWindow pays them (a SetWindowPos with SWP_SHOWWINDOW, or a move
//   before the first show, leaves them owed). WS_VISIBLE shows the window through
//   ShowWindow; WS_MINIMIZE and WS_MAXIMIZE at creation are ignored: ShowWindow sets
//   those states.
// - SetWindowPos and MoveWindow send WM_WINDOWPOSCHANGING (the procedure may change
//   the WINDOWPOS; DefWindowProc holds the size to the tracking sizes), WM_NCPAINT
//   when the window is visible and was shown or changed size, WM_WINDOWPOSCHANGED,
//   then WM_MOVE when the client area's origin moved and WM_SIZE when its size
//   changed. WM_MOVE and WM_SIZE come from the window manager itself rather than from
//   DefWindowProc's WM_WINDOWPOSCHANGED, and there is no WM_NCCALCSIZE or
//   WM_ERASEBKGND. MoveWindow with bRepaint then updates the window (WM_PAINT at once
//   if it became invalid, as documented). A size change invalidates a visible window
//   when it grew, or when its class has CS_HREDRAW / CS_VREDRAW for the changed axis.
// - ShowWindow: SW_MAXIMIZE sends WM_GETMINMAXINFO, then WM_SHOWWINDOW when the
//   window was hidden, then the move; SW_MINIMIZE parks the window at -32000,
//   -32000 (SM_CXMINIMIZED x SM_CYMINIMIZED, empty client area); SW_RESTORE from
//   minimized returns to the maximized state when the window was maximized before,
//   otherwise (and SW_SHOWNORMAL always) to the restore rectangle. A change of
//   state always sends WM_SIZE. Showing and hiding are moves with SWP_SHOWWINDOW or
//   SWP_HIDEWINDOW after WM_SHOWWINDOW; showing invalidates the window. SetWindowPos
//   with SWP_SHOWWINDOW or SWP_HIDEWINDOW changes visibility without WM_SHOWWINDOW.
// - Showing a window does not activate it; SetActiveWindow does, for a top-level
//   window: WM_NCACTIVATE (False) to the one that loses activation and (True) to the
//   new one, each followed by WM_NCPAINT while it is visible. There is no WM_ACTIVATE
//   and no keyboard focus.
// - A new screen size (SetScreenSize) sends WM_DISPLAYCHANGE (32 bits per pixel, the
//   size in lParam) to every top-level window, then WM_NCPAINT to the visible ones.
//   LockWindowUpdate does not hold WM_NCPAINT back.
// - DestroyWindow destroys owned windows first, then sends WM_DESTROY to the window
//   and its descendants (parents first), then WM_NCDESTROY to them (children
//   first); only the owning thread may destroy a window.
// - The update region is a flag: InvalidateRect marks the whole window, and the
//   window is validated when WM_PAINT reaches it. GetMessage makes WM_PAINT only for
//   visible windows of the calling thread that are not held by LockWindowUpdate.
// - One window may be locked at a time; a second LockWindowUpdate fails while any
//   window is locked. The lock holds painting of the window and its descendants;
//   LockWindowUpdate(nullptr) sends WM_PAINT at once to the locked window when it is
//   invalid. Destroying the locked window ends the lock.
// - GetMessage: posted messages, then WM_QUIT from PostQuitMessage, then WM_PAINT,
//   then the wait handler (which may post and returns false when there is nothing
//   more to wait for). With nothing to deliver and no handler (or a handler that
//   returns false) it returns -1 instead of blocking. TranslateMessage makes no
//   characters: this desktop has no keyboard layout.
// - Only WH_CALLWNDPROC hooks exist; they run for sent messages only (SendMessage
//   and what the window manager sends itself), newest first. A hook for thread 0
//   needs a module and sees every thread's windows.
// - A procedure read (GetWindowLong*, or returned by SetWindowLong*) through the
//   other character width than it was installed with is a handle that only
//   CallWindowProc understands, the same one for the same procedure; setting that
//   handle back installs the procedure with its own width. No message here carries
//   text, so CallWindowProc converts nothing.
// - SetWindowLongW/A with GWLP_WNDPROC fail in 64-bit builds (ERROR_INVALID_INDEX),
//   as on 64-bit Windows; SetWindowLongPtrW/A work in every build.
// - LoadLibrary maps a name ending in .dll (or without an extension) to lib<name>.so
//   in lower case and looks for it, or for the name itself, case-insensitively in
//   the directories added with AddLibraryDirectory, next to the running program and
//   next to this library, then by the dynamic loader's own search. A path is tried
//   as given.
// - A function made to fail (SetFailing) returns what the real one returns on
//   failure and sets the last error to ERROR_GEN_FAILURE. A name without its A or W
//   suffix makes both variants fail.
#pragma once

#include "TFrameMetrics.h"
#include "TMessageRecord.h"
#include "Windows.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Desktop {
public:
    static Desktop& Get();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Every fact back to its default; every window, hook, posted message, device
    // context, lock, failure switch, log entry, wait handler and added library
    // directory dropped, without sending any message. Registered window classes,
    // loaded libraries and the handles of procedures read through the other
    // character width stay, as they belong to the program.
    void Reset();

    // Primary screen.
    // A new size tells the top-level windows (see above).
    void SetScreenSize(int Width, int Height);
    int ScreenWidth() const;
    int ScreenHeight() const;
    void SetPixelsPerInch(int X, int Y);
    int PixelsPerInchX() const;
    int PixelsPerInchY() const;

    // Taskbar. SetTaskbar puts it along an edge (ABE_*) with a thickness, following
    // the screen's size; SetTaskbarRect gives its rectangle exactly, even past the
    // screen.
    void SetTaskbar(UINT Edge, int Thickness);
    void SetTaskbarRect(UINT Edge, const RECT& Rect);
    void SetTaskbarAutoHide(bool AutoHide);
    void RemoveTaskbar();
    // The screen less the taskbar, unless it hides itself; or, set with SetWorkArea
    // (other panels taking room as well), that area within the screen. The taskbar
    // that SHAppBarMessage reports stays what SetTaskbar made it.
    void SetWorkArea(std::optional<RECT> Area);
    RECT WorkArea() const;

    // Operating system version as the version query reports it.
    void SetVersion(DWORD Major, DWORD Minor, DWORD Build = 0);

    // The abbreviated language name of the user's locale ("ENU", "JPN"); empty for
    // none, when GetLocaleInfoA fails.
    void SetLocaleName(std::string Name);
    std::string LocaleName() const;
    static std::string LocaleNameFromEnvironment();
    // The name for a POSIX locale such as "ja_JP.UTF-8".
    static std::string AbbrevLangName(std::string_view PosixLocale);

    // The desktop window manager.
    void SetDwmPresent(bool Present);
    bool DwmPresent() const;
    void SetCompositionEnabled(bool Enabled);
    bool CompositionEnabled() const;
    void SetInvisibleMargins(TFrameKind Kind, const TFrameMetrics& Margins);
    TFrameMetrics InvisibleMargins(TFrameKind Kind) const;

    // Frames. The kind follows from the styles as on Windows: WS_THICKFRAME is
    // sizeable, a caption without it single, WS_EX_DLGMODALFRAME dialog,
    // WS_EX_TOOLWINDOW the tool kinds, anything else none.
    void SetFrameMetrics(TFrameKind Kind, const TFrameMetrics& Metrics);
    TFrameMetrics FrameMetrics(TFrameKind Kind) const;
    static TFrameKind FrameKindForStyles(DWORD Style, DWORD ExStyle);
    TFrameMetrics FrameMetricsForStyles(DWORD Style, DWORD ExStyle) const;
    // The kind a window was created with (or given with SWP_FRAMECHANGED).
    std::optional<TFrameKind> FrameKindOf(HWND Wnd) const;

    void AddLibraryDirectory(std::string Directory);

    // Called by GetMessage when it has nothing to deliver; see above.
    void SetWaitHandler(std::function<bool()> Handler);

    // The user drags an edge or corner (WMSZ_*) of a sizeable window: each offset is
    // the pointer's distance from where the drag began, one step each. Sends
    // WM_GETMINMAXINFO and WM_ENTERSIZEMOVE, per step WM_SIZING with the rectangle
    // held to the tracking sizes and then the move as SetWindowPos makes it, and
    // WM_EXITSIZEMOVE. False, and nothing sent, for a window that is not sizeable,
    // is minimized or maximized, or for an unknown edge.
    bool Drag(HWND Wnd, UINT Edge, const std::vector<POINT>& Offsets);
    // The same drag in its parts, for a user whose steps arrive one at a time: BeginDrag
    // sends WM_GETMINMAXINFO and WM_ENTERSIZEMOVE, each DragStep the WM_SIZING and the
    // move for an offset from where the drag began, EndDrag WM_EXITSIZEMOVE. One drag
    // per window at a time; false, and nothing sent, when BeginDrag is refused as Drag
    // is or a drag is already under way, and for a step or end without one. A window
    // that stops being sizeable (minimized, maximized) ends its drag at the next step.
    bool BeginDrag(HWND Wnd, UINT Edge);
    bool DragStep(HWND Wnd, POINT Offset);
    bool EndDrag(HWND Wnd);
    bool IsDragging(HWND Wnd) const;

    // Failure injection by function name ("GetWindowRect", "LoadLibrary" ...). An
    // unknown name throws std::invalid_argument.
    void SetFailing(std::string_view Function, bool Failing);
    bool IsFailing(std::string_view Function) const;

    // Every message delivered through SendMessage (including those the window manager
    // sends) and DispatchMessage, in order, from when a test switches the log on
    // (SetMessageLog; off from the start and after Reset, as it costs every message
    // its time). The oldest are dropped past 100 000.
    void SetMessageLog(bool On);
    std::vector<TMessageRecord> Messages() const;
    std::vector<TMessageRecord> Messages(HWND Wnd) const;
    void ClearMessages();

    // Observations for tests. The names are the function that installed a window's
    // present procedure ("RegisterClassW", "SetWindowLongPtrW", "SetWindowLongA" ...)
    // or a hook ("SetWindowsHookExW"); empty for an unknown handle.
    std::string WndProcInstalledBy(HWND Wnd) const;
    std::string HookInstalledBy(HHOOK Hook) const;
    int HookCount(DWORD ThreadId) const;
    int PaintCount(HWND Wnd) const;
    bool IsInvalid(HWND Wnd) const;
    // Whether the message loop still owes WM_PAINT to Top or a window on it: one that
    // waits for it, is visible and is not held by the lock.
    bool PaintOwedWithin(HWND Top) const;
    HWND LockedWindow() const;
    // The rectangle a minimized or maximized window returns to; a normal window's own.
    RECT RestoreRect(HWND Wnd) const;
    // For a display backend whose window manager changed the frame meanwhile: where a
    // minimized or maximized window returns to (a normal window is left alone).
    void SetRestoreRect(HWND Wnd, const RECT& Rect);
    int WindowCount() const;
    int OpenDCCount() const;

private:
    Desktop() = default;
};

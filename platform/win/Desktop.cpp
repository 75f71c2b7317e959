/*
 * Sets and queries a simulated desktop whose data lives in the one TDesktopState returned by
 * State(). Nearly every method passes a lambda to Read or Write, which runs it with the state's
 * mutex held, so that a call sees or changes its values together. Window messages are delivered,
 * and a replaced wait handler destroyed, outside those lambdas: what is needed for that is copied
 * or moved out first and used after the lock is released.
 */
#include "Desktop.h"

#include "DesktopState.h"

#include <algorithm>

using namespace WinImpl;

namespace {

// The result indexes S.Margins and S.Frames, so both need an entry for each frame kind, None
// included.
int Index(TFrameKind Kind) {
    return static_cast<int>(Kind);
}

// Reads one value of the state under its mutex.
template <typename TRead> auto Read(TRead Reader) {
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    // The auto return type drops references, so the caller gets a copy made while the lock is
    // held.
    return Reader(S);
}

// Returns nothing: a caller that needs something from the state fills a local captured by
// reference.
template <typename TWrite> void Write(TWrite Writer) {
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    Writer(S);
}

} // namespace

Desktop& Desktop::Get() {
    static Desktop Instance;
    return Instance;
}

void Desktop::Reset() {
    // The old handler is destroyed outside the lock: what it holds may call back
    // into the desktop as it goes.
    std::function<bool()> OldHandler;
    Write([&](TDesktopState& S) {
        OldHandler = std::move(S.WaitHandler);
        SetDefaults(S);
        ClearWindows(S);
        S.Hooks.clear();
        S.Queues.clear();
        S.DCs.clear();
        S.Locked = nullptr;
        S.Active = nullptr;
        S.Failing.clear();
        // This flag is not a member of the state, so it has to be cleared by hand along with
        // S.Failing.
        AnyFailing = false;
        S.Logging = false;
        S.Log.clear();
    });
}

// An unchanged size leaves TopLevel empty, so no messages are sent. Otherwise the windows are
// listed under the lock and the messages delivered after it, when window procedures are free to
// call back into the desktop.
void Desktop::SetScreenSize(int Width, int Height) {
    std::vector<std::pair<HWND, bool>> TopLevel;
    Write([&](TDesktopState& S) {
        if (S.ScreenWidth == Width && S.ScreenHeight == Height) return;
        S.ScreenWidth = Width;
        S.ScreenHeight = Height;
        ForEachWindow(S, [&](const TWindowRecord& W) {
            if (!W.Parent && !W.Destroying) TopLevel.emplace_back(W.Handle, W.Visible);
        });
    });
    // Every top-level window hears of the new size, then the visible ones have their
    // frames drawn again.
    const LPARAM Size = MAKELPARAM(static_cast<WORD>(Width), static_cast<WORD>(Height));
    // WM_DISPLAYCHANGE carries the colour depth, 32 bits, in wParam and the size in lParam: 1920 x
    // 1080 becomes 0x04380780, the height in the high word.
    for (auto [Wnd, Visible] : TopLevel)
        WinImpl::Deliver(Wnd, WM_DISPLAYCHANGE, 32, Size, true);
    // Handling the first message may have destroyed windows, hence the IsWindow test. Visible is
    // still the value from before the messages. The wParam of 1 asks for the whole frame to be
    // painted.
    for (auto [Wnd, Visible] : TopLevel)
        if (Visible && IsWindow(Wnd)) WinImpl::Deliver(Wnd, WM_NCPAINT, 1, 0, true);
}

int Desktop::ScreenWidth() const {
    return Read([](TDesktopState& S) { return S.ScreenWidth; });
}

int Desktop::ScreenHeight() const {
    return Read([](TDesktopState& S) { return S.ScreenHeight; });
}

void Desktop::SetPixelsPerInch(int X, int Y) {
    Write([&](TDesktopState& S) {
        S.DpiX = X;
        S.DpiY = Y;
    });
}

int Desktop::PixelsPerInchX() const {
    return Read([](TDesktopState& S) { return S.DpiX; });
}

int Desktop::PixelsPerInchY() const {
    return Read([](TDesktopState& S) { return S.DpiY; });
}

// Clearing Exact takes back an earlier SetTaskbarRect, whose Rect stays stored. AutoHide is not
// touched, so it can be set before or after.
void Desktop::SetTaskbar(UINT Edge, int Thickness) {
    Write([&](TDesktopState& S) {
        S.Taskbar.Present = true;
        S.Taskbar.Edge = Edge;
        S.Taskbar.Thickness = Thickness;
        S.Taskbar.Exact = false;
    });
}

void Desktop::SetTaskbarRect(UINT Edge, const RECT& Rect) {
    Write([&](TDesktopState& S) {
        S.Taskbar.Present = true;
        S.Taskbar.Edge = Edge;
        S.Taskbar.Exact = true;
        S.Taskbar.Rect = Rect;
    });
}

void Desktop::SetTaskbarAutoHide(bool AutoHide) {
    Write([&](TDesktopState& S) { S.Taskbar.AutoHide = AutoHide; });
}

// Only the presence is cleared: the edge, the thickness and AutoHide stay in the state, and
// AutoHide applies again when a taskbar is next set.
void Desktop::RemoveTaskbar() {
    Write([](TDesktopState& S) { S.Taskbar.Present = false; });
}

void Desktop::SetWorkArea(std::optional<RECT> Area) {
    Write([&](TDesktopState& S) { S.ExactWorkArea = Area; });
}

RECT Desktop::WorkArea() const {
    // The qualification is needed: inside the class, plain WorkArea would find this method instead
    // of the function that takes the state.
    return Read([](TDesktopState& S) { return WinImpl::WorkArea(S); });
}

void Desktop::SetVersion(DWORD Major, DWORD Minor, DWORD Build) {
    Write([&](TDesktopState& S) {
        S.Major = Major;
        S.Minor = Minor;
        S.Build = Build;
    });
}

void Desktop::SetLocaleName(std::string Name) {
    Write([&](TDesktopState& S) { S.LocaleName = std::move(Name); });
}

std::string Desktop::LocaleName() const {
    return Read([](TDesktopState& S) { return S.LocaleName; });
}

void Desktop::SetDwmPresent(bool Present) {
    Write([&](TDesktopState& S) { S.DwmPresent = Present; });
}

bool Desktop::DwmPresent() const {
    return Read([](TDesktopState& S) { return S.DwmPresent; });
}

void Desktop::SetCompositionEnabled(bool Enabled) {
    Write([&](TDesktopState& S) { S.Composition = Enabled; });
}

bool Desktop::CompositionEnabled() const {
    return Read([](TDesktopState& S) { return S.Composition; });
}

void Desktop::SetInvisibleMargins(TFrameKind Kind, const TFrameMetrics& Margins) {
    Write([&](TDesktopState& S) { S.Margins[Index(Kind)] = Margins; });
}

TFrameMetrics Desktop::InvisibleMargins(TFrameKind Kind) const {
    return Read([&](TDesktopState& S) { return S.Margins[Index(Kind)]; });
}

void Desktop::SetFrameMetrics(TFrameKind Kind, const TFrameMetrics& Metrics) {
    Write([&](TDesktopState& S) { S.Frames[Index(Kind)] = Metrics; });
}

TFrameMetrics Desktop::FrameMetrics(TFrameKind Kind) const {
    return Read([&](TDesktopState& S) { return S.Frames[Index(Kind)]; });
}

// The tests go in order of precedence: a thick frame wins over a dialog frame, so WS_THICKFRAME
// with WS_EX_DLGMODALFRAME is Sizeable. A tool window style counts only together with a thick
// frame or a caption.
TFrameKind Desktop::FrameKindForStyles(DWORD Style, DWORD ExStyle) {
    bool Tool = ExStyle & WS_EX_TOOLWINDOW;
    if (Style & WS_THICKFRAME) return Tool ? TFrameKind::SizeToolWin : TFrameKind::Sizeable;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so both must be compared: a window with
    // only WS_BORDER has no caption and ends as None unless it has a dialog frame.
    if ((Style & WS_CAPTION) == WS_CAPTION) {
        if (Tool) return TFrameKind::ToolWindow;
        return (ExStyle & WS_EX_DLGMODALFRAME) ? TFrameKind::Dialog : TFrameKind::Single;
    }
    if (ExStyle & WS_EX_DLGMODALFRAME) return TFrameKind::Dialog;
    return TFrameKind::None;
}

TFrameMetrics Desktop::FrameMetricsForStyles(DWORD Style, DWORD ExStyle) const {
    return FrameMetrics(FrameKindForStyles(Style, ExStyle));
}

std::optional<TFrameKind> Desktop::FrameKindOf(HWND Wnd) const {
    // The return type is spelled out because the two returns, a kind and nullopt, would not deduce
    // to one type. An unknown window gives nullopt, which differs from a known one of kind None.
    return Read([&](TDesktopState& S) -> std::optional<TFrameKind> {
        if (TWindowRecord* W = Find(S, Wnd)) return W->Kind;
        return std::nullopt;
    });
}

void Desktop::AddLibraryDirectory(std::string Directory) {
    Write([&](TDesktopState& S) { S.LibraryDirectories.push_back(std::move(Directory)); });
}

void Desktop::SetWaitHandler(std::function<bool()> Handler) {
    // Destroyed when the method returns, after the lock is released, for the same reason as in
    // Reset.
    std::function<bool()> Old;
    Write([&](TDesktopState& S) {
        Old = std::move(S.WaitHandler);
        S.WaitHandler = std::move(Handler);
    });
}

void Desktop::SetFailing(std::string_view Function, bool Failing) {
    Write([&](TDesktopState& S) { WinImpl::SetFailing(S, Function, Failing); });
}

bool Desktop::IsFailing(std::string_view Function) const {
    return Read([&](TDesktopState& S) { return WinImpl::IsFailing(S, Function); });
}

std::vector<TMessageRecord> Desktop::Messages() const {
    return Read(
        [](TDesktopState& S) { return std::vector<TMessageRecord>(S.Log.begin(), S.Log.end()); });
}

std::vector<TMessageRecord> Desktop::Messages(HWND Wnd) const {
    return Read([&](TDesktopState& S) {
        std::vector<TMessageRecord> Result;
        // The matching messages keep the order they have in the log.
        std::copy_if(S.Log.begin(), S.Log.end(), std::back_inserter(Result),
                     [&](const TMessageRecord& M) { return M.Wnd == Wnd; });
        return Result;
    });
}

// Switching the log off keeps what was recorded; ClearMessages empties it without changing the
// switch.
void Desktop::SetMessageLog(bool On) {
    Write([&](TDesktopState& S) { S.Logging = On; });
}

void Desktop::ClearMessages() {
    Write([](TDesktopState& S) { S.Log.clear(); });
}

std::string Desktop::WndProcInstalledBy(HWND Wnd) const {
    return Read([&](TDesktopState& S) {
        TWindowRecord* W = Find(S, Wnd);
        // An unknown window gives an empty string, as an unknown hook does in HookInstalledBy.
        return W ? std::string(W->ProcInstalledBy) : std::string();
    });
}

std::string Desktop::HookInstalledBy(HHOOK Hook) const {
    return Read([&](TDesktopState& S) {
        for (const THookRecord& H : S.Hooks)
            if (H.Handle == Hook) return H.InstalledBy;
        return std::string();
    });
}

int Desktop::HookCount(DWORD ThreadId) const {
    return Read([&](TDesktopState& S) {
        return static_cast<int>(
            std::count_if(S.Hooks.begin(), S.Hooks.end(),
                          [&](const THookRecord& H) { return H.ThreadId == ThreadId; }));
    });
}

int Desktop::PaintCount(HWND Wnd) const {
    return Read([&](TDesktopState& S) {
        TWindowRecord* W = Find(S, Wnd);
        return W ? W->PaintCount : 0;
    });
}

bool Desktop::IsInvalid(HWND Wnd) const {
    return Read([&](TDesktopState& S) {
        TWindowRecord* W = Find(S, Wnd);
        return W && W->PaintPending;
    });
}

// Narrower than IsInvalid: a pending paint counts only if the window is Top or lies below it, is
// visible on screen and its painting is not held back.
bool Desktop::PaintOwedWithin(HWND Top) const {
    return Read([&](TDesktopState& S) {
        bool Owed = false;
        S.PaintPending.Find([&](size_t Slot) {
            const HWND Wnd = WindowOfSlot(Slot);
            TWindowRecord* W = Find(S, Wnd);
            // Owed is overwritten at each visit, so the result relies on Find stopping at the
            // first slot for which the lambda returns true.
            Owed = W && (Wnd == Top || IsDescendant(S, Wnd, Top)) && IsVisibleOnScreen(S, *W) &&
                   !IsPaintHeld(S, Wnd);
            return Owed;
        });
        return Owed;
    });
}

HWND Desktop::LockedWindow() const {
    return Read([](TDesktopState& S) { return S.Locked; });
}

void Desktop::SetRestoreRect(HWND Wnd, const RECT& Rect) {
    Write([&](TDesktopState& S) {
        TWindowRecord* W = Find(S, Wnd);
        // A window in its normal state ignores the call, because its restore rectangle is simply
        // its current one, as RestoreRect reports.
        if (W && (W->Minimized || W->Maximized)) W->RestoreRect = Rect;
    });
}

RECT Desktop::RestoreRect(HWND Wnd) const {
    return Read([&](TDesktopState& S) {
        TWindowRecord* W = Find(S, Wnd);
        // An unknown window gives an all-zero rectangle.
        if (!W) return RECT{};
        return W->Minimized || W->Maximized ? W->RestoreRect : W->Rect;
    });
}

int Desktop::WindowCount() const {
    return Read([](TDesktopState& S) { return S.WindowCount; });
}

int Desktop::OpenDCCount() const {
    // Counts the entries still in S.DCs; Reset empties that container, so the count starts again
    // from 0.
    return Read([](TDesktopState& S) { return static_cast<int>(S.DCs.size()); });
}

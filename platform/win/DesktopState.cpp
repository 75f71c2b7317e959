/*
 * Maintains the simulated desktop's single state: its default facts, its window records, the
 * geometry derived from them, and the failure switches. A window enters through AddWindow, which
 * takes a pooled record and enters it in the creation-order list, the handle index, its parent's
 * child list and, if needed, the paint queue; EraseWindow and ClearWindows undo this and return
 * the record to the pool. The geometry and visibility helpers climb from a window through Parent,
 * looking up each handle in the index. The helpers work on the state they are given and rely on
 * the caller holding its mutex, while ShouldFailArmed takes the lock itself.
 */
#include "DesktopState.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace WinImpl {

namespace {

// Every function that failure injection can reach.
constexpr std::array FailableFunctions{"AdjustWindowRectEx",
                                       "CallWindowProcA",
                                       "CallWindowProcW",
                                       "ClientToScreen",
                                       "CreateWindowExA",
                                       "CreateWindowExW",
                                       "DestroyWindow",
                                       "DwmGetWindowAttribute",
                                       "DwmIsCompositionEnabled",
                                       "EqualRect",
                                       "FreeLibrary",
                                       "GetClientRect",
                                       "GetDC",
                                       "GetDeviceCaps",
                                       "GetLocaleInfoA",
                                       "GetProcAddress",
                                       "GetSystemMetrics",
                                       "GetVersionExA",
                                       "GetVersionExW",
                                       "GetWindowLongA",
                                       "GetWindowLongPtrA",
                                       "GetWindowLongPtrW",
                                       "GetWindowLongW",
                                       "GetWindowRect",
                                       "InvalidateRect",
                                       "IsIconic",
                                       "IsWindowVisible",
                                       "IsZoomed",
                                       "LoadLibraryA",
                                       "LoadLibraryW",
                                       "LockWindowUpdate",
                                       "MoveWindow",
                                       "OffsetRect",
                                       "PostMessageA",
                                       "PostMessageW",
                                       "RegisterClassA",
                                       "RegisterClassW",
                                       "ReleaseDC",
                                       "SHAppBarMessage",
                                       "ScreenToClient",
                                       "SetWindowLongA",
                                       "SetWindowLongPtrA",
                                       "SetWindowLongPtrW",
                                       "SetWindowLongW",
                                       "SetWindowPos",
                                       "SetWindowsHookExA",
                                       "SetWindowsHookExW",
                                       "ShowWindow",
                                       "UnhookWindowsHookEx",
                                       "UpdateWindow"};

// "GetVersionExA" -> "GetVersionEx": the name that covers both variants.
std::string_view WithoutVariant(std::string_view Name) {
    // The letter before the suffix must be lower case, so a final capital that belongs to the name
    // itself stays: GetDC and a bare "A" come back unchanged, while LoadLibraryW becomes
    // LoadLibrary.
    if (Name.size() > 2 && (Name.back() == 'A' || Name.back() == 'W') &&
        Name[Name.size() - 2] >= 'a' && Name[Name.size() - 2] <= 'z')
        return Name.substr(0, Name.size() - 1);
    return Name;
}

// Accepts a table entry or its suffixless form, so "LoadLibrary" passes although only LoadLibraryA
// and LoadLibraryW are listed.
bool IsFailableName(std::string_view Name) {
    return std::any_of(FailableFunctions.begin(), FailableFunctions.end(),
                       [&](const char* F) { return Name == F || Name == WithoutVariant(F); });
}

constexpr size_t LogLimit = 100000;

} // namespace

// Runs inside the initializer of the static in State(), so no other thread can reach the object
// yet and no lock is taken. Nothing called from here may use State(), which would re-enter that
// unfinished initialization.
TDesktopState* NewState() {
    auto* S = new TDesktopState;
    SetDefaults(*S);
    return S;
}

// Resets facts, the library directories and the wait handler only. Windows, hooks, queues, the log
// and the handle counters stay as they are; the counters must go on growing so that an old handle
// never names a new window.
void SetDefaults(TDesktopState& S) {
    S.ScreenWidth = 1920;
    S.ScreenHeight = 1080;
    S.DpiX = 96;
    S.DpiY = 96;
    // Replaced as a whole, so an exact rectangle or auto-hide set earlier goes too.
    S.Taskbar = TTaskbar{};
    S.ExactWorkArea.reset();
    S.Major = 10;
    S.Minor = 0;
    S.Build = 19045;
    S.LocaleName = Desktop::LocaleNameFromEnvironment();
    S.DwmPresent = true;
    S.Composition = true;
    // F is the frame and M the invisible margins of kind K, both in the order left, top, right,
    // bottom.
    auto Set = [&](TFrameKind K, TFrameMetrics F, TFrameMetrics M) {
        S.Frames[static_cast<int>(K)] = F;
        S.Margins[static_cast<int>(K)] = M;
    };
    Set(TFrameKind::None, {0, 0, 0, 0}, {});
    Set(TFrameKind::Single, {3, 26, 3, 3}, {});
    Set(TFrameKind::Sizeable, {8, 31, 8, 8}, {7, 0, 7, 7});
    Set(TFrameKind::Dialog, {3, 26, 3, 3}, {});
    Set(TFrameKind::ToolWindow, {3, 22, 3, 3}, {});
    Set(TFrameKind::SizeToolWin, {8, 27, 8, 8}, {7, 0, 7, 7});
    S.LibraryDirectories.clear();
    S.WaitHandler = nullptr;
}

bool IsFailing(const TDesktopState& S, std::string_view Function) {
    // The exact name or its suffixless form may be armed: with "LoadLibrary" in the set, both
    // LoadLibraryA and LoadLibraryW fail. With only "LoadLibraryW" armed, asking for "LoadLibrary"
    // gives false.
    return S.Failing.count(Function) || S.Failing.count(WithoutVariant(Function));
}

bool ShouldFailArmed(std::string_view Function) {
    auto& S = State();
    bool Fail;
    {
        // The lock covers only the lookup; the last error is set after it is released.
        TDesktopLock Lock(S.Mutex);
        Fail = IsFailing(S, Function);
    }
    if (Fail) SetLastError(ERROR_GEN_FAILURE);
    return Fail;
}

void SetFailing(TDesktopState& S, std::string_view Function, bool Failing) {
    // The name is checked before the set changes, so a misspelt one throws and leaves everything
    // as it was, when disarming as well.
    if (!IsFailableName(Function))
        throw std::invalid_argument("no failure injection for " + std::string(Function));
    // Disarming removes just the name given: after arming "LoadLibrary", disarming "LoadLibraryA"
    // leaves both variants failing.
    if (Failing)
        S.Failing.emplace(Function);
    else if (auto It = S.Failing.find(Function); It != S.Failing.end())
        S.Failing.erase(It);
    // Recomputed from the whole set, so disarming one function keeps the quick check in ShouldFail
    // on while others are still armed.
    AnyFailing.store(!S.Failing.empty(), std::memory_order_relaxed);
}

// The first value is 0x1000C. Values here always leave 4 when divided by 8, so Find rejects them
// as windows.
uintptr_t NewHandle(TDesktopState& S) {
    S.NextHandle += 8;
    return S.NextHandle;
}

// The first value is 0x10008, which is FirstWindowHandle and so slot 0 of the index.
HWND NewWindowHandle(TDesktopState& S) {
    S.NextWindowHandle += 8;
    return reinterpret_cast<HWND>(S.NextWindowHandle);
}

RECT WindowRectAt(int X, int Y, int Width, int Height) {
    constexpr int Limit = 1 << 28;
    // The position is clamped before the size is added, so right and bottom reach at most 2^29 and
    // cannot overflow. A negative size becomes 0: X = 10 with Width = -5 gives left and right both
    // 10.
    X = std::clamp(X, -Limit, Limit);
    Y = std::clamp(Y, -Limit, Limit);
    return {X, Y, X + std::clamp(Width, 0, Limit), Y + std::clamp(Height, 0, Limit)};
}

namespace {
constexpr size_t RecordsPerBlock = 256;

// Blocks are separate arrays, so a record's address stays valid when RecordBlocks grows. The
// record returned still carries its free-list link in Next, which the caller must overwrite.
TWindowRecord* TakeRecord(TDesktopState& S) {
    if (!S.FreeRecords) {
        S.RecordBlocks.push_back(std::make_unique<TWindowRecord[]>(RecordsPerBlock));
        TWindowRecord* Block = S.RecordBlocks.back().get();
        // Linked from the back, so the records are handed out in ascending order, Block[0] first.
        for (size_t I = RecordsPerBlock; I-- > 0;) {
            Block[I].Next = S.FreeRecords;
            S.FreeRecords = &Block[I];
        }
    }
    TWindowRecord* W = S.FreeRecords;
    S.FreeRecords = W->Next;
    return W;
}

// Kept for the next window with nothing of this one's left: its strings and child
// list are let go here, not when the record is taken again.
void GiveBackRecord(TDesktopState& S, TWindowRecord* W) {
    *W = TWindowRecord{};
    // Must follow the reset above, which would otherwise wipe the link.
    W->Next = S.FreeRecords;
    S.FreeRecords = W;
}
} // namespace

// Record.Handle must come from NewWindowHandle: WindowSlot has no place for any other value, and
// appending at the tail keeps the list in handle order only because handles grow.
TWindowRecord& AddWindow(TDesktopState& S, TWindowRecord Record) {
    const HWND Wnd = Record.Handle;
    TWindowRecord& W = *TakeRecord(S);
    W = std::move(Record);
    // The links are set after the move, which has just overwritten them with those of the passed
    // record.
    W.Prev = S.LastWindow;
    W.Next = nullptr;
    (S.LastWindow ? S.LastWindow->Next : S.FirstWindow) = &W;
    S.LastWindow = &W;
    ++S.WindowCount;
    const size_t Slot = *WindowSlot(S, Wnd);
    // Handles given out but not added leave null entries, which Find reports as no window.
    if (Slot >= S.WindowIndex.size()) S.WindowIndex.resize(Slot + 1, nullptr);
    S.WindowIndex[Slot] = &W;
    if (TWindowRecord* P = W.Parent ? Find(S, W.Parent) : nullptr) P->Children.push_back(Wnd);
    // A record may arrive already marked. SetInvalid would return early because the flag has that
    // value, so the queue is filled directly.
    if (W.PaintPending) S.PaintPending.Insert(Slot);
    return W;
}

// An unknown handle is ignored. S.Locked, S.Active and posted messages that name the window are
// not touched here.
void EraseWindow(TDesktopState& S, HWND Wnd) {
    TWindowRecord* W = Find(S, Wnd);
    if (!W) return;
    // A parent that goes with its children forgets them all at once. Children that go
    // one by one mostly go last first: searched from the end, each is found at once.
    if (TWindowRecord* P = W->Parent ? Find(S, W->Parent) : nullptr; P && !P->Destroying) {
        auto It = std::find(P->Children.rbegin(), P->Children.rend(), Wnd);
        // A reverse iterator's base() lies one element past the one it refers to, so it is
        // advanced first: for children A, B, C and a match on C, this yields the forward iterator
        // to C.
        if (It != P->Children.rend()) P->Children.erase(std::next(It).base());
    }
    const size_t Slot = *WindowSlot(S, Wnd);
    S.PaintPending.Erase(Slot);
    S.WindowIndex[Slot] = nullptr;
    (W->Prev ? W->Prev->Next : S.FirstWindow) = W->Next;
    (W->Next ? W->Next->Prev : S.LastWindow) = W->Prev;
    --S.WindowCount;
    // Comes last, since it clears the Prev and Next that the unlinking above reads.
    GiveBackRecord(S, W);
}

void ClearWindows(TDesktopState& S) {
    S.PaintPending.Clear();
    // The index keeps its length; handles from before the clearing now find nothing.
    std::fill(S.WindowIndex.begin(), S.WindowIndex.end(), nullptr);
    for (TWindowRecord* W = S.FirstWindow; W;) {
        // Read first, because GiveBackRecord reuses Next for the free list.
        TWindowRecord* Next = W->Next;
        GiveBackRecord(S, W);
        W = Next;
    }
    S.FirstWindow = S.LastWindow = nullptr;
    S.WindowCount = 0;
}

// Adds up client origins from the window itself to its top-level ancestor. A frameless child at
// 10, 20 in a sizeable window at 100, 100 with the default frame gives 10 + 108 and 20 + 131, so
// 118, 151.
POINT ClientOriginOnScreen(TDesktopState& S, const TWindowRecord& W) {
    POINT P{0, 0};
    for (const TWindowRecord* A = &W; A; A = A->Parent ? Find(S, A->Parent) : nullptr) {
        const POINT Q = ClientOriginInParent(S, *A);
        P.x += Q.x;
        P.y += Q.y;
    }
    return P;
}

// A top-level Rect is already in screen coordinates; a child's is shifted by its parent's client
// origin, which keeps its size.
RECT WindowRectOnScreen(TDesktopState& S, const TWindowRecord& W) {
    RECT R = W.Rect;
    if (TWindowRecord* Parent = W.Parent ? Find(S, W.Parent) : nullptr) {
        POINT Q = ClientOriginOnScreen(S, *Parent);
        R = {R.left + Q.x, R.top + Q.y, R.right + Q.x, R.bottom + Q.y};
    }
    return R;
}

// Follows Parent and not Owner, so an owned window is no descendant of its owner. A window is not
// its own descendant, which is why IsPaintHeld compares the locked window separately.
bool IsDescendant(TDesktopState& S, HWND Wnd, HWND Ancestor) {
    for (TWindowRecord* W = Find(S, Wnd); W && W->Parent; W = Find(S, W->Parent))
        if (W->Parent == Ancestor) return true;
    return false;
}

// One hidden ancestor is enough to hide the window. Only the Visible flags count, not position or
// the minimized state.
bool IsVisibleOnScreen(TDesktopState& S, const TWindowRecord& W) {
    for (const TWindowRecord* P = &W; P; P = P->Parent ? Find(S, P->Parent) : nullptr)
        if (!P->Visible) return false;
    return true;
}

bool IsPaintHeld(TDesktopState& S, HWND Wnd) {
    return S.Locked && (Wnd == S.Locked || IsDescendant(S, Wnd, S.Locked));
}

// Does not look at Present or AutoHide; WorkArea checks those. An unknown edge counts as the
// bottom: by default the result is 0, 1040, 1920, 1080.
RECT TaskbarRect(const TDesktopState& S) {
    const TTaskbar& T = S.Taskbar;
    if (T.Exact) return T.Rect;
    int W = S.ScreenWidth, H = S.ScreenHeight, D = T.Thickness;
    switch (T.Edge) {
    case ABE_LEFT:
        return {0, 0, D, H};
    case ABE_TOP:
        return {0, 0, W, D};
    case ABE_RIGHT:
        return {W - D, 0, W, H};
    default:
        return {0, H - D, W, H};
    }
}

RECT WorkArea(const TDesktopState& S) {
    RECT A{0, 0, S.ScreenWidth, S.ScreenHeight};
    // An exact area takes precedence over the taskbar and is cut to the screen.
    if (S.ExactWorkArea) {
        const RECT& E = *S.ExactWorkArea;
        return {std::max(E.left, A.left), std::max(E.top, A.top), std::min(E.right, A.right),
                std::min(E.bottom, A.bottom)};
    }
    if (!S.Taskbar.Present || S.Taskbar.AutoHide) return A;
    RECT T = TaskbarRect(S);
    // Only the taskbar's inner side matters, and max and min keep the area from growing: a bottom
    // taskbar whose top is 1040 gives bottom 1040, one whose top is 1100 leaves 1080.
    switch (S.Taskbar.Edge) {
    case ABE_LEFT:
        A.left = std::max(A.left, T.right);
        break;
    case ABE_TOP:
        A.top = std::max(A.top, T.bottom);
        break;
    case ABE_RIGHT:
        A.right = std::min(A.right, T.left);
        break;
    default:
        A.bottom = std::min(A.bottom, T.top);
        break;
    }
    return A;
}

bool SendsMinMaxInfo(const TWindowRecord& W) {
    // WS_OVERLAPPED is zero, so an overlapped window is recognised by having neither WS_POPUP nor
    // WS_CHILD.
    return (W.Style & WS_THICKFRAME) || !(W.Style & (WS_POPUP | WS_CHILD));
}

MINMAXINFO DefaultMinMaxInfo(TDesktopState& S, const TWindowRecord& W) {
    // Proposed for the whole primary screen; a maximize fits it to the work area.
    RECT Area{0, 0, S.ScreenWidth, S.ScreenHeight};
    if (TWindowRecord* Parent = W.Parent ? Find(S, W.Parent) : nullptr) {
        POINT C = ClientSize(S, *Parent);
        Area = {0, 0, C.x, C.y};
    }
    TFrameMetrics F = FrameOf(S, W);
    MINMAXINFO M{};
    // The top metric includes the caption, which must stay inside the area, so the bottom border
    // stands for the top one too. By default a sizeable top-level window gets 1936 x 1096 at -8,
    // -8.
    M.ptMaxSize = {Area.right - Area.left + F.Left + F.Right,
                   Area.bottom - Area.top + 2 * F.Bottom};
    M.ptMaxPosition = {Area.left - F.Left, Area.top - F.Bottom};
    M.ptMinTrackSize = {MinTrackWidth, MinTrackHeight};
    M.ptMaxTrackSize = MaxTrackSize(S);
    return M;
}

POINT MaxTrackSize(const TDesktopState& S) {
    // Uses the sizeable frame whatever the window's own kind is, so the limit is the same for
    // every window.
    TFrameMetrics F = S.Frames[static_cast<int>(TFrameKind::Sizeable)];
    return {S.ScreenWidth + F.Left + F.Right, S.ScreenHeight + 2 * F.Bottom};
}

void AppendLog(TDesktopState& S, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    S.Log.push_back({Wnd, Msg, WParam, LParam});
    // One entry is added per call, so dropping one is enough to hold the limit.
    if (S.Log.size() > LogLimit) S.Log.pop_front();
}

void DropPostedMessages(TDesktopState& S, HWND Wnd) {
    // Searches the queues of all threads. A pending quit is kept apart from Posted and survives.
    for (auto& [Thread, Queue] : S.Queues)
        std::erase_if(Queue.Posted, [&](const MSG& M) { return M.hwnd == Wnd; });
}

} // namespace WinImpl

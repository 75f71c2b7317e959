// Window classes, creation, destruction and the window's plain facts.

#include "DesktopState.h"
#include "TDisplayBackend.h"

#include <algorithm>
#include <unistd.h>

using namespace WinImpl;

namespace {

// Registers window classes, builds windows from them, takes them down again and answers simple
// questions about them. The public functions, in their A and W forms, reduce their arguments to
// one shape and hand them to Register, Create or TestWindow; both creation failure and
// DestroyWindow end in DestroyTree. All of them work on the one desktop state under its lock. The
// lock is not recursive and a window procedure may call back into any of these functions, so it is
// left before each message, and a window is looked up again by handle afterwards, since the
// procedure may have destroyed it.
char16_t FoldCase(char16_t C) {
    return C >= u'A' && C <= u'Z' ? C + (u'a' - u'A') : C;
}

// "Edit" and "EDIT" match, while letters outside A to Z must be identical. The sizes are compared
// first because std::equal reads as many characters from B as A has.
bool SameClassName(std::u16string_view A, std::u16string_view B) {
    return A.size() == B.size() &&
           std::equal(A.begin(), A.end(), B.begin(),
                      [](char16_t X, char16_t Y) { return FoldCase(X) == FoldCase(Y); });
}

// A class is named by a text or, in the low word of the pointer, by its atom.
bool IsAtom(const void* Name) {
    // Null counts as an atom too, so the registration functions turn away a missing name with this
    // same test.
    return reinterpret_cast<uintptr_t>(Name) <= 0xFFFF;
}

// Each byte becomes the character of the same number, with no code page involved. A null text
// gives an empty result.
std::u16string Widen(LPCSTR Text) {
    std::u16string Result;
    // Without the step through unsigned char a byte such as 0xE9 would be extended by its sign
    // where char is signed, and become 0xFFE9 instead of 0x00E9.
    for (; Text && *Text; ++Text)
        Result += static_cast<char16_t>(static_cast<unsigned char>(*Text));
    return Result;
}

ATOM Register(std::string_view Function, UINT Style, WNDPROC Proc, std::u16string Name,
              bool Unicode) {
    if (ShouldFail(Function)) return 0;
    if (!Proc || Name.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The search for a duplicate, the choice of the atom and the insertion share one hold of the
    // lock, so two threads cannot register the same name or get the same atom.
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    for (const TClassRecord& C : S.Classes)
        if (SameClassName(C.Name, Name)) {
            SetLastError(ERROR_CLASS_ALREADY_EXISTS);
            return 0;
        }
    // Atoms of registered classes count up from the first of the string-atom range.
    auto Atom = static_cast<ATOM>(0xC000 + S.Classes.size());
    // The atom comes from the count before this insertion: the third class gets 0xC002. It stays
    // unique as long as classes are only ever appended.
    S.Classes.push_back({std::move(Name), Atom, Style, Proc, Unicode});
    return Atom;
}

// A non-zero atom decides alone and the name is then ignored. The result points into S.Classes, so
// use it only while the lock is held.
const TClassRecord* FindClass(TDesktopState& S, const std::u16string& Name, ATOM Atom) {
    for (const TClassRecord& C : S.Classes)
        if (Atom ? C.Atom == Atom : SameClassName(C.Name, Name)) return &C;
    return nullptr;
}

// Climbs the parents and gives back the last handle reached: for a button on a panel on a form,
// the form. A window without a parent is its own answer.
HWND TopLevelOf(TDesktopState& S, HWND Wnd) {
    TWindowRecord* W = Find(S, Wnd);
    while (W && W->Parent) {
        Wnd = W->Parent;
        W = Find(S, Wnd);
    }
    return Wnd;
}

// The window and its descendants, parents before children and children before
// parents, in creation order among siblings.
void CollectTree(TDesktopState& S, HWND Wnd, std::vector<HWND>& Pre, std::vector<HWND>& Post) {
    // For a window A with children B and D, where B has a child C, Pre receives A B C D and Post
    // receives C B D A.
    Pre.push_back(Wnd);
    if (TWindowRecord* W = Find(S, Wnd))
        for (HWND Child : W->Children)
            if (TWindowRecord* C = Find(S, Child); C && !C->Destroying)
                CollectTree(S, Child, Pre, Post);
    Post.push_back(Wnd);
}

// The windows of the trees being destroyed on this thread, in the two orders. A
// destruction that a procedure starts meanwhile puts its own after them and takes
// them off again, so the buffers grow once to the largest tree and are reused.
struct TDestroyOrder {
    std::vector<HWND> Pre, Post;
};
thread_local TDestroyOrder DestroyOrder;

class TDestroyOrderMark {
public:
    // Remembers where this destruction's part of the buffers begins. The destructor cuts them back
    // to that point on every way out, the early return included, so an outer destruction finds its
    // own entries untouched.
    TDestroyOrderMark() : FPre(DestroyOrder.Pre.size()), FPost(DestroyOrder.Post.size()) {}
    ~TDestroyOrderMark() {
        DestroyOrder.Pre.resize(FPre);
        DestroyOrder.Post.resize(FPost);
    }
    TDestroyOrderMark(const TDestroyOrderMark&) = delete;
    TDestroyOrderMark& operator=(const TDestroyOrderMark&) = delete;
    size_t Pre() const { return FPre; }
    size_t Post() const { return FPost; }

private:
    size_t FPre, FPost;
};

// Destroys the owned windows first, each as a full tree of its own, then marks this tree, sends
// WM_DESTROY from the top down and WM_NCDESTROY from the bottom up. Call it without the lock.
void DestroyTree(HWND Wnd) {
    auto& S = State();
    // The handles are copied out because the recursion below delivers messages and so cannot run
    // under the lock. One that has gone by its turn is caught by the check in its own call.
    std::vector<HWND> Owned;
    {
        TDesktopLock Lock(S.Mutex);
        // Only top-level windows own others; a child's destruction need not look.
        TWindowRecord* Self = Find(S, Wnd);
        if (Self && !Self->Parent)
            ForEachWindow(S, [&](const TWindowRecord& W) {
                if (W.Owner == Wnd && !W.Destroying) Owned.push_back(W.Handle);
            });
    }
    for (HWND H : Owned)
        DestroyTree(H);

    std::vector<HWND>& Pre = DestroyOrder.Pre;
    std::vector<HWND>& Post = DestroyOrder.Post;
    const TDestroyOrderMark Mark;
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, Wnd);
        // Checked again after the owned windows are gone: their procedures may have destroyed this
        // window or begun to.
        if (!W || W->Destroying) return;
        CollectTree(S, Wnd, Pre, Post);
        // Off the screen before anything is told.
        for (size_t I = Mark.Pre(); I < Pre.size(); ++I) {
            // Needs no null check, as these handles were collected from live records under this
            // same hold of the lock.
            TWindowRecord* D = Find(S, Pre[I]);
            D->Destroying = true;
            D->Visible = false;
        }
    }
    // By place, not by reference: a procedure's own destruction may move the buffers.
    const size_t PreEnd = Pre.size(), PostEnd = Post.size();
    // Parents hear first, while their children still exist. The end is fixed beforehand, so
    // entries that a nested destruction adds behind it are not visited here.
    for (size_t I = Mark.Pre(); I < PreEnd; ++I)
        Deliver(Pre[I], WM_DESTROY, 0, 0, true);
    for (size_t I = Mark.Post(); I < PostEnd; ++I) {
        const HWND H = Post[I];
        Deliver(H, WM_NCDESTROY, 0, 0, true);
        {
            TDesktopLock Lock(S.Mutex);
            // The record, the update lock and the posted messages go in one hold of the lock, so
            // another thread never finds a message or a lock left for an erased window.
            EraseWindow(S, H);
            if (S.Locked == H) S.Locked = nullptr;
            DropPostedMessages(S, H);
        }
        // Called after the lock is left; the handle no longer names a window, so the backend can
        // use it only as a key.
        if (TDisplayBackend* B = DisplayBackend()) B->WindowDestroyed(H);
    }
}

// Adds the record first, hidden, then sends the creation messages without the lock:
// WM_GETMINMAXINFO if the window is asked, WM_CREATE, then size and place, and shows it last. Null
// means failure, or that a procedure destroyed the window on the way.
HWND Create(std::string_view Function, DWORD ExStyle, const std::u16string& ClassName, ATOM Atom,
            DWORD Style, int X, int Y, int Width, int Height, HWND Parent, HMENU Menu,
            HINSTANCE Instance, LPARAM CreateStruct) {
    if (ShouldFail(Function)) return nullptr;
    auto& S = State();
    HWND Wnd;
    bool AskLimits;
    MINMAXINFO Limits{};
    {
        TDesktopLock Lock(S.Mutex);
        const TClassRecord* Class = FindClass(S, ClassName, Atom);
        if (!Class) {
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
        TWindowRecord R;
        if (Style & WS_CHILD) {
            if (!Parent || !Find(S, Parent)) {
                SetLastError(ERROR_TLW_WITH_WSCHILD);
                return nullptr;
            }
            // A child's menu argument is its identifier, not a menu.
            R.Parent = Parent;
            R.Id = reinterpret_cast<LONG_PTR>(Menu);
        } else if (Parent) {
            if (!FindOrInvalid(S, Parent)) return nullptr;
            // Only top-level windows own others, so a control given as the parent of a dialog
            // passes the ownership to the form it sits on.
            R.Owner = TopLevelOf(S, Parent);
        }
        Wnd = NewWindowHandle(S);
        R.Handle = Wnd;
        R.ThreadId = GetCurrentThreadId();
        // The window starts hidden and in its normal state whatever the caller asked for; the
        // request to be visible is taken from Style at the end.
        R.Style = Style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
        R.ExStyle = ExStyle;
        R.ClassStyle = Class->Style;
        R.Kind = Desktop::FrameKindForStyles(Style, ExStyle);
        R.Rect = WindowRectAt(X, Y, Width, Height);
        R.RestoreRect = R.Rect;
        R.Proc = Class->Proc;
        R.Unicode = Class->Unicode;
        R.ProcInstalledBy = Class->Unicode ? "RegisterClassW" : "RegisterClassA";
        R.Instance = Instance;
        AskLimits = SendsMinMaxInfo(R);
        // Worked out while R still holds the window's data, because the next step moves it away.
        if (AskLimits) Limits = DefaultMinMaxInfo(S, R);
        AddWindow(S, std::move(R));
    }
    if (AskLimits) {
        Deliver(Wnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&Limits), true);
        // Taken only after the procedure has answered, and left at the end of this block, before
        // WM_CREATE is delivered.
        TDesktopLock Lock(S.Mutex);
        // Every window that is asked is held to the tracking sizes.
        if (TWindowRecord* W = Find(S, Wnd)) {
            // The left edge stays and the right one follows the held width: with left 100, right
            // 150 and a least width of 120, the right edge moves to 220.
            W->Rect.right =
                W->Rect.left + HoldToTrack(W->Rect.right - W->Rect.left, Limits.ptMinTrackSize.x,
                                           Limits.ptMaxTrackSize.x);
            W->Rect.bottom =
                W->Rect.top + HoldToTrack(W->Rect.bottom - W->Rect.top, Limits.ptMinTrackSize.y,
                                          Limits.ptMaxTrackSize.y);
            W->RestoreRect = W->Rect;
        }
    }
    // An answer of -1 refuses the creation. The window already exists by then, so it goes through
    // the full destruction with its messages.
    if (Deliver(Wnd, WM_CREATE, 0, CreateStruct, true) == -1) {
        DestroyTree(Wnd);
        return nullptr;
    }
    POINT Size, Origin;
    bool Overlapped;
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = Find(S, Wnd);
        // The procedure may have destroyed the window during WM_CREATE without answering -1.
        if (!W) return nullptr;
        Size = ClientSize(S, *W);
        Origin = ClientOriginInParent(S, *W);
        // An overlapped window hears of its size and place only at its first show.
        Overlapped = !(Style & (WS_CHILD | WS_POPUP));
        // Leaves the note that WM_SIZE and WM_MOVE are still due, since the block below skips them
        // for this kind of window.
        W->SizeMoveOwed = Overlapped;
    }
    if (!Overlapped) {
        Deliver(Wnd, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(Size.x), static_cast<WORD>(Size.y)), true);
        // Casting to WORD keeps a negative place readable: -5 travels as 0xFFFB and GET_X_LPARAM
        // turns it back into -5.
        Deliver(Wnd, WM_MOVE, 0,
                MAKELPARAM(static_cast<WORD>(Origin.x), static_cast<WORD>(Origin.y)), true);
    }
    if (Style & WS_VISIBLE) ShowCore(Wnd, SW_SHOW);
    // Showing or sizing the window runs its procedure again, which may have destroyed it.
    return IsWindow(Wnd) ? Wnd : nullptr;
}

// Test runs with the lock held, so it must not call a function that takes the lock, which would
// wait for itself. With no function name given, ShouldFail is not asked.
template <typename TTest> BOOL TestWindow(std::string_view Function, HWND Wnd, TTest Test) {
    if (!Function.empty() && ShouldFail(Function)) return FALSE;
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    TWindowRecord* W = FindOrInvalid(S, Wnd);
    return W && Test(S, *W) ? TRUE : FALSE;
}

} // namespace

ATOM RegisterClassW(const WNDCLASSW* lpWndClass) {
    if (!lpWndClass || IsAtom(lpWndClass->lpszClassName)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return Register("RegisterClassW", lpWndClass->style, lpWndClass->lpfnWndProc,
                    lpWndClass->lpszClassName, true);
}

ATOM RegisterClassA(const WNDCLASSA* lpWndClass) {
    if (!lpWndClass || IsAtom(lpWndClass->lpszClassName)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return Register("RegisterClassA", lpWndClass->style, lpWndClass->lpfnWndProc,
                    Widen(lpWndClass->lpszClassName), false);
}

HWND CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle,
                     int X, int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                     HINSTANCE hInstance, LPVOID lpParam) {
    // Lives on this call's stack, so a procedure that needs any of it after creation has to copy
    // it.
    CREATESTRUCTW Cs{lpParam,
                     hInstance,
                     hMenu,
                     hWndParent,
                     nHeight,
                     nWidth,
                     Y,
                     X,
                     static_cast<LONG>(dwStyle),
                     lpWindowName,
                     lpClassName,
                     dwExStyle};
    // Decided before the name is read, as an atom must never be followed as a pointer to text.
    bool Atom = IsAtom(lpClassName);
    return Create("CreateWindowExW", dwExStyle, Atom ? u"" : std::u16string(lpClassName),
                  Atom ? static_cast<ATOM>(reinterpret_cast<uintptr_t>(lpClassName)) : 0, dwStyle,
                  X, Y, nWidth, nHeight, hWndParent, hMenu, hInstance,
                  reinterpret_cast<LPARAM>(&Cs));
}

HWND CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X,
                     int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                     HINSTANCE hInstance, LPVOID lpParam) {
    CREATESTRUCTA Cs{lpParam,
                     hInstance,
                     hMenu,
                     hWndParent,
                     nHeight,
                     nWidth,
                     Y,
                     X,
                     static_cast<LONG>(dwStyle),
                     lpWindowName,
                     lpClassName,
                     dwExStyle};
    bool Atom = IsAtom(lpClassName);
    return Create("CreateWindowExA", dwExStyle, Atom ? u"" : Widen(lpClassName),
                  Atom ? static_cast<ATOM>(reinterpret_cast<uintptr_t>(lpClassName)) : 0, dwStyle,
                  X, Y, nWidth, nHeight, hWndParent, hMenu, hInstance,
                  reinterpret_cast<LPARAM>(&Cs));
}

BOOL DestroyWindow(HWND hWnd) {
    if (ShouldFail("DestroyWindow")) return FALSE;
    auto& S = State();
    {
        TDesktopLock Lock(S.Mutex);
        TWindowRecord* W = FindOrInvalid(S, hWnd);
        if (!W) return FALSE;
        if (W->ThreadId != GetCurrentThreadId()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        // A procedure that calls DestroyWindow on a window already going down gets success, and no
        // message is sent twice.
        if (W->Destroying) return TRUE;
    }
    // Outside the block above because DestroyTree takes the lock itself.
    DestroyTree(hWnd);
    return TRUE;
}

BOOL IsWindow(HWND hWnd) {
    return TestWindow({}, hWnd, [](auto&, const TWindowRecord&) { return true; });
}

BOOL IsWindowUnicode(HWND hWnd) {
    return TestWindow({}, hWnd, [](auto&, const TWindowRecord& W) { return W.Unicode; });
}

BOOL IsWindowVisible(HWND hWnd) {
    return TestWindow("IsWindowVisible", hWnd, [](TDesktopState& S, const TWindowRecord& W) {
        return IsVisibleOnScreen(S, W);
    });
}

BOOL IsIconic(HWND hWnd) {
    return TestWindow("IsIconic", hWnd, [](auto&, const TWindowRecord& W) { return W.Minimized; });
}

BOOL IsZoomed(HWND hWnd) {
    return TestWindow("IsZoomed", hWnd, [](auto&, const TWindowRecord& W) { return W.Maximized; });
}

HWND GetParent(HWND hWnd) {
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    TWindowRecord* W = FindOrInvalid(S, hWnd);
    if (!W) return nullptr;
    // A pop-up's owner counts as its parent; an overlapped window has none.
    if (W->Parent) return W->Parent;
    return (W->Style & WS_POPUP) ? W->Owner : nullptr;
}

DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* lpdwProcessId) {
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    TWindowRecord* W = FindOrInvalid(S, hWnd);
    if (!W) return 0;
    // Every window here belongs to this one process, so its own number is the answer; a caller
    // that wants only the thread passes null.
    if (lpdwProcessId) *lpdwProcessId = static_cast<DWORD>(getpid());
    return W->ThreadId;
}

#include "vcl/controls/TWinControl.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/ApplicationHandleException.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/classes/TReader.h"
#include "vcl/classes/TWriter.h"

#include <algorithm>
#include <climits>

TMetaClass& TWinControl::StaticClass() {
    static TMetaClass M(_D("TWinControl"), &TControl::StaticClass(), nullptr);
    return M;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
    FPadding.SetOnChange([this] { Realign(); });
}

TWinControl::~TWinControl() {
    FPadding.SetOnChange(nullptr);
    // What this control owns goes with it, unannounced, whichever is freed first.
    Destroying();
    // The children leave one by one; nothing is aligned among what remains.
    ++FAlignLevel;
    DestroyHandle();
    // A windowed control takes its child controls with it, whoever owns them.
    while (ControlCount() > 0)
        delete Controls(ControlCount() - 1);
}

TControl* TWinControl::Controls(int Index) const {
    if (Index < 0 || Index >= ControlCount())
        throw EListError(Format(_D("List index out of bounds (%d)"), {Index}));
    int Graphic = static_cast<int>(FControls.size());
    return Index < Graphic ? FControls[Index] : FWinControls[Index - Graphic];
}

void TWinControl::InsertControl(TControl* AControl) {
    if (auto* W = DynamicCast<TWinControl>(AControl)) {
        FWinControls.push_back(W);
        if (FTabPosValid) W->FTabPos = static_cast<int>(FTabList.size());
        FTabList.push_back(W);
        FTabListOrdered = false;
        AControl->FInWinControls = true;
    } else {
        FControls.push_back(AControl);
    }
    AControl->FParent = this;
    if (AControl->PlacedByParent()) ++FPlacedChildren;
}

namespace {
// Searched from the end: a parent frees its controls last first, so each is found at once.
template <class T> void EraseControlFromEnd(std::vector<T*>& List, const TControl* Control) {
    auto It = std::find(List.rbegin(), List.rend(), Control);
    if (It != List.rend()) List.erase(std::next(It).base());
}
} // namespace

void TWinControl::RemoveControl(TControl* AControl) {
    // Compared by address alone: a control being destroyed no longer knows it is windowed.
    if (AControl->FInWinControls) {
        EraseControlFromEnd(FWinControls, AControl);
        // A parent that is going has no tab order left to keep.
        if (ComponentState().Contains(csDestroying))
            FTabList.clear();
        else
            EraseControlFromEnd(FTabList, AControl);
        FTabPosValid = false;
    } else {
        EraseControlFromEnd(FControls, AControl);
    }
    AControl->FInWinControls = false;
    AControl->FParent = nullptr;
    if (AControl->PlacedByParent()) --FPlacedChildren;
}

void TWinControl::IndexTabList() const {
    if (FTabPosValid) return;
    for (size_t I = 0; I < FTabList.size(); ++I)
        FTabList[I]->FTabPos = static_cast<int>(I);
    FTabPosValid = true;
}

int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    Parent()->IndexTabList();
    return FTabPos;
}

void TWinControl::SetTabOrder(int Value) {
    if (ComponentState().Contains(csLoading)) {
        FStoredTabOrder = Value;
        return;
    }
    if (!Parent()) return;
    auto& L = Parent()->FTabList;
    std::erase(L, this);
    Parent()->FTabPosValid = false;
    // Out-of-range orders put the control last, as the host does.
    size_t At =
        Value < 0 || static_cast<size_t>(Value) > L.size() ? L.size() : static_cast<size_t>(Value);
    L.insert(L.begin() + static_cast<std::ptrdiff_t>(At), this);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    Realign();
    // The first child to finish loading orders the whole tab list once: every sibling
    // has been read by then, and sorting again for each would cost the square.
    if (FStoredTabOrder < 0 || !Parent() || Parent()->FTabListOrdered) return;
    TWinControl* P = Parent();
    P->FTabListOrdered = true;
    // Stored orders win; the rest keep their place among them.
    auto& L = P->FTabList;
    std::vector<std::pair<int, TWinControl*>> Keyed;
    Keyed.reserve(L.size());
    for (size_t I = 0; I < L.size(); ++I)
        Keyed.emplace_back(L[I]->FStoredTabOrder >= 0 ? L[I]->FStoredTabOrder : static_cast<int>(I),
                           L[I]);
    std::stable_sort(Keyed.begin(), Keyed.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    for (size_t I = 0; I < L.size(); ++I)
        L[I] = Keyed[I].second;
    P->FTabPosValid = false;
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
    for (int I = 0; I < ControlCount(); ++I)
        if (Controls(I)->Owner() == Root) Proc(Controls(I));
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    for (int I = 0; I < ControlCount(); ++I)
        Controls(I)->ParentFontChanged();
}

LRESULT CALLBACK VclWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

namespace {
// The control whose window is being made: its first messages arrive before
// CreateWindowExW has returned the handle.
thread_local TWinControl* CreationControl = nullptr;

const char16_t* const WindowClassName = u"TWinControl";

void RegisterWindowClass() {
    static bool Registered = false;
    if (Registered) return;
    WNDCLASSW Class{};
    Class.lpfnWndProc = &VclWndProc;
    Class.lpszClassName = WindowClassName;
    RegisterClassW(&Class);
    Registered = true;
}
} // namespace

LRESULT CALLBACK VclWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    auto* Control = reinterpret_cast<TWinControl*>(GetWindowLongPtrW(Wnd, GWLP_USERDATA));
    if (!Control && CreationControl) {
        Control = CreationControl;
        CreationControl = nullptr;
        Control->FHandle = Wnd;
        SetWindowLongPtrW(Wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Control));
    }
    if (!Control) return DefWindowProcW(Wnd, Msg, WParam, LParam);
    try {
        return Control->WndProc(Msg, WParam, LParam);
    } catch (const std::exception& E) {
        if (!ApplicationHandleException) throw;
        ApplicationHandleException(E);
        return 0;
    }
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params.Style = WS_CHILD | WS_CLIPSIBLINGS | (Visible() ? WS_VISIBLE : 0);
    Params.X = Left();
    Params.Y = Top();
    Params.Width = Width();
    Params.Height = Height();
    Params.WndParent = Parent() ? Parent()->Handle() : nullptr;
}

void TWinControl::CreateHandle() {
    RegisterWindowClass();
    TCreateParams Params;
    CreateParams(Params);
    if (FHandle) return; // the parent's creation made this window already
    CreationControl = this;
    std::u16string Caption = UTF8ToUTF16(StringToUTF8(Text()));
    HWND Wnd = CreateWindowExW(Params.ExStyle, WindowClassName, Caption.c_str(), Params.Style,
                               Params.X, Params.Y, Params.Width, Params.Height, Params.WndParent,
                               nullptr, nullptr, nullptr);
    CreationControl = nullptr;
    if (!Wnd) throw EOutOfResources(_D("Error creating window for ") + Name());
    FHandle = Wnd;
    for (TWinControl* Child : FWinControls)
        if (!Child->FHandle) Child->CreateHandle();
}

HWND TWinControl::Handle() {
    if (!FHandle) CreateHandle();
    return FHandle;
}

void TWinControl::DestroyHandle() {
    if (FHandle && IsWindow(FHandle)) DestroyWindow(FHandle);
    FHandle = nullptr;
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const int L = Left(), T = Top(), W = Width(), H = Height();
    TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    // Bounds the control has already move no window.
    if (FHandle && (Left() != L || Top() != T || Width() != W || Height() != H)) {
        // As the host library does: the window is invalidated, and painted by the
        // message loop rather than at once for every move.
        SetWindowPos(FHandle, nullptr, Left(), Top(), Width(), Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        UpdateBounds();
    }
}

void TWinControl::SetVisible(bool Value) {
    TControl::SetVisible(Value);
    if (FHandle && Parent()) ShowWindow(FHandle, Value ? SW_SHOW : SW_HIDE);
}

void TWinControl::UpdateBounds() {
    RECT R;
    // A minimized window keeps the place it will be restored to.
    if (!FHandle || IsIconic(FHandle) || !GetWindowRect(FHandle, &R)) return;
    if (HWND ParentWnd = GetParent(FHandle)) {
        POINT Origin{0, 0};
        ClientToScreen(ParentWnd, &Origin);
        OffsetRect(&R, -Origin.x, -Origin.y);
    }
    ChangeBounds(R.left, R.top, R.right - R.left, R.bottom - R.top);
}

LRESULT TWinControl::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    switch (Msg) {
    case WM_MOVE:
        UpdateBounds();
        break;
    case WM_SIZE:
        UpdateBounds();
        Realign();
        break;
    case WM_NCDESTROY: {
        HWND Wnd = FHandle;
        FHandle = nullptr;
        SetWindowLongPtrW(Wnd, GWLP_USERDATA, 0);
        return DefWindowProcW(Wnd, Msg, WParam, LParam);
    }
    default:
        break;
    }
    return DefWindowProcW(FHandle, Msg, WParam, LParam);
}

void TWinControl::EnableAlign() {
    if (FAlignLevel > 0) --FAlignLevel;
    if (FAlignLevel == 0 && FAlignNeeded) Realign();
}

POINT TWinControl::AnchorSize() const {
    RECT R;
    if (FHandle && GetClientRect(FHandle, &R)) return {R.right, R.bottom};
    return {ClientWidth(), ClientHeight()};
}

namespace {
constexpr int64_t LargestDesignSize = 1 << 16;
}

bool TWinControl::HasDesignSize() const {
    return FDesignSize && FDesignSize->first > 0 && FDesignSize->second > 0 &&
           FDesignSize->first <= LargestDesignSize && FDesignSize->second <= LargestDesignSize;
}

POINT TWinControl::DesignSize() const {
    if (!HasDesignSize()) return {0, 0};
    return {static_cast<LONG>(FDesignSize->first), static_cast<LONG>(FDesignSize->second)};
}

void TWinControl::AdjustClientRect(RECT&) const {}

void TWinControl::BoundsChanged() {
    // A window's own size message aligns the children, once the window has moved.
    if (!FHandle) Realign();
}

void TWinControl::AlignControl(TControl* AControl) {
    const TComponentState State = ComponentState();
    if (State.Contains(csLoading) || State.Contains(csDestroying)) return;
    if (FAlignLevel > 0) {
        FAlignNeeded = true;
        return;
    }
    // A minimized window has no client area to align in; restoring it aligns again.
    if (FHandle && IsIconic(FHandle)) return;
    const POINT Size = AnchorSize();
    RECT R{0, 0, Size.x, Size.y};
    AdjustClientRect(R);
    R.left += FPadding.Left();
    R.top += FPadding.Top();
    R.right -= FPadding.Right();
    R.bottom -= FPadding.Bottom();
    ++FAlignLevel;
    try {
        AlignControls(AControl, R);
    } catch (...) {
        --FAlignLevel;
        FAlignNeeded = false;
        throw;
    }
    --FAlignLevel;
    FAlignNeeded = false;
    if (AutoSizesToChildren()) AdjustSize();
}

namespace {
// A control's bounds with its margins around it, when it is aligned with them.
RECT OuterBounds(const TControl* C) {
    RECT R{C->Left(), C->Top(), C->Left() + C->Width(), C->Top() + C->Height()};
    if (C->AlignWithMargins()) {
        R.left -= C->Margins()->Left();
        R.top -= C->Margins()->Top();
        R.right += C->Margins()->Right();
        R.bottom += C->Margins()->Bottom();
    }
    return R;
}

// Among controls of one alignment, C1 goes before C2 when it lies nearer the side;
// of two at the same place on the far sides, the later one.
bool AlignsBefore(const TControl* C1, const TControl* C2, TAlign A) {
    const RECT R1 = OuterBounds(C1), R2 = OuterBounds(C2);
    switch (A) {
    case alTop:
        return R1.top < R2.top;
    case alBottom:
        return R1.bottom >= R2.bottom;
    case alLeft:
        return R1.left < R2.left;
    case alRight:
        return R1.right >= R2.right;
    default:
        return false;
    }
}

// Clears the anchor-move mark however the move ends.
struct TAnchorMoveScope {
    explicit TAnchorMoveScope(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~TAnchorMoveScope() { FFlag = false; }
    TAnchorMoveScope(const TAnchorMoveScope&) = delete;
    TAnchorMoveScope& operator=(const TAnchorMoveScope&) = delete;
    bool& FFlag;
};
} // namespace

void TWinControl::AlignControls(TControl* AControl, RECT& Rect) {
    if (!HasAlignWork()) return;
    const bool Designing = ComponentState().Contains(csDesigning);
    for (TAlign A : {alTop, alBottom, alLeft, alRight, alClient, alCustom, alNone}) {
        // Hidden controls take no room; anchored ones follow their rules all the same.
        auto Takes = [&](const TControl* C) {
            return C->Align() == A && (A == alNone || C->Visible() || Designing);
        };
        std::vector<TControl*> List;
        if (AControl && AControl->Parent() == this && Takes(AControl)) List.push_back(AControl);
        for (int I = 0; I < ControlCount(); ++I) {
            TControl* C = Controls(I);
            if (C == AControl || !Takes(C)) continue;
            // Only the four edges order their controls by place; the others keep the
            // parent's order, and a search through them would cost the square.
            auto At = List.end();
            if (A == alTop || A == alBottom || A == alLeft || A == alRight) {
                At = List.begin();
                while (At != List.end() && !AlignsBefore(C, *At, A))
                    ++At;
            }
            List.insert(At, C);
        }
        for (TControl* C : List)
            PositionControl(C, A, Rect);
    }
}

void TWinControl::PositionControl(TControl* C, TAlign A, RECT& Rect) {
    if (A == alNone || C->Anchors() != AnchorAlign(A)) {
        AnchorControl(C);
        if (A == alNone) return;
    }
    int ML = 0, MT = 0, MR = 0, MB = 0;
    if (C->AlignWithMargins()) {
        ML = C->Margins()->Left();
        MT = C->Margins()->Top();
        MR = C->Margins()->Right();
        MB = C->Margins()->Bottom();
    }
    int W = Rect.right - Rect.left;
    if (W < 0 || A == alLeft || A == alRight || A == alCustom) W = C->Width() + ML + MR;
    int H = Rect.bottom - Rect.top;
    if (H < 0 || A == alTop || A == alBottom || A == alCustom) H = C->Height() + MT + MB;
    int L = Rect.left, T = Rect.top;
    switch (A) {
    case alTop:
        Rect.top += H;
        break;
    case alBottom:
        Rect.bottom -= H;
        T = Rect.bottom;
        break;
    case alLeft:
        Rect.left += W;
        break;
    case alRight:
        Rect.right -= W;
        L = Rect.right;
        break;
    case alCustom:
        // Without a rule of the parent's own, a custom control stays where it is.
        L = C->Left() - ML;
        T = C->Top() - MT;
        break;
    default:
        break;
    }
    {
        TAnchorMoveScope Move(C->FAnchorMove), Aligning(C->FAligning);
        C->SetBounds(L + ML, T + MT, std::max(W - ML - MR, 0), std::max(H - MT - MB, 0));
    }
    // A control that kept another size than it was given (its constraints, its font)
    // leaves the rest of the room to the others.
    const int DW = W - (C->Width() + ML + MR), DH = H - (C->Height() + MT + MB);
    switch (A) {
    case alTop:
        Rect.top -= DH;
        break;
    case alBottom:
        Rect.bottom += DH;
        break;
    case alLeft:
        Rect.left -= DW;
        break;
    case alRight:
        Rect.right += DW;
        break;
    case alClient:
        Rect.right -= DW;
        Rect.bottom -= DH;
        break;
    default:
        break;
    }
}

void TWinControl::AnchorControl(TControl* C) {
    const POINT Original = C->FOriginalParentSize;
    if (Original.x == 0 || Original.y == 0) return;
    const POINT Size = AnchorSize();
    const POINT Rule = C->FAnchorRules;
    const TAnchors Anchors = C->Anchors();
    int L = C->Left(), T = C->Top(), W = C->Width(), H = C->Height();
    // Both sides keep their distances; one side keeps its own; neither keeps the
    // middle at the same proportion of the parent.
    if (Anchors.Contains(akRight)) {
        if (Anchors.Contains(akLeft))
            W = Size.x - (Original.x - Rule.x);
        else
            L = Size.x - (Original.x - Rule.x);
    } else if (!Anchors.Contains(akLeft)) {
        L = MulDiv(Rule.x, Size.x, Original.x) - W / 2;
    }
    if (Anchors.Contains(akBottom)) {
        if (Anchors.Contains(akTop))
            H = Size.y - (Original.y - Rule.y);
        else
            T = Size.y - (Original.y - Rule.y);
    } else if (!Anchors.Contains(akTop)) {
        T = MulDiv(Rule.y, Size.y, Original.y) - H / 2;
    }
    TAnchorMoveScope Move(C->FAnchorMove);
    C->SetBounds(L, T, std::max(W, 0), std::max(H, 0));
}

bool TWinControl::CanAutoSize(int& NewWidth, int& NewHeight) {
    RECT Extent, Inner;
    if (!ChildExtent(Extent, Inner)) return false;
    NewWidth = std::max(Extent.right - Extent.left + Width() - (Inner.right - Inner.left), 0);
    NewHeight = std::max(Extent.bottom - Extent.top + Height() - (Inner.bottom - Inner.top), 0);
    return true;
}

bool TWinControl::ChildExtent(RECT& Extent, RECT& Inner) const {
    Extent = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int I = 0; I < ControlCount(); ++I) {
        const TControl* C = Controls(I);
        if (!C->Visible() && !ComponentState().Contains(csDesigning)) continue;
        const RECT R = OuterBounds(C);
        Extent.left = std::min(Extent.left, R.left);
        Extent.top = std::min(Extent.top, R.top);
        Extent.right = std::max(Extent.right, R.right);
        Extent.bottom = std::max(Extent.bottom, R.bottom);
    }
    if (Extent.left == INT_MAX) return false;
    // Borders and padding stay around the children.
    const POINT Size = AnchorSize();
    Inner = {0, 0, Size.x, Size.y};
    AdjustClientRect(Inner);
    Inner.left += FPadding.Left();
    Inner.top += FPadding.Top();
    Inner.right -= FPadding.Right();
    Inner.bottom -= FPadding.Bottom();
    return true;
}

void TWinControl::AdjustSize() {
    // The parent's alignment sets the sides it spans: an aligned control sizes
    // itself along the other one only, and one that fills the client not at all.
    const bool Across = Align() == alNone || Align() == alLeft || Align() == alRight;
    const bool Down = Align() == alNone || Align() == alTop || Align() == alBottom;
    if (FAutoSizing || ComponentState().Contains(csLoading) || (!Across && !Down)) return;
    RECT Extent, Inner;
    if (!ChildExtent(Extent, Inner)) return;
    int W = Width(), H = Height();
    CanAutoSize(W, H);
    if (!Across) W = Width();
    if (!Down) H = Height();
    FAutoSizing = true;
    try {
        // The children move together into the top left corner of the room inside
        // the borders, so that the control closes round them.
        const int DX = Across ? Inner.left - Extent.left : 0;
        const int DY = Down ? Inner.top - Extent.top : 0;
        if (DX != 0 || DY != 0)
            for (int I = 0; I < ControlCount(); ++I) {
                TControl* C = Controls(I);
                if (C->Align() == alNone)
                    C->SetBounds(C->Left() + DX, C->Top() + DY, C->Width(), C->Height());
            }
        if (W != Width() || H != Height()) SetBounds(Left(), Top(), W, H);
    } catch (...) {
        FAutoSizing = false;
        throw;
    }
    FAutoSizing = false;
}

void TWinControl::DefineProperties(TFiler& Filer) {
    // The client size at design time, which the children's anchors refer to; kept
    // as read so that writing the form back gives what was read, unless the ancestor's
    // is the same.
    const auto* Theirs = DynamicCast<TWinControl>(Filer.Ancestor());
    Filer.DefineProperty(
        _D("DesignSize"),
        [this](TReader& R) {
            R.ReadListBegin();
            const int64_t X = R.ReadInteger();
            const int64_t Y = R.ReadInteger();
            R.ReadListEnd();
            FDesignSize = {X, Y};
        },
        [this](TWriter& W) {
            W.WriteListBegin();
            W.WriteInteger(FDesignSize->first);
            W.WriteInteger(FDesignSize->second);
            W.WriteListEnd();
        },
        FDesignSize.has_value() && !(Theirs && Theirs->FDesignSize == FDesignSize));
    TControl::DefineProperties(Filer);
}

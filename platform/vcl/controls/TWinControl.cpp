#include "vcl/controls/TWinControl.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/core/TApplication.h"
#include "vcl/core/TClassBuilder.h"

#include <algorithm>

TMetaClass& TWinControl::StaticClass() {
    static TMetaClass M(_D("TWinControl"), &TControl::StaticClass(), nullptr);
    return M;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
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
        FTabList.push_back(W);
        FTabListOrdered = false;
    } else {
        FControls.push_back(AControl);
    }
    AControl->FParent = this;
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
    EraseControlFromEnd(FControls, AControl);
    EraseControlFromEnd(FWinControls, AControl);
    EraseControlFromEnd(FTabList, AControl);
    AControl->FParent = nullptr;
}

int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    const auto& L = Parent()->FTabList;
    return static_cast<int>(std::find(L.begin(), L.end(), this) - L.begin());
}

void TWinControl::SetTabOrder(int Value) {
    if (ComponentState().Contains(csLoading)) {
        FStoredTabOrder = Value;
        return;
    }
    if (!Parent()) return;
    auto& L = Parent()->FTabList;
    std::erase(L, this);
    // Out-of-range orders put the control last, as the host does.
    size_t At =
        Value < 0 || static_cast<size_t>(Value) > L.size() ? L.size() : static_cast<size_t>(Value);
    L.insert(L.begin() + static_cast<std::ptrdiff_t>(At), this);
}

void TWinControl::Loaded() {
    TControl::Loaded();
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
        Application->HandleException(E);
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
    TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (FHandle) {
        // As the host library does: the window is invalidated, and painted by the
        // message loop rather than at once for every move.
        SetWindowPos(FHandle, nullptr, ALeft, ATop, AWidth, AHeight, SWP_NOZORDER | SWP_NOACTIVATE);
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
    TControl::SetBounds(R.left, R.top, R.right - R.left, R.bottom - R.top);
}

LRESULT TWinControl::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    switch (Msg) {
    case WM_MOVE:
    case WM_SIZE:
        UpdateBounds();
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

/*
 * Keeps a form's size, frame, menu bar, window state and scale in step between its form file, the
 * object and the window manager. The window rectangle is what is held; client sizes are worked out
 * from it through FrameMargins, which depends on the border style and the menu. While a file is
 * read, the stored-size setters note in FSizeStore which kind of size it gave. RootReadDone then
 * settles a frame's size, drops the reading marks and scales the form to the screen. Once the
 * window is up, WndProc brings the window manager's changes back to the form.
 */
#include "vcl/forms/TCustomForm.h"

#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/classes/TReader.h"
#include "vcl/classes/TWriter.h"
#include "vcl/forms/TApplication.h"
#include "vcl/forms/TForm.h"
#include "vcl/menus/TMainMenu.h"
#include "win/Windows.h"

#include <algorithm>

const TTypeInfo TypeInfoTFormBorderStyle{.Kind = TTypeKind::tkEnumeration,
                                         .Name = _D("TFormBorderStyle"),
                                         .EnumNames = {_D("bsNone"), _D("bsSingle"),
                                                       _D("bsSizeable"), _D("bsDialog"),
                                                       _D("bsToolWindow"), _D("bsSizeToolWin")}};
const TTypeInfo TypeInfoTWindowState{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TWindowState"),
    .EnumNames = {_D("wsNormal"), _D("wsMinimized"), _D("wsMaximized")}};
const TTypeInfo TypeInfoTFormStyle{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TFormStyle"),
    .EnumNames = {_D("fsNormal"), _D("fsMDIChild"), _D("fsMDIForm"), _D("fsStayOnTop")}};
const TTypeInfo TypeInfoTPosition{.Kind = TTypeKind::tkEnumeration,
                                  .Name = _D("TPosition"),
                                  .EnumNames = {_D("poDesigned"), _D("poDefault"),
                                                _D("poDefaultPosOnly"), _D("poDefaultSizeOnly"),
                                                _D("poScreenCenter"), _D("poDesktopCenter"),
                                                _D("poMainFormCenter"), _D("poOwnerFormCenter")}};

TMetaClass& TCustomForm::StaticClass() {
    // No creator is given, so the class can't be made from its metaclass; TForm below passes one.
    static TMetaClass M(_D("TCustomForm"), &TWinControl::StaticClass(), nullptr);
    return M;
}

TMetaClass& TForm::StaticClass() {
    static TMetaClass M(_D("TForm"), &TCustomForm::StaticClass(), &CreateComponent<TForm>);
    // Form files keep the client size or the window's, as the form was read.
    static const bool Filled =
        (TClassBuilder<TForm>(M)
             .Int(_D("Width"), &TForm::StoredWidth, &TForm::SetStoredWidth)
             .Stored(&TForm::IsWindowSizeStored)
             .Int(_D("Height"), &TForm::StoredHeight, &TForm::SetStoredHeight)
             .Stored(&TForm::IsWindowSizeStored)
             .Ord(_D("BorderStyle"), TypeInfoTFormBorderStyle, &TForm::BorderStyle,
                  &TForm::SetBorderStyle, bsSizeable)
             .Str(_D("Caption"), &TForm::Caption, &TForm::SetCaption)
             .Int(_D("ClientHeight"), &TForm::ClientHeight, &TForm::SetStoredClientHeight)
             .Stored(&TForm::IsClientSizeStored)
             .Int(_D("ClientWidth"), &TForm::ClientWidth, &TForm::SetStoredClientWidth)
             .Stored(&TForm::IsClientSizeStored)
             .Ord(_D("Color"), TypeInfoTColor, &TForm::Color, &TForm::SetColor)
             .Obj<TSizeConstraints>(_D("Constraints"), &TForm::Constraints, &TForm::SetConstraints)
             .Obj<TFont>(_D("Font"), &TForm::Font, &TForm::SetFont)
             .Ord(_D("FormStyle"), TypeInfoTFormStyle, &TForm::FormStyle, &TForm::SetFormStyle,
                  fsNormal)
             .Bool(_D("OldCreateOrder"), &TForm::OldCreateOrder, &TForm::SetOldCreateOrder, false)
             .Obj<TMainMenu>(_D("Menu"), &TForm::Menu, &TForm::SetMenu)
             .Obj<TPadding>(_D("Padding"), &TForm::Padding, &TForm::SetPadding)
             .Ord(_D("Position"), TypeInfoTPosition, &TForm::Position, &TForm::SetPosition,
                  poDesigned)
             .Bool(_D("Scaled"), &TForm::Scaled, &TForm::SetScaled, true)
             .Bool(_D("Visible"), &TForm::Visible, &TForm::SetVisible, false)
             .Ord(_D("WindowState"), TypeInfoTWindowState, &TForm::WindowState,
                  &TForm::SetWindowState, wsNormal)
             .Event(_D("OnCreate"), TypeInfoTNotifyEvent(), &TForm::FOnCreate)
             .Event(_D("OnDestroy"), TypeInfoTNotifyEvent(), &TForm::FOnDestroy)
             .Event(_D("OnResize"), TypeInfoTNotifyEvent(), &TForm::FOnResize)
             .Event(_D("OnShow"), TypeInfoTNotifyEvent(), &TForm::FOnShow),
         true);
    (void)Filled;
    return M;
}

TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner), FPixelsPerInch(ScreenLogPixels()), FTextHeight(Font()->TextHeight()) {
    FControlStyle << csAcceptsControls;
    SetVisible(false);
    SetParentFont(false);
    SetBounds(0, 0, 320, 240);
}

void TCustomForm::AfterConstruction() {
    // Each class has a single metaclass object, so comparing addresses tells a plain TForm, which
    // has no form file of its own, from a derived class.
    if (&ClassType() != &TForm::StaticClass() && !ComponentState().Contains(csDesigning))
        ReadInheritedResources(this, TForm::StaticClass(), true);
}

// CreateParams and FrameMargins both take their styles from here and from WindowExStyle, so the
// client size worked out agrees with the window that is made. A change to a border style belongs
// in these two methods, not in either caller.
uint32_t TCustomForm::WindowStyle() const {
    switch (FBorderStyle) {
    case bsNone:
        return WS_POPUP;
    case bsSingle:
    case bsToolWindow:
        return WS_CAPTION | WS_BORDER | WS_SYSMENU;
    case bsSizeable:
    case bsSizeToolWin:
        return WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    case bsDialog:
        return WS_POPUP | WS_CAPTION | WS_SYSMENU;
    }
    return 0;
}

uint32_t TCustomForm::WindowExStyle() const {
    switch (FBorderStyle) {
    case bsToolWindow:
    case bsSizeToolWin:
        return WS_EX_TOOLWINDOW;
    case bsDialog:
        return WS_EX_DLGMODALFRAME;
    default:
        return 0;
    }
}

void TCustomForm::FrameMargins(int& L, int& T, int& R, int& B) const {
    // An empty client area is grown by the frame, so left and top come out negative. A result of
    // {-8, -31, 8, 8} means margins of 8, 31, 8 and 8. The menu argument is FALSE because
    // MenuBarHeight adds the bar itself, and only when it is shown.
    RECT Rc{0, 0, 0, 0};
    AdjustWindowRectEx(&Rc, WindowStyle(), FALSE, WindowExStyle());
    L = -Rc.left;
    T = -Rc.top + MenuBarHeight();
    R = Rc.right;
    B = Rc.bottom;
}

int TCustomForm::ClientWidth() const {
    int L, T, R, B;
    FrameMargins(L, T, R, B);
    // Worked out in 64 bits, because a size near the limits of int would overflow before it could
    // be clamped. A width of 320 with borders of 8 leaves 304.
    return ClampToInt(int64_t{Width()} - L - R);
}

int TCustomForm::ClientHeight() const {
    int L, T, R, B;
    FrameMargins(L, T, R, B);
    return ClampToInt(int64_t{Height()} - T - B);
}

void TCustomForm::SetClientWidth(int Value) {
    int L, T, R, B;
    FrameMargins(L, T, R, B);
    // The reverse of ClientWidth: 304 inside borders of 8 makes a window of 320.
    SetWidth(ClampToInt(int64_t{Value} + L + R));
}

void TCustomForm::SetClientHeight(int Value) {
    int L, T, R, B;
    FrameMargins(L, T, R, B);
    SetHeight(ClampToInt(int64_t{Value} + T + B));
}

int TCustomForm::StoredWidth() const {
    // Taking the frame off again gives back the number a frame's file held, since RootReadDone had
    // put the borders round it.
    return FSizeStore == TSizeStore::ssFrame ? ClientWidth() : Width();
}

int TCustomForm::StoredHeight() const {
    return FSizeStore == TSizeStore::ssFrame ? ClientHeight() : Height();
}

void TCustomForm::SetStoredWidth(int Value) {
    // Read from a file that gives no client size, it is the window's width; which of
    // the two a frame's file means is known once the whole file is read.
    if (ComponentState().Contains(csLoading) && FSizeStore != TSizeStore::ssFrame &&
        FReadClientWidth < 0 && FReadClientHeight < 0)
        FSizeStore = TSizeStore::ssWindow;
    FSizeStore == TSizeStore::ssFrame ? SetClientWidth(Value) : SetWidth(Value);
}

void TCustomForm::SetStoredHeight(int Value) {
    if (ComponentState().Contains(csLoading) && FSizeStore != TSizeStore::ssFrame &&
        FReadClientWidth < 0 && FReadClientHeight < 0)
        FSizeStore = TSizeStore::ssWindow;
    FSizeStore == TSizeStore::ssFrame ? SetClientHeight(Value) : SetHeight(Value);
}

// A client size wins over a window size in either order. It replaces an ssWindow set by an earlier
// Width, and the values noted here stop a later Width or Height from setting ssWindow again.
void TCustomForm::SetStoredClientWidth(int Value) {
    if (ComponentState().Contains(csLoading)) {
        FSizeStore = TSizeStore::ssClient;
        // SetBorderStyle and the window size setters only ask whether this is still negative, that
        // is, whether the file gave a client width.
        FReadClientWidth = Value;
    }
    SetClientWidth(Value);
}

void TCustomForm::SetStoredClientHeight(int Value) {
    if (ComponentState().Contains(csLoading)) {
        FSizeStore = TSizeStore::ssClient;
        FReadClientHeight = Value;
    }
    SetClientHeight(Value);
}

int TCustomForm::MenuBarHeight() const {
    // A bar without a visible item is not shown; a dialog's border has no bar.
    if (!FMenu || !FMenu->HasVisibleItems() || FBorderStyle == bsDialog) return 0;
    return GetSystemMetrics(SM_CYMENU);
}

void TCustomForm::SetMenu(TMainMenu* Value) {
    if (Value == FMenu) return;
    // Has to be taken before FMenu changes, because ClientHeight already allows for the bar.
    const int Kept = ClientHeight();
    ReferTo(FMenu, Value);
    // A form file's client size is what its designer showed below the bar, so the
    // window grows round it; a bar given later, or to a form whose file gives its
    // window size, takes its height from the client area.
    if (ComponentState().Contains(csLoading) && FSizeStore == TSizeStore::ssClient) {
        // With a bar of 20 and a client height of 200, the window grows by 20 and the client area
        // stays at 200. On the other path the window keeps its height, 180 is left, and Realign
        // fits the controls to it.
        SetClientHeight(Kept);
        return;
    }
    if (!ComponentState().Contains(csDestroying)) Realign();
}

POINT TCustomForm::AnchorSize() const {
    // The window manager counts the bar in the client area; the form does not.
    POINT P = TWinControl::AnchorSize();
    // Taken off only when there is a window, as only then does the bar count in the size. A window
    // lower than its bar gives 0, not a negative height.
    if (HandleAllocated()) P.y = std::max<LONG>(P.y - MenuBarHeight(), 0);
    return P;
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    // MenuBarHeight asks the menu for its items, so the pointer must not outlive the menu.
    if (Operation == opRemove && AComponent == FMenu) FMenu = nullptr;
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
    // Measured under the old style. A file's client width of 300 with borders of 8 makes a window
    // of 316; changing to a style without borders would turn that into a client width of 316, so
    // it is set back to 300. After reading, the marks are -1 and a new style keeps the window's
    // size instead.
    const int W = ClientWidth(), H = ClientHeight();
    FBorderStyle = Value;
    // A client size the file gave before the border style holds for that style.
    if (FReadClientWidth >= 0) SetClientWidth(W);
    if (FReadClientHeight >= 0) SetClientHeight(H);
}

void TCustomForm::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.Style = WindowStyle();
    Params.ExStyle = WindowExStyle();
    // Replaces the parent the base class may have filled in, since a form is a top-level window;
    // this and the styles therefore have to follow the inherited call.
    Params.WndParent = nullptr;
}

namespace {
int ShowCommand(TWindowState State) {
    switch (State) {
    case wsMaximized:
        return SW_SHOWMAXIMIZED;
    case wsMinimized:
        return SW_SHOWMINIMIZED;
    default:
        return SW_SHOWNORMAL;
    }
}
} // namespace

void TCustomForm::SetVisible(bool Value) {
    TControl::SetVisible(Value);
    // While loading or designing, only the property is kept and no window is shown or hidden.
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDesigning)) return;
    if (!Value) {
        // Hiding a form that has no window yet must not create one, hence the test before Handle
        // is used.
        if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
        return;
    }
    HWND Wnd = Handle();
    // Done on the first showing only, so a form that was moved and hidden comes back where it was.
    // A form of 320 by 240 on a screen of 1920 by 1080 goes to 800, 420.
    if (!FShownOnce) {
        FShownOnce = true;
        // Centred on the screen before the window first appears.
        if (FPosition == poScreenCenter)
            SetBounds((GetSystemMetrics(SM_CXSCREEN) - Width()) / 2,
                      (GetSystemMetrics(SM_CYSCREEN) - Height()) / 2, Width(), Height());
    }
    ShowWindow(Wnd, ShowCommand(FWindowState));
}

void TCustomForm::SetWindowState(TWindowState Value) {
    if (FWindowState == Value) return;
    FWindowState = Value;
    // On a form that isn't shown, the state is only remembered, and SetVisible applies it when the
    // window appears.
    if (HandleAllocated() && Visible())
        ShowWindow(Handle(), Value == wsNormal ? SW_RESTORE : ShowCommand(Value));
}

void TCustomForm::Close() {
    // Nothing is destroyed on either path: the main form asks for the quit message, and another
    // form is hidden and can be shown again.
    if (Application->MainForm() == this)
        Application->Terminate();
    else
        Hide();
}

LRESULT TCustomForm::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    switch (Msg) {
    // The state is set before the inherited handling and OnResize runs after it, so a handler sees
    // the new WindowState.
    case WM_SIZE: {
        // The window manager's state is the form's: a maximize or restore it made is seen
        // here. The sizes of a window not yet shown say nothing of the state it will show in.
        if (IsWindowVisible(Handle()))
            FWindowState = WParam == SIZE_MAXIMIZED   ? wsMaximized
                           : WParam == SIZE_MINIMIZED ? wsMinimized
                                                      : wsNormal;
        LRESULT Result = TWinControl::WndProc(Msg, WParam, LParam);
        if (FOnResize) FOnResize(this);
        return Result;
    }
    case WM_GETMINMAXINFO: {
        // The window manager keeps a dragged window within the form's constraints.
        LRESULT Result = TWinControl::WndProc(Msg, WParam, LParam);
        auto* Info = reinterpret_cast<MINMAXINFO*>(LParam);
        const TSizeConstraints* C = Constraints();
        // A limit of 0 means none, and what the inherited handling put in Info stands.
        if (C->MinWidth() > 0) Info->ptMinTrackSize.x = C->MinWidth();
        if (C->MinHeight() > 0) Info->ptMinTrackSize.y = C->MinHeight();
        if (C->MaxWidth() > 0) Info->ptMaxTrackSize.x = C->MaxWidth();
        if (C->MaxHeight() > 0) Info->ptMaxTrackSize.y = C->MaxHeight();
        return Result;
    }
    case WM_CLOSE:
        Close();
        // Not passed on, because the default handling of WM_CLOSE destroys the window.
        return 0;
    default:
        return TWinControl::WndProc(Msg, WParam, LParam);
    }
}

void TCustomForm::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
    // These are the controls placed on the form. The loop below leaves out components that have a
    // parent, so that no control is handed on twice, and adds nothing when some other component is
    // the root.
    TWinControl::GetChildren(Proc, Root);
    // Components without a parent (non-visual ones) follow the controls.
    if (Root == this)
        for (int I = 0; I < ComponentCount(); ++I)
            if (!Components(I)->HasParent()) Proc(Components(I));
}

namespace {
// 0 stays 0: an open side stays open.
void ScaleConstraints(TSizeConstraints* C, int M, int D) {
    C->SetMinWidth(MulDiv(C->MinWidth(), M, D));
    C->SetMinHeight(MulDiv(C->MinHeight(), M, D));
    C->SetMaxWidth(MulDiv(C->MaxWidth(), M, D));
    C->SetMaxHeight(MulDiv(C->MaxHeight(), M, D));
}

// Edges are scaled rather than sizes, so that controls that meet still meet.
void ScaleControls(TWinControl* Parent, int M, int D) {
    for (int I = 0; I < Parent->ControlCount(); ++I) {
        TControl* C = Parent->Controls(I);
        // The limits and the font first: the new bounds are held to the one, and some
        // controls take their height from the other.
        ScaleConstraints(C->Constraints(), M, D);
        // A control with ParentFont follows its parent's font, which is scaled already; scaling it
        // here as well would apply the ratio twice.
        if (!C->ParentFont()) C->Font()->SetHeight(MulDiv(C->Font()->Height(), M, D));
        // At 120 / 96, a control at 10 with width 10 gets the edges 13 and 25, so its width is 12.
        // Scaling the width alone would give 13 and push it to 26, over a neighbour that moves
        // from 20 to 25.
        const int L = MulDiv(C->Left(), M, D), T = MulDiv(C->Top(), M, D);
        C->SetBounds(L, T, MulDiv(C->Left() + C->Width(), M, D) - L,
                     MulDiv(C->Top() + C->Height(), M, D) - T);
        // Places are relative to the parent, so each nested level is scaled by the same ratio.
        if (auto* W = DynamicCast<TWinControl>(C)) ScaleControls(W, M, D);
    }
}
} // namespace

void TCustomForm::ChangeScale(int M, int D) {
    // The form's font first, which the controls with ParentFont follow.
    Font()->SetHeight(MulDiv(Font()->Height(), M, D));
    ScaleControls(this, M, D);
    ScaleConstraints(Constraints(), M, D);
    // The client area is scaled, not the window, because the frame's margins don't follow the
    // ratio: 304 becomes 380 at 120 / 96, and borders of 8 make the window 396. The constraints
    // come before this, so that the new size isn't held to the old limits.
    const int NewWidth = MulDiv(ClientWidth(), M, D), NewHeight = MulDiv(ClientHeight(), M, D);
    SetClientWidth(NewWidth);
    SetClientHeight(NewHeight);
}

void TCustomForm::FontChanged() {
    TWinControl::FontChanged();
    // While the file is read, its own text height follows the font it gives.
    if (!ComponentState().Contains(csLoading)) FTextHeight = Font()->TextHeight();
}

bool TCustomForm::RootReadDone() {
    // A frame's file gives the frame's size, which the form shows as its client area.
    if (FSizeStore == TSizeStore::ssWindow && ReadFromFrameFile()) {
        // Both are read before either is set, as the calls below change the window's size. A frame
        // 320 wide gets a window of 336 with borders of 8.
        const int W = Width(), H = Height();
        FSizeStore = TSizeStore::ssFrame;
        SetClientWidth(W);
        SetClientHeight(H);
    }
    // Comes before the early returns, so that a form that isn't scaled also stops holding its
    // client size when its border style changes.
    FReadClientWidth = FReadClientHeight = -1;
    if (!FScaled || ComponentState().Contains(csDesigning)) return false;
    const int Screen = ScreenLogPixels();
    // The file may give any number here, and a zero or negative one can't serve as the divisor of
    // the scale.
    if (FPixelsPerInch <= 0 || Screen <= 0 || FPixelsPerInch == Screen) return false;
    ChangeScale(Screen, FPixelsPerInch);
    // The sizes now belong to the screen's resolution; with the old value kept, a form written out
    // and read again would be scaled a second time.
    FPixelsPerInch = Screen;
    // FontChanged leaves the text height alone during loading, so the scaled font is measured
    // here.
    FTextHeight = Font()->TextHeight();
    return true;
}

void TCustomForm::DefineProperties(TFiler& Filer) {
    TWinControl::DefineProperties(Filer);
    // Neither value is in the class's property table, so both are read and written through these
    // functions. The last argument says there is data to write, whatever the value.
    Filer.DefineProperty(
        _D("PixelsPerInch"),
        [this](TReader& R) { FPixelsPerInch = static_cast<int>(R.ReadInteger()); },
        [this](TWriter& W) { W.WriteInteger(FPixelsPerInch); }, true);
    Filer.DefineProperty(
        _D("TextHeight"),
        [this](TReader& R) {
            FTextHeight = ClampToInt(R.ReadInteger());
            FTextHeightRead = true;
        },
        [this](TWriter& W) { W.WriteInteger(FTextHeight); }, true);
}

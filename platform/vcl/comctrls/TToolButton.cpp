/*
 * Gives a tool button its check state, its link to an action and its effect on the bar's layout.
 * ActionChange copies an action's values into the button, either at once from SetAction or from
 * Loaded after a form file is read. Most of the storing tests compare with that same action, so a
 * value it supplies need not be written out. Click settles Down first and then runs the handler or
 * the action.
 */
#include "vcl/comctrls/TToolButton.h"

#include "vcl/actnlist/TAction.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/comctrls/TToolBar.h"
#include "vcl/menus/TPopupMenu.h"

TMetaClass& TToolButton::StaticClass() {
    static TMetaClass M(_D("TToolButton"), &TGraphicControl::StaticClass(),
                        &CreateComponent<TToolButton>);
    // Defaults given here repeat the fields' initial values, such as -1 for ImageIndex, so both
    // must change together.
    static const bool Filled =
        (TClassBuilder<TToolButton>(M)
             .Int(_D("Width"), &TToolButton::Width, &TToolButton::SetWidth)
             .Stored(&TToolButton::IsWidthStored)
             .Int(_D("Height"), &TToolButton::Height, &TToolButton::SetHeight)
             .NotStored()
             .Str(_D("Hint"), &TToolButton::Hint, &TToolButton::SetHint)
             .Stored(&TToolButton::IsHintStored)
             .Obj<TBasicAction>(_D("Action"), &TToolButton::Action, &TToolButton::SetAction)
             .Bool(_D("AllowAllUp"), &TToolButton::AllowAllUp, &TToolButton::SetAllowAllUp, false)
             .Bool(_D("AutoSize"), &TToolButton::AutoSize, &TToolButton::SetAutoSize, false)
             .Str(_D("Caption"), &TToolButton::Caption, &TToolButton::SetCaption)
             .Stored(&TToolButton::IsCaptionStored)
             .Bool(_D("Down"), &TToolButton::Down, &TToolButton::SetDown, false)
             .Obj<TPopupMenu>(_D("DropdownMenu"), &TToolButton::DropdownMenu,
                              &TToolButton::SetDropdownMenu)
             .Bool(_D("Enabled"), &TToolButton::Enabled, &TToolButton::SetEnabled, true)
             .Stored(&TToolButton::IsEnabledStored)
             .Bool(_D("Grouped"), &TToolButton::Grouped, &TToolButton::SetGrouped, false)
             .Int(_D("ImageIndex"), &TToolButton::ImageIndex, &TToolButton::SetImageIndex, -1)
             .Stored(&TToolButton::IsImageIndexStored)
             .Str(_D("ImageName"), &TToolButton::ImageName, &TToolButton::SetImageName)
             .Bool(_D("Marked"), &TToolButton::Marked, &TToolButton::SetMarked, false)
             .Ord(_D("Style"), TypeInfoTToolButtonStyle, &TToolButton::Style,
                  &TToolButton::SetStyle, tbsButton)
             .Bool(_D("Visible"), &TToolButton::Visible, &TToolButton::SetVisible, true)
             .Stored(&TToolButton::IsVisibleStored)
             .Bool(_D("Wrap"), &TToolButton::Wrap, &TToolButton::SetWrap, false)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TToolButton::FOnClick),
         true);
    (void)Filled;
    return M;
}

TToolButton::TToolButton(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 23, 22);
}

void TToolButton::SetAction(TBasicAction* Value) {
    ReferTo(FAction, Value);
    // While a form file is read, the action's values wait for Loaded.
    if (Value && !ComponentState().Contains(csLoading)) ActionChange(false);
}

void TToolButton::SetDropdownMenu(TPopupMenu* Value) {
    ReferTo(FDropdownMenu, Value);
}

// With CheckDefaults true, only values still at their default are taken, so the button's own
// settings win: a caption of Go stays, while an empty one, or one equal to the component's name,
// becomes the action's. With false, caption, enabled state, hint, image index and visibility are
// all overwritten.
void TToolButton::ActionChange(bool CheckDefaults) {
    auto* A = DynamicCast<TAction>(FAction);
    if (!A) return;
    if (!CheckDefaults || Caption().empty() || Caption() == Name()) SetCaption(A->Caption());
    if (!CheckDefaults || Enabled()) SetEnabled(A->Enabled());
    if (!CheckDefaults || Hint().empty()) SetHint(A->Hint());
    if (!CheckDefaults || FImageIndex == -1) FImageIndex = A->ImageIndex();
    if (!CheckDefaults || Visible()) SetVisible(A->Visible());
    if (A->Checked()) FDown = true;
}

void TToolButton::Loaded() {
    TGraphicControl::Loaded();
    // By now the button's own values are read, so ActionChange can tell which were left at their
    // defaults.
    ActionChange(true);
}

void TToolButton::SetDown(bool Value) {
    if (Value == FDown) return;
    FDown = Value;
    // Only a grouped button going down affects the others; one coming up may leave the group with
    // none down.
    if (!Value || !FGrouped || !Parent()) return;
    // The group is the grouped check buttons with the same parent, whatever stands between them.
    // Their FDown is written directly, so SetDown does not run again for each.
    for (int I = 0; I < Parent()->ControlCount(); ++I)
        if (auto* B = DynamicCast<TToolButton>(Parent()->Controls(I)))
            if (B != this && B->FGrouped && B->FStyle == tbsCheck) B->FDown = false;
}

void TToolButton::SetStyle(TToolButtonStyle Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    // A separator takes the width it has; the bar lays the buttons out again.
    if (auto* Bar = DynamicCast<TToolBar>(Parent())) Bar->Realign();
}

void TToolButton::SetWrap(bool Value) {
    if (Value == FWrap) return;
    FWrap = Value;
    if (auto* Bar = DynamicCast<TToolBar>(Parent())) Bar->Realign();
}

void TToolButton::Click() {
    if (!Enabled()) return;
    if (FStyle == tbsCheck) {
        // A grouped button that is down stays down unless AllowAllUp is set: with A down, clicking
        // A changes nothing, while clicking B lifts A. The handler or action below runs in either
        // case and finds Down already settled.
        if (!FDown)
            SetDown(true);
        else if (!FGrouped || FAllowAllUp)
            SetDown(false);
    }
    if (FOnClick)
        FOnClick(this);
    else if (FAction)
        FAction->Execute();
}

void TToolButton::Notification(TComponent* AComponent, TOperation Operation) {
    TGraphicControl::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    // Cleared so that Click and the storing tests do not follow a pointer to a removed action.
    if (AComponent == FAction) FAction = nullptr;
    if (AComponent == FDropdownMenu) FDropdownMenu = nullptr;
}

// Without a TAction the caption is the button's own and is stored; with one, only a differing
// caption is. If both say Open, nothing is stored and ActionChange fills it in again on loading.
// The hint, enabled, visible and image index tests work alike.
bool TToolButton::IsCaptionStored() const {
    const auto* A = DynamicCast<TAction>(FAction);
    return !A || Caption() != A->Caption();
}

bool TToolButton::IsHintStored() const {
    const auto* A = DynamicCast<TAction>(FAction);
    return !A || Hint() != A->Hint();
}

bool TToolButton::IsEnabledStored() const {
    const auto* A = DynamicCast<TAction>(FAction);
    return !A || Enabled() != A->Enabled();
}

bool TToolButton::IsVisibleStored() const {
    const auto* A = DynamicCast<TAction>(FAction);
    return !A || Visible() != A->Visible();
}

bool TToolButton::IsImageIndexStored() const {
    const auto* A = DynamicCast<TAction>(FAction);
    return !A || FImageIndex != A->ImageIndex();
}

// Outside a tool bar no ButtonWidth applies, so the width is stored whatever the style.
bool TToolButton::IsWidthStored() const {
    // A button's width is the bar's; a separator's or a sized one's is its own.
    return FStyle == tbsSeparator || FStyle == tbsDivider || FAutoSize ||
           !DynamicCast<TToolBar>(Parent());
}

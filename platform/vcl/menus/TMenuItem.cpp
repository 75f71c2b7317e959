/*
 * Keeps the tree of menu items and ties an item to an action. An item lists its submenu without
 * owning it and FParent points back up; Add and Remove change both sides together, and the rest
 * relies on the two agreeing. A menu's root item carries FMenu, through which an item finds its
 * menu and names the menu, not the root, as its parent component. ActionChange copies the action's
 * values into the item, at once or in Loaded, and the stored tests compare those copies with the
 * action.
 */
#include "vcl/menus/TMenuItem.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/actnlist/TAction.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/menus/TMenu.h"

#include <algorithm>

const TTypeInfo TypeInfoTMenuAutoFlag{.Kind = TTypeKind::tkEnumeration,
                                      .Name = _D("TMenuAutoFlag"),
                                      .EnumNames = {_D("maAutomatic"), _D("maManual")}};
// The names stand in the order of the enum's values, maAutomatic 0 to maParent 2. A menu's own
// flag has no maParent, since there is nothing above a menu to follow.
const TTypeInfo TypeInfoTMenuItemAutoFlag{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TMenuItemAutoFlag"),
    .EnumNames = {_D("maAutomatic"), _D("maManual"), _D("maParent")}};

TMetaClass& TMenuItem::StaticClass() {
    static TMetaClass M(_D("TMenuItem"), &TComponent::StaticClass(), &CreateComponent<TMenuItem>);
    // The static flag makes the builder chain run once, on the first call; the comma expression
    // only gives it a value. A Stored call belongs to the property just before it, so the two must
    // move together.
    static const bool Filled =
        (TClassBuilder<TMenuItem>(M)
             .Obj<TBasicAction>(_D("Action"), &TMenuItem::Action, &TMenuItem::SetAction)
             .Bool(_D("AutoCheck"), &TMenuItem::AutoCheck, &TMenuItem::SetAutoCheck, false)
             .Ord(_D("AutoHotkeys"), TypeInfoTMenuItemAutoFlag, &TMenuItem::AutoHotkeys,
                  &TMenuItem::SetAutoHotkeys, maParent)
             .Str(_D("Caption"), &TMenuItem::Caption, &TMenuItem::SetCaption)
             .Stored(&TMenuItem::IsCaptionStored)
             .Bool(_D("Checked"), &TMenuItem::Checked, &TMenuItem::SetChecked, false)
             .Stored(&TMenuItem::IsCheckedStored)
             .Bool(_D("Default"), &TMenuItem::Default, &TMenuItem::SetDefault, false)
             .Bool(_D("Enabled"), &TMenuItem::Enabled, &TMenuItem::SetEnabled, true)
             .Stored(&TMenuItem::IsEnabledStored)
             .Int(_D("GroupIndex"), &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex, 0)
             .Str(_D("Hint"), &TMenuItem::Hint, &TMenuItem::SetHint)
             .Stored(&TMenuItem::IsHintStored)
             .Int(_D("ImageIndex"), &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex, -1)
             .Stored(&TMenuItem::IsImageIndexStored)
             .Str(_D("ImageName"), &TMenuItem::ImageName, &TMenuItem::SetImageName)
             .Bool(_D("RadioItem"), &TMenuItem::RadioItem, &TMenuItem::SetRadioItem, false)
             .Int(_D("ShortCut"), &TMenuItem::ShortCut, &TMenuItem::SetShortCut, 0)
             .Stored(&TMenuItem::IsShortCutStored)
             .Bool(_D("Visible"), &TMenuItem::Visible, &TMenuItem::SetVisible, true)
             .Stored(&TMenuItem::IsVisibleStored)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TMenuItem::FOnClick),
         true);
    (void)Filled;
    return M;
}

TMenuItem::~TMenuItem() {
    // The parent's list must drop this item first, or it would keep a dangling pointer. The
    // submenu's items are cut loose, not deleted, so their own destructors later do not reach back
    // to this one.
    if (FParent) FParent->Remove(this);
    for (TMenuItem* I : FItems)
        I->FParent = nullptr;
}

TMenuItem* TMenuItem::Items(int Index) const {
    // The check comes before the cast, which would turn -1 into a huge index. With no items, any
    // index throws.
    if (Index < 0 || Index >= Count())
        throw EListError(Format(_D("List index out of bounds (%d)"), {Index}));
    return FItems[static_cast<size_t>(Index)];
}

void TMenuItem::Add(TMenuItem* Item) {
    // An item cannot hold itself or one of the items above it.
    for (const TMenuItem* P = this; P; P = P->FParent)
        if (P == Item) throw EMenuError(_D("Menu inserted twice"));
    // The old place is given up only after the check above has passed, so a refused Add changes
    // nothing. Adding an item again to the same parent moves it to the end: A, B, C becomes B, C,
    // A after Add(A).
    if (Item->FParent) Item->FParent->Remove(Item);
    FItems.push_back(Item);
    Item->FParent = this;
}

void TMenuItem::Remove(TMenuItem* Item) {
    std::erase(FItems, Item);
    // The test keeps the link of an item that sits under another parent.
    if (Item->FParent == this) Item->FParent = nullptr;
}

TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* I = this;
    while (I->FParent)
        I = I->FParent;
    // Null when the topmost item is not a menu's root, as in a submenu not yet attached to a menu.
    return I->FMenu;
}

TComponent* TMenuItem::GetParentComponent() const {
    // An item directly under the root answers with the menu, the same component SetParentComponent
    // accepts for that place; a deeper item answers with its parent item.
    if (FParent && FParent->FMenu) return FParent->FMenu;
    return FParent;
}

void TMenuItem::SetParentComponent(TComponent* Value) {
    // A menu stands for its root item here, so the item lands at the menu's top level. A parent of
    // another class leaves the item where it is.
    if (auto* M = DynamicCast<TMenu>(Value))
        M->Items()->Add(this);
    else if (auto* I = DynamicCast<TMenuItem>(Value))
        I->Add(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
    for (TMenuItem* I : FItems)
        if (I->Owner() == Root) Proc(I);
    // Entries of other classes read inside the item follow its own items.
    if (!Root) return;
    // For a root item the menu is the parent to compare with, because that is what
    // GetParentComponent gives for entries at the top level.
    const TComponent* Self = FMenu ? static_cast<const TComponent*>(FMenu) : this;
    for (int I = 0; I < Root->ComponentCount(); ++I) {
        TComponent* C = Root->Components(I);
        if (!C->Is<TMenuItem>() && C->GetParentComponent() == Self) Proc(C);
    }
}

void TMenuItem::SetChecked(bool Value) {
    // Unchecking ends here and leaves the group alone, so a group may have no item checked. The
    // others are cleared through their fields, which keeps this from calling itself for each of
    // them.
    FChecked = Value;
    // Radio items of one group exclude one another.
    if (!Value || !FRadioItem || !FParent || ComponentState().Contains(csLoading)) return;
    for (TMenuItem* I : FParent->FItems)
        if (I != this && I->FRadioItem && I->FGroupIndex == FGroupIndex) I->FChecked = false;
}

void TMenuItem::SetAction(TBasicAction* Value) {
    // FAction has to be set before ActionChange, which reads the action from there. Clearing the
    // action leaves the values copied earlier in place.
    ReferTo(FAction, Value);
    // While a form file is read, the action's values wait for Loaded, where only
    // those the file left at their defaults are taken.
    if (Value && !ComponentState().Contains(csLoading)) ActionChange(false);
}

void TMenuItem::ActionChange(bool CheckDefaults) {
    auto* A = DynamicCast<TAction>(FAction);
    if (!A) return;
    // With CheckDefaults a value other than the default wins over the action's: a caption read
    // from the file stays, an empty one is filled in. The defaults tested here have to match those
    // of the fields, such as -1 for the image and true for Enabled.
    if (!CheckDefaults || FCaption.empty()) FCaption = A->Caption();
    if (!CheckDefaults || !FChecked) FChecked = A->Checked();
    if (!CheckDefaults || FEnabled) FEnabled = A->Enabled();
    if (!CheckDefaults || FHint.empty()) FHint = A->Hint();
    if (!CheckDefaults || FImageIndex == -1) FImageIndex = A->ImageIndex();
    if (!CheckDefaults || FShortCut == 0) FShortCut = A->ShortCut();
    if (!CheckDefaults || FVisible) FVisible = A->Visible();
}

void TMenuItem::Loaded() {
    TComponent::Loaded();
    ActionChange(true);
}

void TMenuItem::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Drops the pointer when the action goes away, so that Click and the stored tests do not use a
    // deleted object.
    if (Operation == opRemove && AComponent == FAction) FAction = nullptr;
}

void TMenuItem::Click() {
    if (!FEnabled) return;
    // The check turns over before the handler runs, so OnClick already reads the new state.
    if (FAutoCheck) SetChecked(!FChecked);
    if (FOnClick)
        FOnClick(this);
    else if (FAction)
        FAction->Execute();
}

namespace {
// Null also for an action that is not a TAction, as it has no caption or state here to compare
// with.
const TAction* LinkedAction(const TBasicAction* A) {
    return DynamicCast<TAction>(A);
}
} // namespace

// Without a TAction the answer is true. With one, only a differing value counts: caption "Save" on
// both gives false, "Save all" on the item gives true. The tests below follow the same rule.
bool TMenuItem::IsCaptionStored() const {
    const TAction* A = LinkedAction(FAction);
    return !A || FCaption != A->Caption();
}
bool TMenuItem::IsCheckedStored() const {
    const TAction* A = LinkedAction(FAction);
    return !A || FChecked != A->Checked();
}
bool TMenuItem::IsEnabledStored() const {
    const TAction* A = LinkedAction(FAction);
    return !A || FEnabled != A->Enabled();
}
bool TMenuItem::IsHintStored() const {
    const TAction* A = LinkedAction(FAction);
    return !A || FHint != A->Hint();
}
bool TMenuItem::IsImageIndexStored() const {
    const TAction* A = LinkedAction(FAction);
    return !A || FImageIndex != A->ImageIndex();
}
bool TMenuItem::IsShortCutStored() const {
    const TAction* A = LinkedAction(FAction);
    return !A || FShortCut != A->ShortCut();
}
bool TMenuItem::IsVisibleStored() const {
    const TAction* A = LinkedAction(FAction);
    return !A || FVisible != A->Visible();
}

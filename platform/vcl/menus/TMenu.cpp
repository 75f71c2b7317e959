/*
 * Builds the class tables of the three menu classes and ties each menu to a root item. The TMenu
 * constructor makes that root, GetChildren is passed on to it, and the destructor releases it.
 */
#include "vcl/menus/TMenu.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/menus/TMainMenu.h"
#include "vcl/menus/TPopupMenu.h"

const TTypeInfo TypeInfoTPopupAlignment{.Kind = TTypeKind::tkEnumeration,
                                        .Name = _D("TPopupAlignment"),
                                        .EnumNames = {_D("paLeft"), _D("paRight"), _D("paCenter")}};

TMetaClass& TMenu::StaticClass() {
    // No creator function is given here, while the two derived menus pass CreateComponent.
    static TMetaClass M(_D("TMenu"), &TComponent::StaticClass(), nullptr);
    return M;
}

TMetaClass& TMainMenu::StaticClass() {
    static TMetaClass M(_D("TMainMenu"), &TMenu::StaticClass(), &CreateComponent<TMainMenu>);
    static const bool Filled =
        (TClassBuilder<TMainMenu>(M).Ord(_D("AutoHotkeys"), TypeInfoTMenuAutoFlag,
                                         &TMainMenu::AutoHotkeys, &TMainMenu::SetAutoHotkeys,
                                         maAutomatic),
         true);
    (void)Filled;
    return M;
}

TMetaClass& TPopupMenu::StaticClass() {
    static TMetaClass M(_D("TPopupMenu"), &TMenu::StaticClass(), &CreateComponent<TPopupMenu>);
    // Filled once, on the first call, after M is built.
    static const bool Filled =
        (TClassBuilder<TPopupMenu>(M)
             .Ord(_D("Alignment"), TypeInfoTPopupAlignment, &TPopupMenu::Alignment,
                  &TPopupMenu::SetAlignment, paLeft)
             .Ord(_D("AutoHotkeys"), TypeInfoTMenuAutoFlag, &TPopupMenu::AutoHotkeys,
                  &TPopupMenu::SetAutoHotkeys, maAutomatic)
             .Bool(_D("AutoPopup"), &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup, true)
             .Event(_D("OnPopup"), TypeInfoTNotifyEvent(), &TPopupMenu::FOnPopup),
         true);
    (void)Filled;
    return M;
}

TMenu::TMenu(TComponent* AOwner)
    : TComponent(AOwner), FItems(std::make_unique<TMenuItem>(nullptr)) {
    // The root is constructed without being told its menu, so the link back is set here.
    FItems->FMenu = this;
}

TMenu::~TMenu() {
    // The items belong to the form; they outlive the menu as items of no menu.
    FItems.reset();
}

void TMenu::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
    // The root does the listing, and Proc is not called here for the root itself.
    FItems->GetChildren(Proc, Root);
}

bool TMainMenu::HasVisibleItems() const {
    // Looks at the top level only and stops at the first visible item; a menu with no items gives
    // false.
    for (int I = 0; I < Items()->Count(); ++I)
        if (Items()->Items(I)->Visible()) return true;
    return false;
}

void TPopupMenu::Popup(int X, int Y) {
    // The handler runs before the point is stored, so FPopupPoint still holds the earlier point
    // during OnPopup.
    if (FOnPopup) FOnPopup(this);
    FPopupPoint = {X, Y};
}

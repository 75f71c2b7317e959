/*
 * Registers the list box under its class name and lists the properties and the event that form
 * files may hold for it; the behavior itself comes from TCustomListBox.
 */
#include "vcl/stdctrls/TListBox.h"

#include "vcl/classes/TClassBuilder.h"

TMetaClass& TListBox::StaticClass() {
    static TMetaClass M(_D("TListBox"), &TCustomListBox::StaticClass(), &CreateComponent<TListBox>);
    // The initializer runs once, after M exists, and the comma operator turns the whole chain into
    // true. A listed default, such as -1 for ItemIndex, must equal a new list box's value: form
    // files leave out a property at its default, and loading then relies on the constructor. Each
    // Stored belongs to the property just before it.
    static const bool Filled =
        (TClassBuilder<TListBox>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TListBox::Align, &TListBox::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TListBox::Anchors, &TListBox::SetAnchors)
             .Stored(&TListBox::IsAnchorsStored)
             .Ord(_D("Color"), TypeInfoTColor, &TListBox::Color, &TListBox::SetColor, clWindow)
             .Obj<TSizeConstraints>(_D("Constraints"), &TListBox::Constraints,
                                    &TListBox::SetConstraints)
             .Bool(_D("Enabled"), &TListBox::Enabled, &TListBox::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TListBox::Font, &TListBox::SetFont)
             .Stored(&TListBox::IsFontStored)
             .Int(_D("ItemHeight"), &TListBox::ItemHeight, &TListBox::SetItemHeight, 16)
             .Int(_D("ItemIndex"), &TListBox::ItemIndex, &TListBox::SetItemIndex, -1)
             .Obj<TStrings>(_D("Items"), &TListBox::Items, &TListBox::SetItems)
             .Bool(_D("ParentFont"), &TListBox::ParentFont, &TListBox::SetParentFont, true)
             .Int(_D("TabOrder"), &TListBox::TabOrder, &TListBox::SetTabOrder, -1)
             .Stored(&TListBox::IsTabOrderStored)
             .Bool(_D("TabStop"), &TListBox::TabStop, &TListBox::SetTabStop, true)
             .Bool(_D("Visible"), &TListBox::Visible, &TListBox::SetVisible, true)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TListBox::FOnClick),
         true);
    (void)Filled;
    return M;
}

/*
 * Publishes the list view's properties and events under the names a form file uses, and sets up a
 * new instance. StaticClass builds the class description once and hands out the same object after
 * that; a published property is reached through the getter and setter paired there. The
 * constructor creates the column collection and the item strings, which the accessors in the class
 * use without a null check.
 */
#include "vcl/comctrls/TListView.h"

#include "vcl/classes/TClassBuilder.h"

TMetaClass& TListView::StaticClass() {
    static TMetaClass M(_D("TListView"), &TWinControl::StaticClass(), &CreateComponent<TListView>);
    // The comma expression turns the builder chain into the initializer of a static, so it runs on
    // the first call only. Each Stored refers to the property named just before it, so the two
    // must stay together when lines are moved.
    static const bool Filled =
        (TClassBuilder<TListView>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TListView::Align, &TListView::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TListView::Anchors, &TListView::SetAnchors)
             .Stored(&TListView::IsAnchorsStored)
             .Ord(_D("BorderStyle"), TypeInfoTBorderStyle, &TListView::BorderStyle,
                  &TListView::SetBorderStyle, bsSingle)
             .Ord(_D("Color"), TypeInfoTColor, &TListView::Color, &TListView::SetColor, clWindow)
             .Bool(_D("ColumnClick"), &TListView::ColumnClick, &TListView::SetColumnClick, true)
             .Obj<TListColumns>(_D("Columns"), &TListView::Columns, &TListView::SetColumns)
             .Obj<TSizeConstraints>(_D("Constraints"), &TListView::Constraints,
                                    &TListView::SetConstraints)
             .Bool(_D("Enabled"), &TListView::Enabled, &TListView::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TListView::Font, &TListView::SetFont)
             .Stored(&TListView::IsFontStored)
             .Bool(_D("GridLines"), &TListView::GridLines, &TListView::SetGridLines, false)
             .Bool(_D("HideSelection"), &TListView::HideSelection, &TListView::SetHideSelection,
                   true)
             .Bool(_D("HotTrack"), &TListView::HotTrack, &TListView::SetHotTrack, false)
             .Bool(_D("ParentFont"), &TListView::ParentFont, &TListView::SetParentFont, true)
             .Bool(_D("ReadOnly"), &TListView::ReadOnly, &TListView::SetReadOnly, false)
             .Bool(_D("RowSelect"), &TListView::RowSelect, &TListView::SetRowSelect, false)
             .Bool(_D("ShowColumnHeaders"), &TListView::ShowColumnHeaders,
                   &TListView::SetShowColumnHeaders, true)
             .Int(_D("TabOrder"), &TListView::TabOrder, &TListView::SetTabOrder, -1)
             .Stored(&TListView::IsTabOrderStored)
             .Bool(_D("TabStop"), &TListView::TabStop, &TListView::SetTabStop, true)
             .Ord(_D("ViewStyle"), TypeInfoTViewStyle, &TListView::ViewStyle,
                  &TListView::SetViewStyle, vsIcon)
             .Bool(_D("Visible"), &TListView::Visible, &TListView::SetVisible, true)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TListView::FOnClick)
             .Event(_D("OnDblClick"), TypeInfoTNotifyEvent(), &TListView::FOnDblClick),
         true);
    (void)Filled;
    return M;
}

TListView::TListView(TComponent* AOwner) : TWinControl(AOwner) {
    // Matches the clWindow default published for Color; the two have to change together.
    FColor = clWindow;
    // SetColumns and SetItemIndex dereference these objects, so both must exist before any
    // property is set.
    FColumns = std::make_unique<TListColumns>();
    FItems = std::make_unique<TStrings>();
    SetBounds(0, 0, 250, 150);
}

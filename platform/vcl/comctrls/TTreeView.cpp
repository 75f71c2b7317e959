/*
 * Keeps a tree as a flat list of strings, in which a line's leading tabs give its depth and the
 * rest is its text. Level counts the tabs and NodeText cuts them off, so both work from the same
 * line and no depth is stored apart that could fall out of step. The other settings shown here are
 * plain values published through the property table.
 */
#include "vcl/comctrls/TTreeView.h"

#include "vcl/classes/TClassBuilder.h"

#include <algorithm>

TMetaClass& TTreeView::StaticClass() {
    static TMetaClass M(_D("TTreeView"), &TWinControl::StaticClass(), &CreateComponent<TTreeView>);
    static const bool Filled =
        (TClassBuilder<TTreeView>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TTreeView::Align, &TTreeView::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TTreeView::Anchors, &TTreeView::SetAnchors)
             .Stored(&TTreeView::IsAnchorsStored)
             .Bool(_D("AutoExpand"), &TTreeView::AutoExpand, &TTreeView::SetAutoExpand, false)
             .Ord(_D("BorderStyle"), TypeInfoTBorderStyle, &TTreeView::BorderStyle,
                  &TTreeView::SetBorderStyle, bsSingle)
             .Ord(_D("Color"), TypeInfoTColor, &TTreeView::Color, &TTreeView::SetColor, clWindow)
             .Obj<TSizeConstraints>(_D("Constraints"), &TTreeView::Constraints,
                                    &TTreeView::SetConstraints)
             .Bool(_D("Enabled"), &TTreeView::Enabled, &TTreeView::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TTreeView::Font, &TTreeView::SetFont)
             .Stored(&TTreeView::IsFontStored)
             .Bool(_D("HideSelection"), &TTreeView::HideSelection, &TTreeView::SetHideSelection,
                   true)
             .Bool(_D("HotTrack"), &TTreeView::HotTrack, &TTreeView::SetHotTrack, false)
             .Int(_D("Indent"), &TTreeView::Indent, &TTreeView::SetIndent, 19)
             .Bool(_D("ParentFont"), &TTreeView::ParentFont, &TTreeView::SetParentFont, true)
             .Bool(_D("ReadOnly"), &TTreeView::ReadOnly, &TTreeView::SetReadOnly, false)
             .Bool(_D("RowSelect"), &TTreeView::RowSelect, &TTreeView::SetRowSelect, false)
             .Bool(_D("ShowButtons"), &TTreeView::ShowButtons, &TTreeView::SetShowButtons, true)
             .Bool(_D("ShowLines"), &TTreeView::ShowLines, &TTreeView::SetShowLines, true)
             .Bool(_D("ShowRoot"), &TTreeView::ShowRoot, &TTreeView::SetShowRoot, true)
             .Int(_D("TabOrder"), &TTreeView::TabOrder, &TTreeView::SetTabOrder, -1)
             .Stored(&TTreeView::IsTabOrderStored)
             .Bool(_D("TabStop"), &TTreeView::TabStop, &TTreeView::SetTabStop, true)
             .Bool(_D("Visible"), &TTreeView::Visible, &TTreeView::SetVisible, true)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TTreeView::FOnClick)
             .Event(_D("OnDblClick"), TypeInfoTNotifyEvent(), &TTreeView::FOnDblClick),
         true);
    (void)Filled;
    return M;
}

TTreeView::TTreeView(TComponent* AOwner) : TWinControl(AOwner) {
    // Matches the default given for Color in the property table.
    FColor = clWindow;
    // Made in the constructor because Level and NodeText follow FItems without a null test.
    FItems = std::make_unique<TStrings>();
    SetBounds(0, 0, 121, 97);
}

void TTreeView::SetIndent(int Value) {
    // A negative indent is stored as 0.
    FIndent = std::max(Value, 0);
}

int TTreeView::Level(int Index) const {
    // Index is passed on unchecked, so it must name an existing line. The one reference serves
    // both begin and end below, which keeps the two iterators in the same string.
    const String& S = FItems->Strings(Index);
    // Counting stops at the first character that is not a tab: two tabs and Leaf give 2, Leaf
    // alone gives 0, and a tab further on does not count. An empty line gives 0.
    return static_cast<int>(std::find_if(S.begin(), S.end(), [](Char C) { return C != '\t'; }) -
                            S.begin());
}

String TTreeView::NodeText(int Index) const {
    // For two tabs and Leaf, substr(2) leaves Leaf. A line of nothing but tabs has its full length
    // as its level; substr accepts a start equal to the length and gives an empty text.
    return FItems->Strings(Index).substr(static_cast<size_t>(Level(Index)));
}

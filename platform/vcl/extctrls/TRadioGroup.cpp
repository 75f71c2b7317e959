/*
 * Keeps the items and the checked index of a radio group and works out where each button goes.
 * Outside loading, ItemIndex is either -1 or the index of an existing item: SetItemIndex and
 * ItemsChanged see to that. While a form file is read the index is kept as it comes, and Loaded
 * checks it at the end. ItemRect divides the area that AdjustClientRect leaves into columns and
 * rows.
 */
#include "vcl/extctrls/TRadioGroup.h"

#include "vcl/classes/TClassBuilder.h"

#include <algorithm>

TMetaClass& TRadioGroup::StaticClass() {
    static TMetaClass M(_D("TRadioGroup"), &TWinControl::StaticClass(),
                        &CreateComponent<TRadioGroup>);
    static const bool Filled =
        (TClassBuilder<TRadioGroup>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TRadioGroup::Align, &TRadioGroup::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TRadioGroup::Anchors, &TRadioGroup::SetAnchors)
             .Stored(&TRadioGroup::IsAnchorsStored)
             .Str(_D("Caption"), &TRadioGroup::Caption, &TRadioGroup::SetCaption)
             .Ord(_D("Color"), TypeInfoTColor, &TRadioGroup::Color, &TRadioGroup::SetColor,
                  clBtnFace)
             .Stored(&TRadioGroup::IsColorStored)
             .Int(_D("Columns"), &TRadioGroup::Columns, &TRadioGroup::SetColumns, 1)
             .Obj<TSizeConstraints>(_D("Constraints"), &TRadioGroup::Constraints,
                                    &TRadioGroup::SetConstraints)
             .Bool(_D("Enabled"), &TRadioGroup::Enabled, &TRadioGroup::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TRadioGroup::Font, &TRadioGroup::SetFont)
             .Stored(&TRadioGroup::IsFontStored)
             .Int(_D("ItemIndex"), &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex, -1)
             .Obj<TStrings>(_D("Items"), &TRadioGroup::Items, &TRadioGroup::SetItems)
             .Obj<TPadding>(_D("Padding"), &TRadioGroup::Padding, &TRadioGroup::SetPadding)
             .Bool(_D("ParentColor"), &TRadioGroup::ParentColor, &TRadioGroup::SetParentColor, true)
             .Bool(_D("ParentFont"), &TRadioGroup::ParentFont, &TRadioGroup::SetParentFont, true)
             .Int(_D("TabOrder"), &TRadioGroup::TabOrder, &TRadioGroup::SetTabOrder, -1)
             .Stored(&TRadioGroup::IsTabOrderStored)
             .Bool(_D("TabStop"), &TRadioGroup::TabStop, &TRadioGroup::SetTabStop, false)
             .Bool(_D("Visible"), &TRadioGroup::Visible, &TRadioGroup::SetVisible, true)
             .Bool(_D("WordWrap"), &TRadioGroup::WordWrap, &TRadioGroup::SetWordWrap, false)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TRadioGroup::FOnClick),
         true);
    (void)Filled;
    return M;
}

TRadioGroup::TRadioGroup(TComponent* AOwner) : TWinControl(AOwner) {
    FParentColor = true;
    FControlStyle << csAcceptsControls;
    FTabStop = false;
    FItems = std::make_unique<TStrings>();
    // The list belongs to the group, so the captured pointer stays good for as long as the list
    // can call it.
    FItems->SetOnChange([this] { ItemsChanged(); });
    SetBounds(0, 0, 185, 105);
}

// A value out of range moves to the nearer end: 0 gives 1 and 20 gives 16. ItemRect divides by
// FColumns and relies on it never being 0.
void TRadioGroup::SetColumns(int Value) {
    // One column at least and no more than the host allows.
    FColumns = std::clamp(Value, 1, 16);
}

void TRadioGroup::SetItemIndex(int Value) {
    // While a form file is read the index waits for the items that follow it.
    if (ComponentState().Contains(csLoading)) {
        FItemIndex = Value;
        return;
    }
    // An index out of range clears the choice, and that counts as a change: going from 2 to -1
    // calls Click, while clearing a group with nothing checked does not.
    if (Value < -1 || Value >= FItems->Count()) Value = -1;
    if (Value == FItemIndex) return;
    FItemIndex = Value;
    Click();
}

void TRadioGroup::ItemsChanged() {
    // Sets the field directly, so losing the checked item does not call Click. During loading the
    // list may still be incomplete, and the check is left to Loaded.
    if (!ComponentState().Contains(csLoading) && FItemIndex >= FItems->Count()) FItemIndex = -1;
}

void TRadioGroup::Loaded() {
    TWinControl::Loaded();
    if (FItemIndex < -1 || FItemIndex >= FItems->Count()) FItemIndex = -1;
}

void TRadioGroup::AdjustClientRect(RECT& Rect) const {
    // The caption's line, then the etched edge, as a group box has them.
    Rect.top += Font()->TextHeight() + 2;
    Rect.left += 2;
    Rect.right -= 2;
    Rect.bottom -= 2;
}

// Index is not checked and should name an existing item. For 5 items in 2 columns there are (5 +
// 1) / 2 = 3 rows, so item 4 falls in column 1, row 1. In a group of 185 by 105 with text 13 high,
// columns are 90 wide and rows 29 high, and item 4 gets left 98, top 44, right 182 and bottom 73.
RECT TRadioGroup::ItemRect(int Index) const {
    RECT R{0, 0, Width(), Height()};
    AdjustClientRect(R);
    // An empty group counts as one item, so that Rows is not 0 in the divisions below.
    const int Count = std::max(FItems->Count(), 1);
    const int Rows = (Count + FColumns - 1) / FColumns;
    // Items fill the columns top to bottom, each row an equal share of the height.
    const int ColumnWidth = (R.right - R.left) / FColumns;
    // At least one pixel, even when the group is too low for its rows.
    const int RowHeight = std::max((R.bottom - R.top) / Rows, 1);
    const int Column = Index / Rows, Row = Index % Rows;
    const int Left = R.left + 6 + Column * ColumnWidth, Top = R.top + Row * RowHeight;
    return {Left, Top, R.left + (Column + 1) * ColumnWidth, Top + RowHeight};
}

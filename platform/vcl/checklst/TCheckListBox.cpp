/*
 * Keeps a check state for each list item in FStates, matched to the items by position. The vector
 * may be shorter than the list: State reads a missing entry as unchecked, and SetState fills the
 * vector up before it writes. ClickCheck builds on both, and it alone raises OnClickCheck, so a
 * state set from code raises no event.
 */
#include "vcl/checklst/TCheckListBox.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/TClassBuilder.h"

TMetaClass& TCheckListBox::StaticClass() {
    static TMetaClass M(_D("TCheckListBox"), &TCustomListBox::StaticClass(),
                        &CreateComponent<TCheckListBox>);
    // Runs once, at the first call, and fills M in the order written. The values for AllowGrayed
    // and Flat repeat the header's initializers and change together with them.
    static const bool Filled =
        (TClassBuilder<TCheckListBox>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TCheckListBox::Align, &TCheckListBox::SetAlign,
                  alNone)
             .Bool(_D("AllowGrayed"), &TCheckListBox::AllowGrayed, &TCheckListBox::SetAllowGrayed,
                   false)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TCheckListBox::Anchors,
                  &TCheckListBox::SetAnchors)
             .Stored(&TCheckListBox::IsAnchorsStored)
             .Ord(_D("Color"), TypeInfoTColor, &TCheckListBox::Color, &TCheckListBox::SetColor,
                  clWindow)
             .Obj<TSizeConstraints>(_D("Constraints"), &TCheckListBox::Constraints,
                                    &TCheckListBox::SetConstraints)
             .Bool(_D("Enabled"), &TCheckListBox::Enabled, &TCheckListBox::SetEnabled, true)
             .Bool(_D("Flat"), &TCheckListBox::Flat, &TCheckListBox::SetFlat, true)
             .Obj<TFont>(_D("Font"), &TCheckListBox::Font, &TCheckListBox::SetFont)
             .Stored(&TCheckListBox::IsFontStored)
             .Int(_D("ItemHeight"), &TCheckListBox::ItemHeight, &TCheckListBox::SetItemHeight, 16)
             .Int(_D("ItemIndex"), &TCheckListBox::ItemIndex, &TCheckListBox::SetItemIndex, -1)
             .Obj<TStrings>(_D("Items"), &TCheckListBox::Items, &TCheckListBox::SetItems)
             .Bool(_D("ParentFont"), &TCheckListBox::ParentFont, &TCheckListBox::SetParentFont,
                   true)
             .Int(_D("TabOrder"), &TCheckListBox::TabOrder, &TCheckListBox::SetTabOrder, -1)
             .Stored(&TCheckListBox::IsTabOrderStored)
             .Bool(_D("TabStop"), &TCheckListBox::TabStop, &TCheckListBox::SetTabStop, true)
             .Bool(_D("Visible"), &TCheckListBox::Visible, &TCheckListBox::SetVisible, true)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TCheckListBox::FOnClick)
             .Event(_D("OnClickCheck"), TypeInfoTNotifyEvent(), &TCheckListBox::FOnClickCheck),
         true);
    (void)Filled;
    return M;
}

TCheckListBox::TCheckListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}

void TCheckListBox::ItemsChanged() {
    TCustomListBox::ItemsChanged();
    // Growing appends unchecked entries and shrinking cuts the tail: with states for 2 items and a
    // count of 3, the first two stay and the third is cbUnchecked.
    FStates.resize(static_cast<size_t>(Items()->Count()), cbUnchecked);
}

TCheckBoxState TCheckListBox::State(int Index) const {
    // Tested while Index is still signed; cast to size_t, -1 would become a huge number.
    if (Index < 0 || Index >= Items()->Count())
        throw EListError(Format(_D("List index out of bounds (%d)"), {Index}));
    // An item without an entry yet counts as unchecked, which is also what resize would give it.
    return static_cast<size_t>(Index) < FStates.size() ? FStates[static_cast<size_t>(Index)]
                                                       : cbUnchecked;
}

void TCheckListBox::SetState(int Index, TCheckBoxState Value) {
    // Called only for its range check: it throws before anything is changed.
    State(Index);
    // The vector may still lag behind the items, and the index below must exist in it.
    FStates.resize(static_cast<size_t>(Items()->Count()), cbUnchecked);
    FStates[static_cast<size_t>(Index)] = Value;
}

void TCheckListBox::ClickCheck(int Index) {
    const TCheckBoxState S = State(Index);
    // With AllowGrayed the round is unchecked, checked, grayed, unchecked. Without it a checked
    // box goes straight to unchecked, and so does a grayed one that code has set.
    SetState(Index, S == cbUnchecked                 ? cbChecked
                    : S == cbChecked && FAllowGrayed ? cbGrayed
                                                     : cbUnchecked);
    // Raised after the new state is stored, so the handler reads the result of the click. It
    // receives the list box, not the index.
    if (FOnClickCheck) FOnClickCheck(this);
}

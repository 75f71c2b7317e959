/*
 * Holds the check box's single state and the ways it changes. Checked, State and the user's Toggle
 * all end in SetState, which ignores an unchanged value and otherwise stores it and clicks the
 * box, except while loading.
 */
#include "vcl/stdctrls/TCheckBox.h"

#include "vcl/classes/TClassBuilder.h"

// The names follow the enum's values, from cbUnchecked 0 to cbGrayed 2.
const TTypeInfo TypeInfoTCheckBoxState{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TCheckBoxState"),
    .EnumNames = {_D("cbUnchecked"), _D("cbChecked"), _D("cbGrayed")}};

TMetaClass& TCheckBox::StaticClass() {
    static TMetaClass M(_D("TCheckBox"), &TWinControl::StaticClass(), &CreateComponent<TCheckBox>);
    // Checked and State are two views of one field. A checked box read from a file may set both;
    // the second finds the state already there and does nothing. A greyed box reads as Checked
    // false, so only State tells it from an unchecked one.
    static const bool Filled =
        (TClassBuilder<TCheckBox>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TCheckBox::Align, &TCheckBox::SetAlign, alNone)
             .Bool(_D("AllowGrayed"), &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed, false)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TCheckBox::Anchors, &TCheckBox::SetAnchors)
             .Stored(&TCheckBox::IsAnchorsStored)
             .Str(_D("Caption"), &TCheckBox::Caption, &TCheckBox::SetCaption)
             .Bool(_D("Checked"), &TCheckBox::Checked, &TCheckBox::SetChecked, false)
             .Ord(_D("Color"), TypeInfoTColor, &TCheckBox::Color, &TCheckBox::SetColor, clBtnFace)
             .Stored(&TCheckBox::IsColorStored)
             .Obj<TSizeConstraints>(_D("Constraints"), &TCheckBox::Constraints,
                                    &TCheckBox::SetConstraints)
             .Bool(_D("Enabled"), &TCheckBox::Enabled, &TCheckBox::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TCheckBox::Font, &TCheckBox::SetFont)
             .Stored(&TCheckBox::IsFontStored)
             .Bool(_D("ParentColor"), &TCheckBox::ParentColor, &TCheckBox::SetParentColor, true)
             .Bool(_D("ParentFont"), &TCheckBox::ParentFont, &TCheckBox::SetParentFont, true)
             .Ord(_D("State"), TypeInfoTCheckBoxState, &TCheckBox::State, &TCheckBox::SetState,
                  cbUnchecked)
             .Int(_D("TabOrder"), &TCheckBox::TabOrder, &TCheckBox::SetTabOrder, -1)
             .Stored(&TCheckBox::IsTabOrderStored)
             .Bool(_D("TabStop"), &TCheckBox::TabStop, &TCheckBox::SetTabStop, true)
             .Bool(_D("Visible"), &TCheckBox::Visible, &TCheckBox::SetVisible, true)
             .Bool(_D("WordWrap"), &TCheckBox::WordWrap, &TCheckBox::SetWordWrap, false)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TCheckBox::FOnClick),
         true);
    (void)Filled;
    return M;
}

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
    FParentColor = true;
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetState(TCheckBoxState Value) {
    // Setting the same state again raises no click, which also stops a handler that repeats the
    // value from looping. SetChecked(false) on a greyed box is a real change and does click.
    if (Value == FState) return;
    // Stored before the click, so that the handler sees the new state.
    FState = Value;
    if (!ComponentState().Contains(csLoading)) Click();
}

void TCheckBox::Toggle() {
    switch (FState) {
    case cbUnchecked:
        SetState(cbChecked);
        break;
    case cbChecked:
        // With greying allowed the round is unchecked, checked, greyed, unchecked; without it the
        // greyed step is left out.
        SetState(FAllowGrayed ? cbGrayed : cbUnchecked);
        break;
    // Needed even when greying is not allowed, since code or a form file can still set the greyed
    // state.
    case cbGrayed:
        SetState(cbUnchecked);
        break;
    }
}

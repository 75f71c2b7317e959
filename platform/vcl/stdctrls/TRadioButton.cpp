/*
 * Keeps at most one radio button checked among those directly under one parent, and publishes the
 * properties for form files. Checking a button stores its state, makes it a tab stop, unchecks its
 * siblings and then clicks it.
 */
#include "vcl/stdctrls/TRadioButton.h"

#include "vcl/classes/TClassBuilder.h"

TMetaClass& TRadioButton::StaticClass() {
    static TMetaClass M(_D("TRadioButton"), &TWinControl::StaticClass(),
                        &CreateComponent<TRadioButton>);
    // Checked and TabStop both default to false, as in a new button, so form files need to hold
    // them only for a button that differs.
    static const bool Filled =
        (TClassBuilder<TRadioButton>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TRadioButton::Align, &TRadioButton::SetAlign,
                  alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TRadioButton::Anchors,
                  &TRadioButton::SetAnchors)
             .Stored(&TRadioButton::IsAnchorsStored)
             .Str(_D("Caption"), &TRadioButton::Caption, &TRadioButton::SetCaption)
             .Bool(_D("Checked"), &TRadioButton::Checked, &TRadioButton::SetChecked, false)
             .Ord(_D("Color"), TypeInfoTColor, &TRadioButton::Color, &TRadioButton::SetColor,
                  clBtnFace)
             .Stored(&TRadioButton::IsColorStored)
             .Obj<TSizeConstraints>(_D("Constraints"), &TRadioButton::Constraints,
                                    &TRadioButton::SetConstraints)
             .Bool(_D("Enabled"), &TRadioButton::Enabled, &TRadioButton::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TRadioButton::Font, &TRadioButton::SetFont)
             .Stored(&TRadioButton::IsFontStored)
             .Bool(_D("ParentColor"), &TRadioButton::ParentColor, &TRadioButton::SetParentColor,
                   true)
             .Bool(_D("ParentFont"), &TRadioButton::ParentFont, &TRadioButton::SetParentFont, true)
             .Int(_D("TabOrder"), &TRadioButton::TabOrder, &TRadioButton::SetTabOrder, -1)
             .Stored(&TRadioButton::IsTabOrderStored)
             .Bool(_D("TabStop"), &TRadioButton::TabStop, &TRadioButton::SetTabStop, false)
             .Bool(_D("Visible"), &TRadioButton::Visible, &TRadioButton::SetVisible, true)
             .Bool(_D("WordWrap"), &TRadioButton::WordWrap, &TRadioButton::SetWordWrap, false)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TRadioButton::FOnClick),
         true);
    (void)Filled;
    return M;
}

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner) {
    FParentColor = true;
    FTabStop = false;
    SetBounds(0, 0, 113, 17);
}

// With A checked, checking B sets B first, then calls A's SetChecked(false), which clears A's flag
// and tab stop and returns before the loop, so the calls go no deeper and A is not clicked.
void TRadioButton::SetChecked(bool Value) {
    if (Value == FChecked) return;
    FChecked = Value;
    SetTabStop(Value);
    // Unchecking ends here: no other button is checked in its place, so a group may have none
    // checked.
    if (!Value) return;
    // Only direct children of the same parent count, so buttons in two group boxes are
    // independent. Without a parent there is nothing to uncheck.
    if (TWinControl* P = Parent())
        for (int I = 0; I < P->ControlCount(); ++I)
            if (auto* Sibling = DynamicCast<TRadioButton>(P->Controls(I));
                Sibling && Sibling != this)
                Sibling->SetChecked(false);
    // Comes last, so an OnClick handler finds the siblings already unchecked. Loading a checked
    // button does not run it.
    if (!ComponentState().Contains(csLoading)) Click();
}

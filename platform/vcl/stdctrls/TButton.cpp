/*
 * Describes the push button's published properties for form files and gives a new button its size.
 * The class record is built on the first call of StaticClass, and the constructor runs after the
 * inherited one has set up the control.
 */
#include "vcl/stdctrls/TButton.h"

#include "vcl/classes/TClassBuilder.h"

TMetaClass& TButton::StaticClass() {
    // The record refers to the parent's, which is thereby built first, and to the function that
    // creates a button from its class.
    static TMetaClass M(_D("TButton"), &TWinControl::StaticClass(), &CreateComponent<TButton>);
    // Runs the chain once, through the static flag. The defaults named here should agree with the
    // values a new button starts with, such as mrNone for ModalResult.
    static const bool Filled =
        (TClassBuilder<TButton>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TButton::Align, &TButton::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TButton::Anchors, &TButton::SetAnchors)
             .Stored(&TButton::IsAnchorsStored)
             .Bool(_D("Cancel"), &TButton::Cancel, &TButton::SetCancel, false)
             .Str(_D("Caption"), &TButton::Caption, &TButton::SetCaption)
             .Obj<TSizeConstraints>(_D("Constraints"), &TButton::Constraints,
                                    &TButton::SetConstraints)
             .Bool(_D("Default"), &TButton::Default, &TButton::SetDefault, false)
             .Bool(_D("Enabled"), &TButton::Enabled, &TButton::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TButton::Font, &TButton::SetFont)
             .Stored(&TButton::IsFontStored)
             .Int(_D("ModalResult"), &TButton::ModalResult, &TButton::SetModalResult, mrNone)
             .Bool(_D("ParentFont"), &TButton::ParentFont, &TButton::SetParentFont, true)
             .Int(_D("TabOrder"), &TButton::TabOrder, &TButton::SetTabOrder, -1)
             .Stored(&TButton::IsTabOrderStored)
             .Bool(_D("TabStop"), &TButton::TabStop, &TButton::SetTabStop, true)
             .Bool(_D("Visible"), &TButton::Visible, &TButton::SetVisible, true)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TButton::FOnClick),
         true);
    (void)Filled;
    return M;
}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    // A starting size of 75 by 25; bounds set later replace it.
    SetBounds(0, 0, 75, 25);
}

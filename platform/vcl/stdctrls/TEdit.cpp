/*
 * Fits an edit box's height to its font while AutoSize is on. AdjustHeight does the work and is
 * called wherever its inputs may change: on creation, when AutoSize or the font changes, and once
 * loading is done.
 */
#include "vcl/stdctrls/TEdit.h"

#include "vcl/classes/TClassBuilder.h"

TMetaClass& TEdit::StaticClass() {
    static TMetaClass M(_D("TEdit"), &TWinControl::StaticClass(), &CreateComponent<TEdit>);
    // The chain runs once, on the first call, and Stored applies to the property before it.
    static const bool Filled =
        (TClassBuilder<TEdit>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TEdit::Align, &TEdit::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TEdit::Anchors, &TEdit::SetAnchors)
             .Stored(&TEdit::IsAnchorsStored)
             .Bool(_D("AutoSize"), &TEdit::AutoSize, &TEdit::SetAutoSize, true)
             .Ord(_D("Color"), TypeInfoTColor, &TEdit::Color, &TEdit::SetColor, clWindow)
             .Obj<TSizeConstraints>(_D("Constraints"), &TEdit::Constraints, &TEdit::SetConstraints)
             .Bool(_D("Enabled"), &TEdit::Enabled, &TEdit::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TEdit::Font, &TEdit::SetFont)
             .Stored(&TEdit::IsFontStored)
             .Bool(_D("ParentFont"), &TEdit::ParentFont, &TEdit::SetParentFont, true)
             .Int(_D("TabOrder"), &TEdit::TabOrder, &TEdit::SetTabOrder, -1)
             .Stored(&TEdit::IsTabOrderStored)
             .Bool(_D("TabStop"), &TEdit::TabStop, &TEdit::SetTabStop, true)
             .Str(_D("Text"), &TEdit::Text, &TEdit::SetText)
             .Bool(_D("Visible"), &TEdit::Visible, &TEdit::SetVisible, true)
             .Event(_D("OnChange"), TypeInfoTNotifyEvent(), &TEdit::FOnChange)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TEdit::FOnClick),
         true);
    (void)Filled;
    return M;
}

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
    FColor = clWindow;
    SetBounds(0, 0, 121, 25);
    // With AutoSize on, the 25 above gives way to the font's height, 13 + 8 = 21 for a text height
    // of 13.
    AdjustHeight();
}

void TEdit::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    FAutoSize = Value;
    // Turning AutoSize off keeps the height last fitted.
    AdjustHeight();
}

void TEdit::AdjustHeight() {
    // The text height and four pixels above and below it for the sunken border.
    if (!FAutoSize || ComponentState().Contains(csLoading)) return;
    // Only the height changes; position and width are passed back as they are.
    SetBounds(Left(), Top(), Width(), Font()->TextHeight() + 8);
}

void TEdit::Loaded() {
    TWinControl::Loaded();
    // Must follow the inherited call, which ends the loading state; until then AdjustHeight
    // returns at once.
    AdjustHeight();
}

void TEdit::FontChanged() {
    TWinControl::FontChanged();
    AdjustHeight();
}

void TEdit::TextChanged() {
    if (FOnChange) FOnChange(this);
}

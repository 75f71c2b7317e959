/*
 * Sizes a windowed caption to one line of text plus its border and publishes its properties for
 * form files. Changes of text, font, border style or AutoSize lead to AdjustBounds, which measures
 * the displayed text. It is skipped while properties are read, so Loaded calls it once they are in
 * place. The focus control is a reference that is cleared when that control is removed.
 */
#include "vcl/stdctrls/TStaticText.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/menus/StripHotkey.h"

TMetaClass& TStaticText::StaticClass() {
    static TMetaClass M(_D("TStaticText"), &TWinControl::StaticClass(),
                        &CreateComponent<TStaticText>);
    // Runs once, after M is built. The defaults must agree with the constructor and the field
    // initializers, since form files omit values equal to them: Transparent, for one, starts as
    // true here and in the class.
    static const bool Filled =
        (TClassBuilder<TStaticText>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TStaticText::Align, &TStaticText::SetAlign, alNone)
             .Ord(_D("Alignment"), TypeInfoTAlignment, &TStaticText::Alignment,
                  &TStaticText::SetAlignment, taLeftJustify)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TStaticText::Anchors, &TStaticText::SetAnchors)
             .Stored(&TStaticText::IsAnchorsStored)
             .Bool(_D("AutoSize"), &TStaticText::AutoSize, &TStaticText::SetAutoSize, true)
             .Ord(_D("BorderStyle"), TypeInfoTStaticBorderStyle, &TStaticText::BorderStyle,
                  &TStaticText::SetBorderStyle, sbsNone)
             .Str(_D("Caption"), &TStaticText::Caption, &TStaticText::SetCaption)
             .Ord(_D("Color"), TypeInfoTColor, &TStaticText::Color, &TStaticText::SetColor,
                  clBtnFace)
             .Stored(&TStaticText::IsColorStored)
             .Obj<TSizeConstraints>(_D("Constraints"), &TStaticText::Constraints,
                                    &TStaticText::SetConstraints)
             .Bool(_D("Enabled"), &TStaticText::Enabled, &TStaticText::SetEnabled, true)
             .Obj<TWinControl>(_D("FocusControl"), &TStaticText::FocusControl,
                               &TStaticText::SetFocusControl)
             .Obj<TFont>(_D("Font"), &TStaticText::Font, &TStaticText::SetFont)
             .Stored(&TStaticText::IsFontStored)
             .Bool(_D("ParentColor"), &TStaticText::ParentColor, &TStaticText::SetParentColor, true)
             .Bool(_D("ParentFont"), &TStaticText::ParentFont, &TStaticText::SetParentFont, true)
             .Bool(_D("ShowAccelChar"), &TStaticText::ShowAccelChar, &TStaticText::SetShowAccelChar,
                   true)
             .Int(_D("TabOrder"), &TStaticText::TabOrder, &TStaticText::SetTabOrder, -1)
             .Stored(&TStaticText::IsTabOrderStored)
             .Bool(_D("TabStop"), &TStaticText::TabStop, &TStaticText::SetTabStop, false)
             .Bool(_D("Transparent"), &TStaticText::Transparent, &TStaticText::SetTransparent, true)
             .Bool(_D("Visible"), &TStaticText::Visible, &TStaticText::SetVisible, true)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TStaticText::FOnClick),
         true);
    (void)Filled;
    return M;
}

// The bounds hold until the first automatic sizing, or for good if AutoSize is turned off before
// it.
TStaticText::TStaticText(TComponent* AOwner) : TWinControl(AOwner) {
    FParentColor = true;
    FTabStop = false;
    SetBounds(0, 0, 65, 17);
}

// Turning it on fits the text at once; turning it off keeps the current size.
void TStaticText::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    FAutoSize = Value;
    AdjustBounds();
}

// The border is part of the automatic size, so a new style needs new bounds.
void TStaticText::SetBorderStyle(TStaticBorderStyle Value) {
    if (Value == FBorderStyle) return;
    FBorderStyle = Value;
    AdjustBounds();
}

// No border takes 0 pixels, a single one 1, and any other style 2.
int TStaticText::BorderWidth() const {
    return FBorderStyle == sbsNone ? 0 : FBorderStyle == sbsSingle ? 1 : 2;
}

// Sizing measures this text and not the raw caption, so a hidden accelerator mark takes no room.
String TStaticText::DisplayText() const {
    return FShowAccelChar ? StripHotkey(Caption()) : Caption();
}

// Nothing is measured during reading, when caption, font and border may still change, or during
// destruction.
void TStaticText::AdjustBounds() {
    if (!FAutoSize || ComponentState().Contains(csReading) ||
        ComponentState().Contains(csDestroying))
        return;
    // One line of text and the border around it; an empty caption keeps a blank's room.
    String Text = DisplayText();
    if (Text.empty()) Text = _D(" ");
    // The border lies on both sides. Text of 40 by 13 gives 42 by 15 with a single border and 44
    // by 17 with a two-pixel one.
    const int B = 2 * BorderWidth();
    // Left and top stay as they are whatever the alignment, so the control grows to the right and
    // downward.
    SetBounds(Left(), Top(), Font()->TextWidth(Text) + B, Font()->TextHeight() + B);
}

// Makes up for the sizing skipped during reading.
void TStaticText::Loaded() {
    TWinControl::Loaded();
    AdjustBounds();
}

void TStaticText::SetFocusControl(TWinControl* Value) {
    ReferTo(FFocusControl, Value);
}

// The control is not owned here and may be destroyed first; clearing the pointer keeps
// FocusControl from returning a dead object.
void TStaticText::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

// Both the width and the height come from the font, so either may change with it.
void TStaticText::FontChanged() {
    TWinControl::FontChanged();
    AdjustBounds();
}

void TStaticText::TextChanged() {
    AdjustBounds();
}

/*
 * Publishes the group box's properties for form files and works out the area its children are laid
 * out in. That area is the client rectangle less the caption's line and the frame's edge, so it
 * depends on the font, and a font change lays the children out again.
 */
#include "vcl/stdctrls/TGroupBox.h"

#include "vcl/classes/TClassBuilder.h"

TMetaClass& TGroupBox::StaticClass() {
    static TMetaClass M(_D("TGroupBox"), &TWinControl::StaticClass(), &CreateComponent<TGroupBox>);
    // Filled once, on the first call, after M has been built on the parent's metaclass. A default
    // given here has to match what the constructor leaves, as TabStop's false does, because form
    // files omit a value equal to its default.
    static const bool Filled =
        (TClassBuilder<TGroupBox>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TGroupBox::Align, &TGroupBox::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TGroupBox::Anchors, &TGroupBox::SetAnchors)
             .Stored(&TGroupBox::IsAnchorsStored)
             .Str(_D("Caption"), &TGroupBox::Caption, &TGroupBox::SetCaption)
             .Ord(_D("Color"), TypeInfoTColor, &TGroupBox::Color, &TGroupBox::SetColor, clBtnFace)
             .Stored(&TGroupBox::IsColorStored)
             .Obj<TSizeConstraints>(_D("Constraints"), &TGroupBox::Constraints,
                                    &TGroupBox::SetConstraints)
             .Bool(_D("Enabled"), &TGroupBox::Enabled, &TGroupBox::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TGroupBox::Font, &TGroupBox::SetFont)
             .Stored(&TGroupBox::IsFontStored)
             .Obj<TPadding>(_D("Padding"), &TGroupBox::Padding, &TGroupBox::SetPadding)
             .Bool(_D("ParentColor"), &TGroupBox::ParentColor, &TGroupBox::SetParentColor, true)
             .Bool(_D("ParentFont"), &TGroupBox::ParentFont, &TGroupBox::SetParentFont, true)
             .Int(_D("TabOrder"), &TGroupBox::TabOrder, &TGroupBox::SetTabOrder, -1)
             .Stored(&TGroupBox::IsTabOrderStored)
             .Bool(_D("TabStop"), &TGroupBox::TabStop, &TGroupBox::SetTabStop, false)
             .Bool(_D("Visible"), &TGroupBox::Visible, &TGroupBox::SetVisible, true)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TGroupBox::FOnClick),
         true);
    (void)Filled;
    return M;
}

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
    FParentColor = true;
    // Lets other controls be placed inside this one.
    FControlStyle << csAcceptsControls;
    FTabStop = false;
    SetBounds(0, 0, 185, 105);
}

// With a text height of 13, a rectangle of 0, 0, 185, 105 becomes 2, 15, 183, 103.
void TGroupBox::AdjustClientRect(RECT& Rect) const {
    // The caption's line, then the two-pixel etched edge on every side.
    Rect.top += Font()->TextHeight();
    Rect.left += 2;
    Rect.top += 2;
    Rect.right -= 2;
    Rect.bottom -= 2;
}

// The top inset is one text height, so children aligned under the old font would sit too high or
// too low without the realignment.
void TGroupBox::FontChanged() {
    TWinControl::FontChanged();
    Realign();
}

/*
 * Gives a panel its published properties and its frame. Border width, bevel width and the two
 * bevel styles together make one inset, which AdjustClientRect takes off each side of the client
 * area. Their setters therefore call Realign after a change, so that aligned children move to the
 * new area.
 */
#include "vcl/extctrls/TPanel.h"

#include "vcl/classes/TClassBuilder.h"

const TTypeInfo TypeInfoTBevelCut{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TBevelCut"),
    .EnumNames = {_D("bvNone"), _D("bvLowered"), _D("bvRaised"), _D("bvSpace")}};

TMetaClass& TPanel::StaticClass() {
    static TMetaClass M(_D("TPanel"), &TWinControl::StaticClass(), &CreateComponent<TPanel>);
    // Filled once, on the first call. A Stored call applies to the property named just before it.
    // The defaults for the bevels, widths, Alignment and AutoSize repeat the initial values of the
    // fields, so change both together.
    static const bool Filled =
        (TClassBuilder<TPanel>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TPanel::Align, &TPanel::SetAlign, alNone)
             .Ord(_D("Alignment"), TypeInfoTAlignment, &TPanel::Alignment, &TPanel::SetAlignment,
                  taCenter)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TPanel::Anchors, &TPanel::SetAnchors)
             .Stored(&TPanel::IsAnchorsStored)
             .Bool(_D("AutoSize"), &TPanel::AutoSize, &TPanel::SetAutoSize, false)
             .Ord(_D("BevelInner"), TypeInfoTBevelCut, &TPanel::BevelInner, &TPanel::SetBevelInner,
                  bvNone)
             .Ord(_D("BevelOuter"), TypeInfoTBevelCut, &TPanel::BevelOuter, &TPanel::SetBevelOuter,
                  bvRaised)
             .Int(_D("BevelWidth"), &TPanel::BevelWidth, &TPanel::SetBevelWidth, 1)
             .Int(_D("BorderWidth"), &TPanel::BorderWidth, &TPanel::SetBorderWidth, 0)
             .Str(_D("Caption"), &TPanel::Caption, &TPanel::SetCaption)
             .Ord(_D("Color"), TypeInfoTColor, &TPanel::Color, &TPanel::SetColor, clBtnFace)
             .Stored(&TPanel::IsColorStored)
             .Obj<TSizeConstraints>(_D("Constraints"), &TPanel::Constraints,
                                    &TPanel::SetConstraints)
             .Bool(_D("Enabled"), &TPanel::Enabled, &TPanel::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TPanel::Font, &TPanel::SetFont)
             .Stored(&TPanel::IsFontStored)
             .Obj<TPadding>(_D("Padding"), &TPanel::Padding, &TPanel::SetPadding)
             .Bool(_D("ParentColor"), &TPanel::ParentColor, &TPanel::SetParentColor, false)
             .Bool(_D("ParentFont"), &TPanel::ParentFont, &TPanel::SetParentFont, true)
             .Int(_D("TabOrder"), &TPanel::TabOrder, &TPanel::SetTabOrder, -1)
             .Stored(&TPanel::IsTabOrderStored)
             .Bool(_D("TabStop"), &TPanel::TabStop, &TPanel::SetTabStop, false)
             .Bool(_D("Visible"), &TPanel::Visible, &TPanel::SetVisible, true)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TPanel::FOnClick),
         true);
    (void)Filled;
    return M;
}

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
    FControlStyle << csAcceptsControls;
    // Agrees with the default that StaticClass gives for TabStop.
    FTabStop = false;
    SetBounds(0, 0, 185, 41);
}

// Bevels are at least a pixel wide; the border may be none. Both narrow the room
// the children are aligned in.
void TPanel::SetBevelWidth(int Value) {
    // A width below 1 is ignored, not raised to 1, and an unchanged one costs no realignment.
    if (Value < 1 || Value == FBevelWidth) return;
    FBevelWidth = Value;
    Realign();
}

void TPanel::SetBorderWidth(int Value) {
    if (Value < 0 || Value == FBorderWidth) return;
    FBorderWidth = Value;
    Realign();
}

// Only a change to or from bvNone alters the inset, though going from bvLowered to bvRaised
// realigns as well.
void TPanel::SetBevelInner(TBevelCut Value) {
    if (Value == FBevelInner) return;
    FBevelInner = Value;
    Realign();
}

void TPanel::SetBevelOuter(TBevelCut Value) {
    if (Value == FBevelOuter) return;
    FBevelOuter = Value;
    Realign();
}

void TPanel::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    FAutoSize = Value;
    // The flag is set before this call because AutoSizesToChildren answers from it. Turning
    // AutoSize off leaves the panel at the size it has.
    if (Value) AdjustSize();
}

// A bevel counts unless it is bvNone, so bvSpace takes room too. A new panel has an inset of 1,
// which leaves 183 by 39 of a client area of 185 by 41; with both bevels on, a bevel width of 2
// and a border of 3 it is 3 + 2 + 2 = 7.
void TPanel::AdjustClientRect(RECT& Rect) const {
    int Inset = FBorderWidth;
    if (FBevelOuter != bvNone) Inset += FBevelWidth;
    if (FBevelInner != bvNone) Inset += FBevelWidth;
    Rect.left += Inset;
    Rect.top += Inset;
    Rect.right -= Inset;
    Rect.bottom -= Inset;
}

/*
 * Publishes the panel's properties for form files and sets the state a new panel starts in. The
 * property table is filled on the first call of StaticClass, and the metaclass carries a creator
 * function, so a panel can be made from its class alone. The two width setters guard their ranges
 * by ignoring bad values.
 */
#include "vcl/controls/TPanel.h"

#include "vcl/core/TClassBuilder.h"

const TTypeInfo TypeInfoTBevelCut{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TBevelCut"),
    .EnumNames = {_D("bvNone"), _D("bvLowered"), _D("bvRaised"), _D("bvSpace")}};

TMetaClass& TPanel::StaticClass() {
    static TMetaClass M(_D("TPanel"), &TWinControl::StaticClass(), &CreateComponent<TPanel>);
    // The static's initializer runs the builder chain once, for its effect; the comma expression
    // only supplies the value true. Each Stored call qualifies the property named just before it.
    static const bool Filled =
        (TClassBuilder<TPanel>(M)
             .Ord(_D("Alignment"), TypeInfoTAlignment, &TPanel::Alignment, &TPanel::SetAlignment,
                  taCenter)
             .Ord(_D("BevelInner"), TypeInfoTBevelCut, &TPanel::BevelInner, &TPanel::SetBevelInner,
                  bvNone)
             .Ord(_D("BevelOuter"), TypeInfoTBevelCut, &TPanel::BevelOuter, &TPanel::SetBevelOuter,
                  bvRaised)
             .Int(_D("BevelWidth"), &TPanel::BevelWidth, &TPanel::SetBevelWidth, 1)
             .Int(_D("BorderWidth"), &TPanel::BorderWidth, &TPanel::SetBorderWidth, 0)
             .Str(_D("Caption"), &TPanel::Caption, &TPanel::SetCaption)
             .Ord(_D("Color"), TypeInfoTColor, &TPanel::Color, &TPanel::SetColor, clBtnFace)
             .Bool(_D("Enabled"), &TPanel::Enabled, &TPanel::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TPanel::Font, &TPanel::SetFont)
             .Stored(&TPanel::IsFontStored)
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
    // Agrees with the default published for TabStop; the two must change together, or a panel
    // whose file omits the property would start with another value.
    FTabStop = false;
    SetBounds(0, 0, 185, 41);
}

// Bevels are at least a pixel wide; the border may be none.
void TPanel::SetBevelWidth(int Value) {
    // A smaller value is dropped, not raised to 1: a panel with width 2 given 0 keeps 2.
    if (Value >= 1) FBevelWidth = Value;
}

void TPanel::SetBorderWidth(int Value) {
    if (Value >= 0) FBorderWidth = Value;
}

/*
 * Publishes the properties of a windowless button and keeps its group rule. Each button holds its
 * own FDown and FGroupIndex; a group has no object of its own and is found by walking the parent's
 * controls. A click passes through Click, which lets SetDown change the state and then hands over
 * to the inherited Click.
 */
#include "vcl/buttons/TSpeedButton.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/controls/TWinControl.h"

TMetaClass& TSpeedButton::StaticClass() {
    // The ancestor's StaticClass runs as an argument, so its class object is complete before this
    // one is built.
    static TMetaClass M(_D("TSpeedButton"), &TGraphicControl::StaticClass(),
                        &CreateComponent<TSpeedButton>);
    // The static initializer runs the chain once, at the first call; the comma operator drops its
    // result for true. Down set before GroupIndex would be lost, since SetDown turns true into
    // false while the group is 0, so GroupIndex is listed first. The closing values repeat the
    // header's initializers (Margin -1, NumGlyphs 1, Spacing 4) and change together with them.
    static const bool Filled =
        (TClassBuilder<TSpeedButton>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TSpeedButton::Align, &TSpeedButton::SetAlign,
                  alNone)
             .Bool(_D("AllowAllUp"), &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp, false)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TSpeedButton::Anchors,
                  &TSpeedButton::SetAnchors)
             .Stored(&TSpeedButton::IsAnchorsStored)
             .Int(_D("GroupIndex"), &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex, 0)
             .Bool(_D("Down"), &TSpeedButton::Down, &TSpeedButton::SetDown, false)
             .Str(_D("Caption"), &TSpeedButton::Caption, &TSpeedButton::SetCaption)
             .Obj<TSizeConstraints>(_D("Constraints"), &TSpeedButton::Constraints,
                                    &TSpeedButton::SetConstraints)
             .Bool(_D("Enabled"), &TSpeedButton::Enabled, &TSpeedButton::SetEnabled, true)
             .Bool(_D("Flat"), &TSpeedButton::Flat, &TSpeedButton::SetFlat, false)
             .Obj<TFont>(_D("Font"), &TSpeedButton::Font, &TSpeedButton::SetFont)
             .Stored(&TSpeedButton::IsFontStored)
             .Obj<TBitmap>(_D("Glyph"), &TSpeedButton::Glyph, &TSpeedButton::SetGlyph)
             .Ord(_D("Layout"), TypeInfoTButtonLayout, &TSpeedButton::Layout,
                  &TSpeedButton::SetLayout, blGlyphLeft)
             .Int(_D("Margin"), &TSpeedButton::Margin, &TSpeedButton::SetMargin, -1)
             .Int(_D("NumGlyphs"), &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs, 1)
             .Bool(_D("ParentFont"), &TSpeedButton::ParentFont, &TSpeedButton::SetParentFont, true)
             .Int(_D("Spacing"), &TSpeedButton::Spacing, &TSpeedButton::SetSpacing, 4)
             .Bool(_D("Transparent"), &TSpeedButton::Transparent, &TSpeedButton::SetTransparent,
                   true)
             .Bool(_D("Visible"), &TSpeedButton::Visible, &TSpeedButton::SetVisible, true)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TSpeedButton::FOnClick),
         true);
    (void)Filled;
    return M;
}

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
    // Made before any property can be set, since SetGlyph assigns into this bitmap and does not
    // replace it.
    FGlyph = std::make_unique<TBitmap>();
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetDown(bool Value) {
    // Group 0 means no group, and a button outside a group cannot stay down.
    if (FGroupIndex == 0) Value = false;
    if (Value == FDown) return;
    FDown = Value;
    // Coming up leaves the others as they are, and without a parent there are no siblings to
    // search.
    if (!Value || !Parent()) return;
    // The others are changed through FDown, so none of them starts a walk of its own. With A and B
    // in group 1 and A down, B.SetDown(true) sets B first and then clears A; a button of group 2
    // under the same parent keeps its state.
    for (int I = 0; I < Parent()->ControlCount(); ++I)
        if (auto* B = DynamicCast<TSpeedButton>(Parent()->Controls(I)))
            if (B != this && B->FGroupIndex == FGroupIndex) B->FDown = false;
}

void TSpeedButton::Click() {
    // A down button whose group does not allow all up matches neither branch: its state stays, yet
    // the click still goes on below.
    if (FGroupIndex != 0) {
        if (!FDown)
            SetDown(true);
        else if (FAllowAllUp)
            SetDown(false);
    }
    // Runs last, so that whatever the click sets off finds Down already changed.
    TGraphicControl::Click();
}

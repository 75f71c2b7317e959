/*
 * Sizes a label to its caption and publishes its properties for form files. Changes of text, font,
 * alignment, wrapping or accelerator display all lead to AdjustBounds, which measures the
 * displayed text and sets the bounds. It does nothing while properties are being read, so Loaded
 * calls it again to settle the size. The focus control is only referred to, and the reference is
 * dropped when that control is removed.
 */
#include "vcl/stdctrls/TLabel.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/controls/TWinControl.h"
#include "vcl/graphics/WrapText.h"
#include "vcl/menus/StripHotkey.h"

#include <algorithm>

// The names stand in the order of the enum's values, so tlTop is 0 and tlBottom is 2; a new value
// must go in the same place in both.
const TTypeInfo TypeInfoTTextLayout{.Kind = TTypeKind::tkEnumeration,
                                    .Name = _D("TTextLayout"),
                                    .EnumNames = {_D("tlTop"), _D("tlCenter"), _D("tlBottom")}};

TMetaClass& TLabel::StaticClass() {
    static TMetaClass M(_D("TLabel"), &TGraphicControl::StaticClass(), &CreateComponent<TLabel>);
    static const bool Filled =
        (TClassBuilder<TLabel>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TLabel::Align, &TLabel::SetAlign, alNone)
             .Ord(_D("Alignment"), TypeInfoTAlignment, &TLabel::Alignment, &TLabel::SetAlignment,
                  taLeftJustify)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TLabel::Anchors, &TLabel::SetAnchors)
             .Stored(&TLabel::IsAnchorsStored)
             .Bool(_D("AutoSize"), &TLabel::AutoSize, &TLabel::SetAutoSize, true)
             .Str(_D("Caption"), &TLabel::Caption, &TLabel::SetCaption)
             .Ord(_D("Color"), TypeInfoTColor, &TLabel::Color, &TLabel::SetColor, clBtnFace)
             .Stored(&TLabel::IsColorStored)
             .Obj<TSizeConstraints>(_D("Constraints"), &TLabel::Constraints,
                                    &TLabel::SetConstraints)
             .Bool(_D("Enabled"), &TLabel::Enabled, &TLabel::SetEnabled, true)
             .Obj<TWinControl>(_D("FocusControl"), &TLabel::FocusControl, &TLabel::SetFocusControl)
             .Obj<TFont>(_D("Font"), &TLabel::Font, &TLabel::SetFont)
             .Stored(&TLabel::IsFontStored)
             .Bool(_D("ParentColor"), &TLabel::ParentColor, &TLabel::SetParentColor, true)
             .Bool(_D("ParentFont"), &TLabel::ParentFont, &TLabel::SetParentFont, true)
             .Bool(_D("ShowAccelChar"), &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar, true)
             .Bool(_D("Transparent"), &TLabel::Transparent, &TLabel::SetTransparent, false)
             .Ord(_D("Layout"), TypeInfoTTextLayout, &TLabel::Layout, &TLabel::SetLayout, tlTop)
             .Bool(_D("Visible"), &TLabel::Visible, &TLabel::SetVisible, true)
             .Bool(_D("WordWrap"), &TLabel::WordWrap, &TLabel::SetWordWrap, false)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TLabel::FOnClick),
         true);
    (void)Filled;
    return M;
}

// These bounds are only a start: with AutoSize on, the first change of text or font replaces them.
TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    FParentColor = true;
    SetBounds(0, 0, 65, 17);
}

// Turning it off leaves the label at its last size, since AdjustBounds then returns at once.
void TLabel::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    FAutoSize = Value;
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment Value) {
    if (Value == FAlignment) return;
    FAlignment = Value;
    AdjustBounds();
}

// The mark counts in the width only when shown as text: "&File" is measured as "File" with this on
// and with its '&' when off.
void TLabel::SetShowAccelChar(bool Value) {
    if (Value == FShowAccelChar) return;
    FShowAccelChar = Value;
    AdjustBounds();
}

String TLabel::DisplayText() const {
    return FShowAccelChar ? StripHotkey(Caption()) : Caption();
}

// Skipped while reading, when font, caption and width may be only partly set, and while
// destroying.
void TLabel::AdjustBounds() {
    if (!FAutoSize || ComponentState().Contains(csReading) ||
        ComponentState().Contains(csDestroying))
        return;
    // An empty caption still keeps the label one blank high and wide.
    String Text = DisplayText();
    if (Text.empty()) Text = _D(" ");
    // A wrapping label keeps its width and takes the height of its lines.
    const std::vector<String> Broken = WrapText(Text, *Font(), Width(), FWordWrap);
    int W = 0;
    for (const String& Line : Broken)
        W = std::max(W, Font()->TextWidth(Line));
    // The lines were broken to fit this width; shrinking to the longest one would make the next
    // wrap narrower still.
    if (FWordWrap) W = Width();
    const int64_t Lines = static_cast<int64_t>(Broken.size());
    // The product and the edge below are computed in 64 bits and clamped, so that large values do
    // not overflow int.
    const int H = ClampToInt(int64_t{Lines} * Font()->TextHeight());
    // A right-justified label grows to the left, keeping its right edge.
    const int X = FAlignment == taRightJustify ? ClampToInt(int64_t{Left()} + Width() - W) : Left();
    // A right-justified label at 100, 65 wide, whose text needs 40, moves to 100 + 65 - 40 = 125
    // and still ends at 165.
    SetBounds(X, Top(), W, H);
}

void TLabel::SetWordWrap(bool Value) {
    if (Value == FWordWrap) return;
    FWordWrap = Value;
    AdjustBounds();
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TLabel::SetFocusControl(TWinControl* Value) {
    ReferTo(FFocusControl, Value);
}

// The label does not own the control, so without this the pointer would outlive it.
void TLabel::Notification(TComponent* AComponent, TOperation Operation) {
    TGraphicControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TLabel::FontChanged() {
    TGraphicControl::FontChanged();
    AdjustBounds();
}

void TLabel::TextChanged() {
    AdjustBounds();
}

/*
 * Keeps a combo box's list, selected index, text and height in step. Every change of bounds goes
 * through SetBounds, which takes the height from the font unless the style is csSimple, so style
 * and font changes just set the current bounds again. The index is held unchecked while loading
 * and applied in Loaded; later changes to the items reach ItemsChanged through the list's
 * callback.
 */
#include "vcl/stdctrls/TComboBox.h"

#include "vcl/classes/TClassBuilder.h"

const TTypeInfo TypeInfoTComboBoxStyle{.Kind = TTypeKind::tkEnumeration,
                                       .Name = _D("TComboBoxStyle"),
                                       .EnumNames = {_D("csDropDown"), _D("csSimple"),
                                                     _D("csDropDownList"), _D("csOwnerDrawFixed"),
                                                     _D("csOwnerDrawVariable")}};

TMetaClass& TComboBox::StaticClass() {
    static TMetaClass M(_D("TComboBox"), &TWinControl::StaticClass(), &CreateComponent<TComboBox>);
    // Items come last, as the host publishes them.
    static const bool Filled =
        (TClassBuilder<TComboBox>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TComboBox::Align, &TComboBox::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TComboBox::Anchors, &TComboBox::SetAnchors)
             .Stored(&TComboBox::IsAnchorsStored)
             .Obj<TSizeConstraints>(_D("Constraints"), &TComboBox::Constraints,
                                    &TComboBox::SetConstraints)
             .Ord(_D("Style"), TypeInfoTComboBoxStyle, &TComboBox::Style, &TComboBox::SetStyle,
                  csDropDown)
             .Ord(_D("Color"), TypeInfoTColor, &TComboBox::Color, &TComboBox::SetColor, clWindow)
             .Bool(_D("Enabled"), &TComboBox::Enabled, &TComboBox::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TComboBox::Font, &TComboBox::SetFont)
             .Stored(&TComboBox::IsFontStored)
             .Int(_D("ItemIndex"), &TComboBox::ItemIndex, &TComboBox::SetItemIndex, -1)
             .Bool(_D("ParentFont"), &TComboBox::ParentFont, &TComboBox::SetParentFont, true)
             .Int(_D("TabOrder"), &TComboBox::TabOrder, &TComboBox::SetTabOrder, -1)
             .Stored(&TComboBox::IsTabOrderStored)
             .Bool(_D("TabStop"), &TComboBox::TabStop, &TComboBox::SetTabStop, true)
             .Str(_D("Text"), &TComboBox::Text, &TComboBox::SetText)
             .Bool(_D("Visible"), &TComboBox::Visible, &TComboBox::SetVisible, true)
             .Event(_D("OnChange"), TypeInfoTNotifyEvent(), &TComboBox::FOnChange)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TComboBox::FOnClick)
             .Obj<TStrings>(_D("Items"), &TComboBox::Items, &TComboBox::SetItems),
         true);
    (void)Filled;
    return M;
}

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TStrings>()) {
    FColor = clWindow;
    FControlStyle << csFixedHeight;
    // The 21 is only nominal: the style starts as csDropDown, so SetBounds puts the font's height
    // in its place, 13 + 8 = 21 for a text height of 13.
    SetBounds(0, 0, 145, 21);
    // The callback holds this, which is sound because the box owns the list.
    FItems->SetOnChange([this] { ItemsChanged(); });
}

void TComboBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The system sizes the edit part from the font: the text height and room for the border.
    if (FStyle != csSimple) AHeight = Font()->TextHeight() + 8;
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TComboBox::SetStyle(TComboBoxStyle Value) {
    if (Value == FStyle) return;
    // The style must change before SetBounds, which reads it. Leaving csSimple at height 150
    // shrinks the box to the font's height; entering it keeps the present height.
    FStyle = Value;
    // The casts to void give both branches one type.
    Value == csSimple ? (void)(FControlStyle >> csFixedHeight)
                      : (void)(FControlStyle << csFixedHeight);
    SetBounds(Left(), Top(), Width(), Height());
}

void TComboBox::SetItemIndex(int Value) {
    if (ComponentState().Contains(csLoading)) {
        FItemIndex = Value;
        return;
    }
    // With three items, 0 to 2 select and 3 or -2 become -1. The index is set before the text, so
    // code run by the text change finds the new selection.
    FItemIndex = Value >= 0 && Value < FItems->Count() ? Value : -1;
    SetText(FItemIndex >= 0 ? FItems->Strings(FItemIndex) : String());
}

void TComboBox::Loaded() {
    TWinControl::Loaded();
    // An index of -1 is skipped, as applying it would clear the Text read from the file.
    if (FItemIndex != -1) SetItemIndex(FItemIndex);
}

void TComboBox::ItemsChanged() {
    // During loading an index of 2 would be lost as soon as the first item arrived. Afterwards
    // only an index past the end is dropped, and the text stays as it is.
    if (!ComponentState().Contains(csLoading) && FItemIndex >= FItems->Count()) FItemIndex = -1;
}

void TComboBox::FontChanged() {
    TWinControl::FontChanged();
    // The height passed is replaced by one from the new font, except in csSimple.
    SetBounds(Left(), Top(), Width(), Height());
}

void TComboBox::TextChanged() {
    if (FOnChange) FOnChange(this);
}

#include "vcl/stdctrls/TCustomListBox.h"

TMetaClass& TCustomListBox::StaticClass() {
    static TMetaClass M(_D("TCustomListBox"), &TWinControl::StaticClass(), nullptr);
    return M;
}

// A list box shows items, not a caption, so a new one does not take its name as one.
TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TStrings>()) {
    FControlStyle >> csSetCaption;
    FColor = clWindow;
    SetBounds(0, 0, 121, 97);
    FItems->SetOnChange([this] { ItemsChanged(); });
}

void TCustomListBox::SetItemIndex(int Value) {
    if (!ComponentState().Contains(csLoading) && (Value < 0 || Value >= FItems->Count()))
        Value = -1;
    FItemIndex = Value;
}

void TCustomListBox::SetItemHeight(int Value) {
    if (Value > 0) FItemHeight = Value;
}

void TCustomListBox::Loaded() {
    TWinControl::Loaded();
    SetItemIndex(FItemIndex);
}

void TCustomListBox::ItemsChanged() {
    if (!ComponentState().Contains(csLoading) && FItemIndex >= FItems->Count()) FItemIndex = -1;
}

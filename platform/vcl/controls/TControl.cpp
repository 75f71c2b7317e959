#include "vcl/controls/TControl.h"

#include "rtl/Exception.h"
#include "vcl/controls/TWinControl.h"
#include "vcl/core/TClassBuilder.h"

TMetaClass& TControl::StaticClass() {
    static TMetaClass M(_D("TControl"), &TComponent::StaticClass(), nullptr);
    static const bool Filled = (TClassBuilder<TControl>(M)
                                    .Int(_D("Left"), &TControl::Left, &TControl::SetLeft)
                                    .Int(_D("Top"), &TControl::Top, &TControl::SetTop)
                                    .Int(_D("Width"), &TControl::Width, &TControl::SetWidth)
                                    .Int(_D("Height"), &TControl::Height, &TControl::SetHeight),
                                true);
    (void)Filled;
    return M;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
    FFont->SetOnChange([this] { FontChanged(); });
}

TControl::~TControl() {
    FFont->SetOnChange(nullptr);
    SetParent(nullptr);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
}

void TControl::SetParent(TWinControl* AParent) {
    if (FParent == AParent) return;
    // A control inside itself would be freed with itself, over and over.
    if (AParent == this) throw EInvalidOperation(_D("A control cannot have itself as its parent"));
    for (const TControl* P = AParent; P; P = P->FParent)
        if (P == this)
            throw EInvalidOperation(
                _D("A control cannot have one of its own children as its parent"));
    if (FParent) FParent->RemoveControl(this);
    if (AParent) AParent->InsertControl(this);
    if (FParent && FParentFont) ParentFontChanged();
}

void TControl::SetVisible(bool Value) {
    FVisible = Value;
}

void TControl::SetText(const String& Value) {
    if (Value == FText) return;
    FText = Value;
    TextChanged();
}

void TControl::SetName(const String& NewName) {
    // A control still showing its name as its text keeps showing its name, except
    // while a form file sets both.
    bool ChangeText =
        FControlStyle.Contains(csSetCaption) && !ComponentState().Contains(csLoading) &&
        Name() == FText &&
        !(Owner() && Owner()->Is<TControl>() && Owner()->ComponentState().Contains(csLoading));
    TComponent::SetName(NewName);
    if (ChangeText) SetText(NewName);
}

void TControl::SetParentFont(bool Value) {
    if (FParentFont == Value) return;
    FParentFont = Value;
    if (Value && FParent) ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!FParentFont || !FParent) return;
    FTakingParentFont = true;
    FFont->Assign(FParent->Font());
    FTakingParentFont = false;
}

void TControl::FontChanged() {
    // A font set on the control itself cuts it loose from its parent's.
    if (!FTakingParentFont) FParentFont = false;
}

void TControl::Click() {
    if (FOnClick) FOnClick(this);
}

TComponent* TControl::GetParentComponent() const {
    return FParent;
}

void TControl::SetParentComponent(TComponent* Value) {
    if (auto* P = DynamicCast<TWinControl>(Value)) SetParent(P);
}

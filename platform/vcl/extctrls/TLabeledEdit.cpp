/*
 * Keeps a separate label control beside an edit. The edit makes the label in its constructor,
 * hands it its own parent and visibility, and works out its place in PlaceLabel, which runs again
 * after a change of bounds, parent, position or spacing and after loading. The label can go before
 * the edit does, so FEditLabel may be null and its users test it.
 */
#include "vcl/extctrls/TLabeledEdit.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/controls/TWinControl.h"

// The names stand in the order of the enum's values; keep the two lists in step.
const TTypeInfo TypeInfoTLabelPosition{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TLabelPosition"),
    .EnumNames = {_D("lpAbove"), _D("lpBelow"), _D("lpLeft"), _D("lpRight")}};

TMetaClass& TLabeledEdit::StaticClass() {
    static TMetaClass M(_D("TLabeledEdit"), &TEdit::StaticClass(), &CreateComponent<TLabeledEdit>);
    static const bool Filled =
        (TClassBuilder<TLabeledEdit>(M)
             .Obj<TBoundLabel>(_D("EditLabel"), &TLabeledEdit::EditLabel,
                               &TLabeledEdit::SetEditLabel)
             .Ord(_D("LabelPosition"), TypeInfoTLabelPosition, &TLabeledEdit::LabelPosition,
                  &TLabeledEdit::SetLabelPosition, lpAbove)
             .Int(_D("LabelSpacing"), &TLabeledEdit::LabelSpacing, &TLabeledEdit::SetLabelSpacing,
                  3),
         true);
    (void)Filled;
    return M;
}

TLabeledEdit::TLabeledEdit(TComponent* AOwner) : TEdit(AOwner) {
    // Made once the edit is whole: the label's first sizes already ask for its place.
    FEditLabel = new TBoundLabel(this);
}

void TLabeledEdit::Notification(TComponent* AComponent, TOperation Operation) {
    TEdit::Notification(AComponent, Operation);
    // The label goes first when the parent frees its controls before the edit.
    if (AComponent == FEditLabel && Operation == opRemove) FEditLabel = nullptr;
}

void TLabeledEdit::SetLabelPosition(TLabelPosition Value) {
    FLabelPosition = Value;
    PlaceLabel();
}

void TLabeledEdit::SetLabelSpacing(int Value) {
    FLabelSpacing = Value;
    PlaceLabel();
}

void TLabeledEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The base call comes first because PlaceLabel reads the new bounds back through Left, Top,
    // Width and Height.
    TEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
    PlaceLabel();
}

void TLabeledEdit::SetParent(TWinControl* AParent) {
    TEdit::SetParent(AParent);
    // The label's parent goes first when the edit leaves, so that it is never the
    // child of a parent that is going away without it.
    if (FEditLabel && !ComponentState().Contains(csDestroying)) {
        FEditLabel->SetParent(AParent);
        PlaceLabel();
    }
}

void TLabeledEdit::SetVisible(bool Value) {
    TEdit::SetVisible(Value);
    if (FEditLabel) FEditLabel->SetVisible(Value);
}

void TLabeledEdit::Loaded() {
    TEdit::Loaded();
    PlaceLabel();
}

// Works in the parent's coordinates, which edit and label share. For an edit at Top 40 and 21
// high, with a label 13 high and a spacing of 3, lpAbove gives Y = 24, lpBelow gives 64, and the
// two side positions centre the label at 40 + 8 / 2 = 44.
void TLabeledEdit::PlaceLabel() {
    if (!FEditLabel) return;
    const int W = FEditLabel->Width(), H = FEditLabel->Height();
    int X = Left(), Y = Top();
    switch (FLabelPosition) {
    case lpAbove:
        Y = Top() - H - FLabelSpacing;
        break;
    case lpBelow:
        Y = Top() + Height() + FLabelSpacing;
        break;
    case lpLeft:
        X = Left() - W - FLabelSpacing;
        Y = Top() + (Height() - H) / 2;
        break;
    case lpRight:
        X = Left() + Width() + FLabelSpacing;
        Y = Top() + (Height() - H) / 2;
        break;
    }
    // Only the position is changed here, and a label already in place is not given its bounds
    // again.
    if (X != FEditLabel->Left() || Y != FEditLabel->Top()) FEditLabel->SetBounds(X, Y, W, H);
}

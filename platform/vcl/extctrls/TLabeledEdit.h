// An edit with a label of its own (EditLabel) beside it, above it by default: the
// label lives in the edit's parent and keeps its place by the edit, LabelSpacing
// pixels off, wherever the edit moves.
#pragma once

#include "vcl/extctrls/TBoundLabel.h"
#include "vcl/stdctrls/TEdit.h"

enum TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };
extern const TTypeInfo TypeInfoTLabelPosition;

class TLabeledEdit : public TEdit {
    VCL_DECLARE_CLASS(TLabeledEdit, TEdit)
public:
    explicit TLabeledEdit(TComponent* AOwner);

    TBoundLabel* EditLabel() const { return FEditLabel; }
    // The label is a part of the edit: nothing else can take its place.
    void SetEditLabel(TBoundLabel*) {}
    TLabelPosition LabelPosition() const { return FLabelPosition; }
    void SetLabelPosition(TLabelPosition Value);
    int LabelSpacing() const { return FLabelSpacing; }
    void SetLabelSpacing(int Value);

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetParent(TWinControl* AParent) override;
    void SetVisible(bool Value) override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Puts the label at its place by the edit.
    void PlaceLabel();

private:
    TBoundLabel* FEditLabel = nullptr; // owned as a component
    TLabelPosition FLabelPosition = lpAbove;
    int FLabelSpacing = 3;
};

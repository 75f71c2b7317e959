// A captioned frame of radio buttons, one per item, laid out in Columns; ItemIndex is the checked
// one.
#pragma once

#include "vcl/classes/TStrings.h"
#include "vcl/controls/TWinControl.h"

#include <memory>

class TRadioGroup : public TWinControl {
    VCL_DECLARE_CLASS(TRadioGroup, TWinControl)
public:
    explicit TRadioGroup(TComponent* AOwner);

    int Columns() const { return FColumns; }
    void SetColumns(int Value);
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value) { FWordWrap = Value; }
    void Loaded() override;
    // The rectangle of item Index's button and caption within the group.
    RECT ItemRect(int Index) const;

protected:
    void AdjustClientRect(RECT& Rect) const override;

private:
    void ItemsChanged();
    int FColumns = 1;
    int FItemIndex = -1;
    std::unique_ptr<TStrings> FItems;
    bool FWordWrap = false;
};

// A list box whose items each have a check box; a click on the box turns it over and raises
// OnClickCheck.
#pragma once

#include "vcl/stdctrls/TCheckBox.h"
#include "vcl/stdctrls/TCustomListBox.h"

#include <vector>

class TCheckListBox : public TCustomListBox {
    VCL_DECLARE_CLASS(TCheckListBox, TCustomListBox)
public:
    explicit TCheckListBox(TComponent* AOwner);

    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value) { FFlat = Value; }
    // The state of item Index's box; EListError outside the items.
    TCheckBoxState State(int Index) const;
    void SetState(int Index, TCheckBoxState Value);
    bool Checked(int Index) const { return State(Index) == cbChecked; }
    void SetChecked(int Index, bool Value) { SetState(Index, Value ? cbChecked : cbUnchecked); }
    // What a click on item Index's box does: the next state (greyed only when
    // allowed), then OnClickCheck.
    void ClickCheck(int Index);

protected:
    // Each item keeps its state while items are added or removed after it.
    void ItemsChanged() override;

private:
    bool FAllowGrayed = false;
    bool FFlat = true;
    TNotifyEvent FOnClickCheck;
    std::vector<TCheckBoxState> FStates;
};

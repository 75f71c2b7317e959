// What every list box shares: its items, the selected one and the item height.
// The kinds of list box choose what they publish, so a file list does not
// store its items.
#pragma once

#include "vcl/classes/TStrings.h"
#include "vcl/controls/TWinControl.h"

#include <memory>

class TCustomListBox : public TWinControl {
    VCL_DECLARE_CLASS(TCustomListBox, TWinControl)
public:
    explicit TCustomListBox(TComponent* AOwner);

    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    // -1 when nothing is selected; an index outside the items selects nothing.
    // While a form file is read the index waits for the items that follow it.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value);

    void Loaded() override;

protected:
    // The items have changed; the selection stays only where an item still is.
    virtual void ItemsChanged();

private:
    std::unique_ptr<TStrings> FItems;
    int FItemIndex = -1;
    int FItemHeight = 16;
};

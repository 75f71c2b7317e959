// An edit box with a drop-down list. Its height is the system's, from its font:
// whatever height it is given, it keeps the text height and room for the border,
// except in the csSimple style, whose list is always shown.
#pragma once

#include "vcl/classes/TStrings.h"
#include "vcl/controls/TWinControl.h"

#include <memory>

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
extern const TTypeInfo TypeInfoTComboBoxStyle;

class TComboBox : public TWinControl {
    VCL_DECLARE_CLASS(TComboBox, TWinControl)
public:
    explicit TComboBox(TComponent* AOwner);

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle Value);
    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    // Selecting an item shows it as the text; an index outside the items selects
    // nothing and clears the text. While a form file is read the index waits for
    // the items that follow it.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Loaded() override;

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = Value; }

protected:
    void FontChanged() override;
    void TextChanged() override;

private:
    void ItemsChanged();

    TComboBoxStyle FStyle = csDropDown;
    std::unique_ptr<TStrings> FItems;
    int FItemIndex = -1;
    TNotifyEvent FOnChange;
};

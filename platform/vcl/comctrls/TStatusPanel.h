// One panel of a status bar: its text, alignment, bevel and width.
#pragma once

#include "vcl/classes/TCollection.h"
#include "vcl/controls/ControlTypes.h"
#include "vcl/controls/TAlignment.h"

// Keeps a panel's settings and passes changes on: the setters go through Set, which stores a
// differing value and then calls Changed.
class TStatusPanel : public TCollectionItem {
    VCL_DECLARE_CLASS(TStatusPanel, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { Set(FAlignment, Value); }
    TStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TStatusPanelBevel Value) { Set(FBevel, Value); }
    TStatusPanelStyle Style() const { return FStyle; }
    void SetStyle(TStatusPanelStyle Value) { Set(FStyle, Value); }
    const String& Text() const { return FText; }
    void SetText(const String& Value) { Set(FText, Value); }
    int Width() const { return FWidth; }
    // Clamped before the comparison: -5 becomes 0, and on a panel already 0 wide that counts as no
    // change.
    void SetWidth(int Value) { Set(FWidth, Value < 0 ? 0 : Value); }

private:
    // The field is written before Changed, so whoever is told reads the new value.
    template <class T> void Set(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    TAlignment FAlignment = taLeftJustify;
    TStatusPanelBevel FBevel = pbLowered;
    TStatusPanelStyle FStyle = psText;
    String FText;
    int FWidth = 50;
};

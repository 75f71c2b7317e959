// One column of a list view in report style: its caption, alignment and width.
#pragma once

#include "vcl/classes/TCollection.h"
#include "vcl/controls/TAlignment.h"

class TListColumn : public TCollectionItem {
    VCL_DECLARE_CLASS(TListColumn, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { Set(FAlignment, Value); }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { Set(FAutoSize, Value); }
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { Set(FCaption, Value); }
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int Value);
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int Value);
    // Kept between MinWidth and MaxWidth where they are set (0 sets none).
    // Negative widths ask for the text's width (-1) or the header's (-2).
    int Width() const { return FWidth; }
    void SetWidth(int Value);

private:
    template <class T> void Set(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = false;
    String FCaption;
    int FMaxWidth = 0;
    int FMinWidth = 0;
    int FWidth = 50;
};

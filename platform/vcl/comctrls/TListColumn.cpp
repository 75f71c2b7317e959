/*
 * Describes list view columns to the form streaming system and keeps a column's width within its
 * limits. TListColumns supplies the factory that makes each item a TListColumn. Both limit setters
 * end in SetWidth, so the clamping lives in one place. Values go through Set, which calls Changed
 * only when a field really changes.
 */
#include "vcl/comctrls/TListColumn.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/comctrls/TListColumns.h"

#include <algorithm>

TMetaClass& TListColumn::StaticClass() {
    static TMetaClass M(_D("TListColumn"), &TCollectionItem::StaticClass(), nullptr);
    static const bool Filled =
        (TClassBuilder<TListColumn>(M)
             .Ord(_D("Alignment"), TypeInfoTAlignment, &TListColumn::Alignment,
                  &TListColumn::SetAlignment, taLeftJustify)
             .Bool(_D("AutoSize"), &TListColumn::AutoSize, &TListColumn::SetAutoSize, false)
             .Str(_D("Caption"), &TListColumn::Caption, &TListColumn::SetCaption)
             .Int(_D("MaxWidth"), &TListColumn::MaxWidth, &TListColumn::SetMaxWidth, 0)
             .Int(_D("MinWidth"), &TListColumn::MinWidth, &TListColumn::SetMinWidth, 0)
             .Int(_D("Width"), &TListColumn::Width, &TListColumn::SetWidth, 50),
         true);
    (void)Filled;
    return M;
}

TMetaClass& TListColumns::StaticClass() {
    static TMetaClass M(_D("TListColumns"), &TCollection::StaticClass(), nullptr);
    return M;
}

TListColumns::TListColumns()
    : TCollection([](TCollection* C) { return std::make_unique<TListColumn>(C); }) {}

void TListColumn::SetMaxWidth(int Value) {
    Set(FMaxWidth, std::max(Value, 0));
    // Refits the current width to the new limit. A width cut down here stays so: raising MaxWidth
    // later does not bring the old one back.
    SetWidth(FWidth);
}

void TListColumn::SetMinWidth(int Value) {
    Set(FMinWidth, std::max(Value, 0));
    SetWidth(FWidth);
}

void TListColumn::SetWidth(int Value) {
    // Negative widths are the host's "as wide as the text" (-1) and "as the header" (-2).
    if (Value >= 0 && FMinWidth > 0) Value = std::max(Value, FMinWidth);
    // MaxWidth is applied last and so wins over a larger MinWidth: with MinWidth 80 and MaxWidth
    // 60, a Value of 70 becomes 80, then 60.
    if (Value >= 0 && FMaxWidth > 0) Value = std::min(Value, FMaxWidth);
    Set(FWidth, Value);
}

/*
 * Keeps a minimum and a maximum for width and height, and fits a given size between them. The
 * setters hold one invariant: where a maximum is set, the minimum does not exceed it. Apply relies
 * on that, and changes are reported through FOnChange after the fields are settled.
 */
#include "vcl/controls/TSizeConstraints.h"

#include "vcl/classes/TClassBuilder.h"

#include <algorithm>

TMetaClass& TSizeConstraints::StaticClass() {
    static TMetaClass M(_D("TSizeConstraints"), &TPersistent::StaticClass(), nullptr);
    static const bool Filled =
        (TClassBuilder<TSizeConstraints>(M)
             .Int(_D("MaxHeight"), &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight, 0)
             .Int(_D("MaxWidth"), &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth, 0)
             .Int(_D("MinHeight"), &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight, 0)
             .Int(_D("MinWidth"), &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth, 0),
         true);
    (void)Filled;
    return M;
}

// Negative limits mean nothing; they are taken as none.
void TSizeConstraints::SetMinWidth(int Value) {
    Value = std::max(Value, 0);
    if (Value == FMinWidth) return;
    FMinWidth = Value;
    // With a maximum of 100, a new minimum of 150 raises the maximum to 150. A maximum of 0 is no
    // limit and stays 0.
    if (FMaxWidth > 0 && FMinWidth > FMaxWidth) FMaxWidth = FMinWidth;
    Changed();
}

void TSizeConstraints::SetMinHeight(int Value) {
    Value = std::max(Value, 0);
    if (Value == FMinHeight) return;
    FMinHeight = Value;
    if (FMaxHeight > 0 && FMinHeight > FMaxHeight) FMaxHeight = FMinHeight;
    Changed();
}

void TSizeConstraints::SetMaxWidth(int Value) {
    Value = std::max(Value, 0);
    if (Value == FMaxWidth) return;
    FMaxWidth = Value;
    // The newest limit wins: with a minimum of 100, a maximum of 80 lowers the minimum to 80.
    // Setting 0 lifts the maximum and leaves the minimum alone.
    if (FMaxWidth > 0 && FMinWidth > FMaxWidth) FMinWidth = FMaxWidth;
    Changed();
}

void TSizeConstraints::SetMaxHeight(int Value) {
    Value = std::max(Value, 0);
    if (Value == FMaxHeight) return;
    FMaxHeight = Value;
    if (FMaxHeight > 0 && FMinHeight > FMaxHeight) FMinHeight = FMaxHeight;
    Changed();
}

void TSizeConstraints::Apply(int& Width, int& Height) const {
    // One branch is enough, as a width raised to the minimum cannot pass the maximum. With limits
    // 50 and 200, 30 becomes 50 and 250 becomes 200.
    if (FMinWidth > 0 && Width < FMinWidth)
        Width = FMinWidth;
    else if (FMaxWidth > 0 && Width > FMaxWidth)
        Width = FMaxWidth;
    if (FMinHeight > 0 && Height < FMinHeight)
        Height = FMinHeight;
    else if (FMaxHeight > 0 && Height > FMaxHeight)
        Height = FMaxHeight;
}

void TSizeConstraints::Changed() {
    if (FOnChange) FOnChange();
}

void TSizeConstraints::Assign(const TPersistent* Source) {
    const auto* S = DynamicCast<TSizeConstraints>(Source);
    if (!S) return TPersistent::Assign(Source);
    // Copied straight to the fields, as the source already keeps the invariant; the handler runs
    // once, even when nothing differs.
    FMinWidth = S->FMinWidth;
    FMinHeight = S->FMinHeight;
    FMaxWidth = S->FMaxWidth;
    FMaxHeight = S->FMaxHeight;
    Changed();
}

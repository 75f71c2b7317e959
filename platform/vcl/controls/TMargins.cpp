/*
 * Holds four side distances and publishes them by name for form files. A write of one side or of
 * all four takes the same path: clamp, compare with what is held, store, then call FOnChange if
 * something differs. Padding shares this code and differs by starting from 0 instead of 3, which
 * also moves the point at which a side counts as stored.
 */
#include "vcl/controls/TMargins.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/controls/TPadding.h"
#include "vcl/graphics/Graphics.h"

TMetaClass& TMargins::StaticClass() {
    static TMetaClass M(_D("TMargins"), &TPersistent::StaticClass(), nullptr);
    // Margins and padding differ in their default, so each side is stored when it
    // differs from the instance's own.
    static const bool Filled = (TClassBuilder<TMargins>(M)
                                    .Int(_D("Left"), &TMargins::Left, &TMargins::SetLeft)
                                    .Stored(&TMargins::IsLeftStored)
                                    .Int(_D("Top"), &TMargins::Top, &TMargins::SetTop)
                                    .Stored(&TMargins::IsTopStored)
                                    .Int(_D("Right"), &TMargins::Right, &TMargins::SetRight)
                                    .Stored(&TMargins::IsRightStored)
                                    .Int(_D("Bottom"), &TMargins::Bottom, &TMargins::SetBottom)
                                    .Stored(&TMargins::IsBottomStored),
                                true);
    (void)Filled;
    return M;
}

TMetaClass& TPadding::StaticClass() {
    static TMetaClass M(_D("TPadding"), &TMargins::StaticClass(), nullptr);
    return M;
}

TMargins::TMargins(int Default)
    : FLeft(Default), FTop(Default), FRight(Default), FBottom(Default), FDefault(Default) {}

void TMargins::Set(int& Field, int Value) {
    // Clamped before the comparison, so an out-of-range value that clamps to the one already held
    // raises no change.
    Value = ClampToExtent(Value);
    if (Field == Value) return;
    Field = Value;
    if (FOnChange) FOnChange();
}

void TMargins::SetBounds(int ALeft, int ATop, int ARight, int ABottom) {
    ALeft = ClampToExtent(ALeft);
    ATop = ClampToExtent(ATop);
    ARight = ClampToExtent(ARight);
    ABottom = ClampToExtent(ABottom);
    // One test for all sides, and one call after all are stored: the handler runs once and sees no
    // half-changed set.
    if (FLeft == ALeft && FTop == ATop && FRight == ARight && FBottom == ABottom) return;
    FLeft = ALeft;
    FTop = ATop;
    FRight = ARight;
    FBottom = ABottom;
    if (FOnChange) FOnChange();
}

// FDefault and the handler stay the target's own: padding that takes margins of 3 then stores all
// four sides, as its default is 0.
void TMargins::Assign(const TPersistent* Source) {
    const auto* S = DynamicCast<TMargins>(Source);
    if (!S) return TPersistent::Assign(Source);
    SetBounds(S->FLeft, S->FTop, S->FRight, S->FBottom);
}

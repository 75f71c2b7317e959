/*
 * Holds a scroll bar's range, position and page size, and publishes them for form files. The
 * setters for minimum, maximum and position all go through SetParams, which checks the range,
 * limits the position and reports a move. Changing the kind turns the bar by swapping its sides.
 */
#include "vcl/stdctrls/TScrollBar.h"

#include "rtl/Exception.h"
#include "vcl/classes/TClassBuilder.h"

namespace {
// The system's scroll bar thickness at 96 pixels per inch.
constexpr int ScrollBarThickness = 17;
} // namespace

// Names follow the enum's order, with sbHorizontal as 0 and sbVertical as 1.
const TTypeInfo TypeInfoTScrollBarKind{.Kind = TTypeKind::tkEnumeration,
                                       .Name = _D("TScrollBarKind"),
                                       .EnumNames = {_D("sbHorizontal"), _D("sbVertical")}};

TMetaClass& TScrollBar::StaticClass() {
    static TMetaClass M(_D("TScrollBar"), &TWinControl::StaticClass(),
                        &CreateComponent<TScrollBar>);
    // PageSize has no default, so form files always hold it.
    static const bool Filled =
        (TClassBuilder<TScrollBar>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TScrollBar::Align, &TScrollBar::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TScrollBar::Anchors, &TScrollBar::SetAnchors)
             .Stored(&TScrollBar::IsAnchorsStored)
             .Obj<TSizeConstraints>(_D("Constraints"), &TScrollBar::Constraints,
                                    &TScrollBar::SetConstraints)
             .Bool(_D("Enabled"), &TScrollBar::Enabled, &TScrollBar::SetEnabled, true)
             .Ord(_D("Kind"), TypeInfoTScrollBarKind, &TScrollBar::Kind, &TScrollBar::SetKind,
                  sbHorizontal)
             .Int(_D("LargeChange"), &TScrollBar::LargeChange, &TScrollBar::SetLargeChange, 1)
             .Int(_D("Max"), &TScrollBar::Max, &TScrollBar::SetMax, 100)
             .Int(_D("Min"), &TScrollBar::Min, &TScrollBar::SetMin, 0)
             .Int(_D("PageSize"), &TScrollBar::PageSize, &TScrollBar::SetPageSize)
             .Int(_D("Position"), &TScrollBar::Position, &TScrollBar::SetPosition, 0)
             .Int(_D("SmallChange"), &TScrollBar::SmallChange, &TScrollBar::SetSmallChange, 1)
             .Int(_D("TabOrder"), &TScrollBar::TabOrder, &TScrollBar::SetTabOrder, -1)
             .Stored(&TScrollBar::IsTabOrderStored)
             .Bool(_D("TabStop"), &TScrollBar::TabStop, &TScrollBar::SetTabStop, true)
             .Bool(_D("Visible"), &TScrollBar::Visible, &TScrollBar::SetVisible, true)
             .Event(_D("OnChange"), TypeInfoTNotifyEvent(), &TScrollBar::FOnChange),
         true);
    (void)Filled;
    return M;
}

// A scroll bar has no text, so a new one does not take its name as a caption.
TScrollBar::TScrollBar(TComponent* AOwner) : TWinControl(AOwner) {
    FControlStyle >> csSetCaption;
    SetBounds(0, 0, 121, ScrollBarThickness);
}

void TScrollBar::SetKind(TScrollBarKind Value) {
    if (Value == FKind) return;
    FKind = Value;
    // A new bar of 121 by 17 becomes 17 by 121. While loading, the form file gives the final width
    // and height, and a swap would undo them.
    if (!ComponentState().Contains(csLoading)) SetBounds(Left(), Top(), Height(), Width());
}

// Shifting 0..100 to 200..300 one bound at a time needs Max first: a Min of 200 against a Max of
// 100 throws. Passing both here avoids the matter.
void TScrollBar::SetParams(int APosition, int AMin, int AMax) {
    // Checked before anything is stored, so a rejected call leaves the bar as it was. Equal bounds
    // are accepted if they are not below the page size.
    if (AMax < AMin || AMax < FPageSize)
        throw EInvalidOperation(_D("Scrollbar property out of range"));
    // A position out of range is limited, not rejected: 150 in 0..100 becomes 100.
    APosition = APosition < AMin ? AMin : APosition > AMax ? AMax : APosition;
    const bool Moved = APosition != FPosition;
    FMin = AMin;
    FMax = AMax;
    FPosition = APosition;
    // Narrowing the range can also move the position: with it at 80, a new maximum of 50 puts it
    // at 50 and fires OnChange. The handler runs after all three values are stored.
    if (Moved && FOnChange) FOnChange(this);
}

// With a maximum of 100, a page of 100 is accepted and 101 throws, leaving the old size.
void TScrollBar::SetPageSize(int Value) {
    if (Value < 0 || Value > FMax) throw EInvalidOperation(_D("Scrollbar property out of range"));
    FPageSize = Value;
}

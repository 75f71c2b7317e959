#include "vcl/extctrls/TBoundLabel.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/controls/TWinControl.h"
#include "vcl/extctrls/TLabeledEdit.h"

TMetaClass& TBoundLabel::StaticClass() {
    static TMetaClass M(_D("TBoundLabel"), &TLabel::StaticClass(), nullptr);
    // The edit places the label: its place is not the label's to keep.
    static const bool Filled =
        (TClassBuilder<TBoundLabel>(M)
             .Int(_D("Left"), &TBoundLabel::Left, &TBoundLabel::SetLeft)
             .NotStored()
             .Int(_D("Top"), &TBoundLabel::Top, &TBoundLabel::SetTop)
             .NotStored()
             .Obj<TWinControl>(_D("FocusControl"), &TBoundLabel::FocusControl,
                               &TBoundLabel::SetFocusControl)
             .NotStored(),
         true);
    (void)Filled;
    return M;
}

TBoundLabel::TBoundLabel(TComponent* AOwner) : TLabel(AOwner) {
    SetName(_D("SubLabel"));
    SetSubComponent(true);
    // The edit's name until a caption of its own is given, as the host starts it.
    SetCaption(AOwner ? AOwner->Name() : String());
}

void TBoundLabel::BoundsChanged() {
    TLabel::BoundsChanged();
    if (auto* Edit = DynamicCast<TLabeledEdit>(Owner())) Edit->PlaceLabel();
}

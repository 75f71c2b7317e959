// The label of a labeled edit: a part of the edit (its owner), shown in the edit's
// parent at the place the edit gives it. Form files hold its values among the
// edit's (EditLabel.Caption); it has no place of its own to keep.
#pragma once

#include "vcl/stdctrls/TLabel.h"

class TBoundLabel : public TLabel {
    VCL_DECLARE_CLASS(TBoundLabel, TLabel)
public:
    explicit TBoundLabel(TComponent* AOwner);

protected:
    // A caption that changes the label's size moves it to keep its place by the edit.
    void BoundsChanged() override;
};

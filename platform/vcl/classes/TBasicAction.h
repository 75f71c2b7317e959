// What a control or menu item can be linked to: something to execute, raised as
// OnExecute.
#pragma once

#include "vcl/classes/TComponent.h"
#include "vcl/typinfo/TypInfo.h"

class TBasicAction : public TComponent {
    VCL_DECLARE_CLASS(TBasicAction, TComponent)
public:
    explicit TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}
    // Runs OnExecute; false when there is no handler.
    virtual bool Execute();
    const TNotifyEvent& OnExecute() const { return FOnExecute; }
    void SetOnExecute(TNotifyEvent Value) { FOnExecute = Value; }

protected:
    TNotifyEvent FOnExecute;
};

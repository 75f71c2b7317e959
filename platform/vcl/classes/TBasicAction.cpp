/*
 * Executing an action calls its assigned handler with the action itself as Sender.
 */
#include "vcl/classes/TBasicAction.h"

TMetaClass& TBasicAction::StaticClass() {
    static TMetaClass M(_D("TBasicAction"), &TComponent::StaticClass(), nullptr);
    return M;
}

bool TBasicAction::Execute() {
    if (!FOnExecute) return false;
    FOnExecute(this);
    return true;
}

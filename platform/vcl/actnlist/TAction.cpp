/*
 * Describes the action's published properties, runs it, and ties it to its action list. The tie
 * has two ends, FActionList here and FActions in the list, and SetActionList changes both
 * together.
 */
#include "vcl/actnlist/TAction.h"

#include "vcl/actnlist/TActionList.h"
#include "vcl/classes/TClassBuilder.h"

#include <algorithm>

TMetaClass& TAction::StaticClass() {
    static TMetaClass M(_D("TAction"), &TBasicAction::StaticClass(), &CreateComponent<TAction>);
    // A static initializer runs once, so the properties are added on the first call only; the
    // comma expression just supplies the value true. The defaults given here match the field
    // initializers in the header and should change with them.
    static const bool Filled =
        (TClassBuilder<TAction>(M)
             .Str(_D("Category"), &TAction::Category, &TAction::SetCategory)
             .Bool(_D("AutoCheck"), &TAction::AutoCheck, &TAction::SetAutoCheck, false)
             .Str(_D("Caption"), &TAction::Caption, &TAction::SetCaption)
             .Bool(_D("Checked"), &TAction::Checked, &TAction::SetChecked, false)
             .Bool(_D("Enabled"), &TAction::Enabled, &TAction::SetEnabled, true)
             .Int(_D("GroupIndex"), &TAction::GroupIndex, &TAction::SetGroupIndex, 0)
             .Str(_D("Hint"), &TAction::Hint, &TAction::SetHint)
             .Int(_D("ImageIndex"), &TAction::ImageIndex, &TAction::SetImageIndex, -1)
             .Str(_D("ImageName"), &TAction::ImageName, &TAction::SetImageName)
             .Int(_D("ShortCut"), &TAction::ShortCut, &TAction::SetShortCut, 0)
             .Bool(_D("Visible"), &TAction::Visible, &TAction::SetVisible, true)
             .Event(_D("OnExecute"), TypeInfoTNotifyEvent(), &TAction::FOnExecute)
             .Event(_D("OnUpdate"), TypeInfoTNotifyEvent(), &TAction::FOnUpdate),
         true);
    (void)Filled;
    return M;
}

TAction::~TAction() {
    // Leaves the list first, so that FActions does not keep the address of a destroyed action.
    SetActionList(nullptr);
}

bool TAction::Execute() {
    if (!FEnabled) return false;
    // The check turns over before the base class runs, so code called from there sees the new
    // state.
    if (FAutoCheck) FChecked = !FChecked;
    return TBasicAction::Execute();
}

void TAction::SetActionList(TActionList* Value) {
    if (Value == FActionList) return;
    if (FActionList) std::erase(FActionList->FActions, this);
    FActionList = Value;
    if (Value) Value->FActions.push_back(this);
}

TComponent* TAction::GetParentComponent() const {
    return FActionList;
}

void TAction::SetParentComponent(TComponent* Value) {
    // A parent that is not an action list leaves the present link as it is.
    if (auto* L = DynamicCast<TActionList>(Value)) SetActionList(L);
}

/*
 * Keeps the addresses of its actions and a reference to the image list they draw on.
 * TAction::SetActionList fills and empties FActions; this class reads it and, at its end, cuts the
 * links from the actions back to itself.
 */
#include "vcl/actnlist/TActionList.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/actnlist/TAction.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/imglist/TImageList.h"

TMetaClass& TActionList::StaticClass() {
    static TMetaClass M(_D("TActionList"), &TComponent::StaticClass(),
                        &CreateComponent<TActionList>);
    static const bool Filled = (TClassBuilder<TActionList>(M).Obj<TImageList>(
                                    _D("Images"), &TActionList::Images, &TActionList::SetImages),
                                true);
    (void)Filled;
    return M;
}

TActionList::~TActionList() {
    // The field is cleared directly because SetActionList would erase from FActions while this
    // loop walks it. The actions are not freed here, and their own destructors then find no list
    // to leave.
    for (TAction* A : FActions)
        A->FActionList = nullptr;
}

TAction* TActionList::Actions(int Index) const {
    if (Index < 0 || Index >= ActionCount())
        throw EListError(Format(_D("List index out of bounds (%d)"), {Index}));
    return FActions[static_cast<size_t>(Index)];
}

void TActionList::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
    // Its actions, and whatever else was read inside it, in the order they were made.
    if (!Root) return;
    for (int I = 0; I < Root->ComponentCount(); ++I)
        if (Root->Components(I)->GetParentComponent() == this) Proc(Root->Components(I));
}

void TActionList::SetImages(TImageList* Value) {
    ReferTo(FImages, Value);
}

void TActionList::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Without this, FImages would still point to the image list after its removal.
    if (Operation == opRemove && AComponent == FImages) FImages = nullptr;
}

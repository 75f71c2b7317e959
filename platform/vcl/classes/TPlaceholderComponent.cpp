/*
 * Hands out the children a form file put inside a placeholder, and forgets a child or file parent
 * once its removal is notified.
 */
#include "vcl/classes/TPlaceholderComponent.h"

#include <algorithm>

TMetaClass& TPlaceholderComponent::StaticClass() {
    static TMetaClass M(_D("TPlaceholderComponent"), &TComponent::StaticClass(), nullptr);
    return M;
}

TPlaceholderComponent::TPlaceholderComponent(TComponent* AOwner, std::shared_ptr<TMetaClass> AClass)
    : TComponent(AOwner), FClass(std::move(AClass)) {}

void TPlaceholderComponent::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent*) {
    // Proc must not free a child, since Notification would erase from the vector being walked.
    for (TComponent* C : FFileChildren)
        Proc(C);
}

void TPlaceholderComponent::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove) {
        // The list holds plain pointers, so one left behind would dangle in GetChildren.
        std::erase(FFileChildren, AComponent);
        if (FFileParent == AComponent) FFileParent = nullptr;
    }
}

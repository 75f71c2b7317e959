#include "vcl/controls/TPlaceholderWinControl.h"

#include <algorithm>

TMetaClass& TPlaceholderWinControl::StaticClass() {
    static TMetaClass M(_D("TPlaceholderWinControl"), &TWinControl::StaticClass(), nullptr);
    return M;
}

TPlaceholderWinControl::TPlaceholderWinControl(TComponent* AOwner,
                                               std::shared_ptr<TMetaClass> AClass)
    : TWinControl(AOwner), FClass(std::move(AClass)) {
    FControlStyle >> csSetCaption << csAcceptsControls;
}

void TPlaceholderWinControl::GetChildren(const std::function<void(TComponent*)>& Proc,
                                         TComponent* Root) {
    TWinControl::GetChildren(Proc, Root);
    for (TComponent* C : FFileChildren)
        Proc(C);
}

void TPlaceholderWinControl::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove) std::erase(FFileChildren, AComponent);
}

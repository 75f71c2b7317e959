/*
 * Stands in for a windowed control of an unknown class while reporting the class object it was
 * given. Child controls stay in the lists of TWinControl, and other entries are kept in
 * FFileChildren; GetChildren walks both, and Notification keeps the second free of dead pointers.
 */
#include "vcl/controls/TPlaceholderWinControl.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/controls/ControlTypes.h"

#include "vcl/controls/TPlaceholderControl.h"

#include <algorithm>

TMetaClass& TPlaceholderWinControl::StaticClass() {
    static TMetaClass M(_D("TPlaceholderWinControl"), &TWinControl::StaticClass(), nullptr);
    // The place the file gives the control it stands for: alignment and anchors too.
    static const bool Filled =
        (TClassBuilder<TPlaceholderWinControl>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TPlaceholderWinControl::Align,
                  &TPlaceholderWinControl::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TPlaceholderWinControl::Anchors,
                  &TPlaceholderWinControl::SetAnchors),
         true);
    (void)Filled;
    return M;
}

// AClass must not be null, since ClassType dereferences it; the shared pointer keeps the class
// alive as long as the control.
TPlaceholderWinControl::TPlaceholderWinControl(TComponent* AOwner,
                                               std::shared_ptr<TMetaClass> AClass)
    : TWinControl(AOwner), FClass(std::move(AClass)) {
    FControlStyle >> csSetCaption << csAcceptsControls;
    SetBounds(0, 0, TPlaceholderControl::DefaultWidth, TPlaceholderControl::DefaultHeight);
}

void TPlaceholderWinControl::GetChildren(const std::function<void(TComponent*)>& Proc,
                                         TComponent* Root) {
    // Controls come first and only if Root owns them; the other entries follow in the order added,
    // whoever owns them.
    TWinControl::GetChildren(Proc, Root);
    for (TComponent* C : FFileChildren)
        Proc(C);
}

void TPlaceholderWinControl::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    // AddFileChild asked for this notice. Without the erase, GetChildren would pass on a pointer
    // to a freed component.
    if (Operation == opRemove) std::erase(FFileChildren, AComponent);
}

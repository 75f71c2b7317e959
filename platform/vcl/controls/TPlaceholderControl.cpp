#include "vcl/controls/TPlaceholderControl.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/controls/ControlTypes.h"

TMetaClass& TPlaceholderControl::StaticClass() {
    static TMetaClass M(_D("TPlaceholderControl"), &TGraphicControl::StaticClass(), nullptr);
    // The place the file gives the control it stands for: alignment and anchors too.
    static const bool Filled =
        (TClassBuilder<TPlaceholderControl>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TPlaceholderControl::Align,
                  &TPlaceholderControl::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TPlaceholderControl::Anchors,
                  &TPlaceholderControl::SetAnchors),
         true);
    (void)Filled;
    return M;
}

TPlaceholderControl::TPlaceholderControl(TComponent* AOwner, std::shared_ptr<TMetaClass> AClass)
    : TGraphicControl(AOwner), FClass(std::move(AClass)) {
    // Whatever the text is, the file's Caption (if any) is kept, never made up.
    FControlStyle >> csSetCaption;
    SetBounds(0, 0, DefaultWidth, DefaultHeight);
}

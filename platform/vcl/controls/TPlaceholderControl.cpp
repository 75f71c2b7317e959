#include "vcl/controls/TPlaceholderControl.h"

TMetaClass& TPlaceholderControl::StaticClass() {
    static TMetaClass M(_D("TPlaceholderControl"), &TGraphicControl::StaticClass(), nullptr);
    return M;
}

TPlaceholderControl::TPlaceholderControl(TComponent* AOwner, std::shared_ptr<TMetaClass> AClass)
    : TGraphicControl(AOwner), FClass(std::move(AClass)) {
    // Whatever the text is, the file's Caption (if any) is kept, never made up.
    FControlStyle >> csSetCaption;
}

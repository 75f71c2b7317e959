#include "vcl/forms/TRuntimeFrame.h"

TMetaClass& TRuntimeFrame::StaticClass() {
    static TMetaClass M(_D("TRuntimeFrame"), &TFrame::StaticClass(), nullptr);
    return M;
}

TRuntimeFrame::TRuntimeFrame(TComponent* AOwner, std::shared_ptr<TMetaClass> AClass)
    : TFrame(AOwner), FClass(std::move(AClass)), FFields(FClass->Fields().size(), nullptr) {}

TRuntimeFrame::~TRuntimeFrame() {
    // Freed while the fields they fill are still there; nothing is told of any.
    Destroying();
    DestroyComponents();
}

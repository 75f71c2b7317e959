#include "vcl/forms/TRuntimeForm.h"

TMetaClass& TRuntimeForm::StaticClass() {
    static TMetaClass M(_D("TRuntimeForm"), &TForm::StaticClass(), nullptr);
    return M;
}

TRuntimeForm::TRuntimeForm(TComponent* AOwner, std::shared_ptr<TMetaClass> AClass)
    : TForm(AOwner), FClass(std::move(AClass)), FFields(FClass->Fields().size(), nullptr) {}

TRuntimeForm::~TRuntimeForm() {
    // Freed while the fields they fill are still there; nothing is told of any.
    Destroying();
    DestroyComponents();
}

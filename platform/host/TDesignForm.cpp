#include "host/TDesignForm.h"

TDesignForm::TDesignForm(const String& ClassName, const std::vector<String>& Handlers)
    : TForm(nullptr),
      FClass(std::make_unique<TMetaClass>(ClassName, &TForm::StaticClass(), nullptr)),
      FHandlerCodes(std::make_unique<char[]>(Handlers.size() + 1)) {
    for (size_t I = 0; I < Handlers.size(); ++I)
        FClass->AddMethod({Handlers[I], reinterpret_cast<TCodePtr>(&FHandlerCodes[I]), nullptr});
    SetDesigning(true);
}

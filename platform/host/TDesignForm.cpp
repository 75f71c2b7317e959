/*
 * Gives each design form a metaclass of its own under TForm's.
 */
#include "host/TDesignForm.h"

TDesignForm::TDesignForm(const String& ClassName)
    : TForm(nullptr),
      FClass(std::make_unique<TMetaClass>(ClassName, &TForm::StaticClass(), nullptr)) {
    SetDesigning(true);
}

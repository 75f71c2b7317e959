/*
 * Gives descendants their defaults: assignment throws, and no extra values are declared.
 */
#include "vcl/classes/TPersistent.h"

#include "rtl/Exception.h"

TMetaClass& TPersistent::StaticClass() {
    static TMetaClass M(_D("TPersistent"), &TObject::StaticClass(), nullptr);
    return M;
}

void TPersistent::Assign(const TPersistent* Source) {
    // A null Source has no class to ask, so the message says nil.
    String From = Source ? Source->ClassName() : String(_D("nil"));
    throw EConvertError(_D("Cannot assign a ") + From + _D(" to a ") + ClassName());
}

void TPersistent::DefineProperties(TFiler&) {}

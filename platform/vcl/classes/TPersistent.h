// Objects that can be assigned to one another and stored in form files.
#pragma once

#include "vcl/classes/TObject.h"

class TFiler;

class TPersistent : public TObject {
    VCL_DECLARE_CLASS(TPersistent, TObject)
public:
    // Copies Source's state; the base refuses with EConvertError, as the host does.
    virtual void Assign(const TPersistent* Source);
    // Declares values that a form file holds besides the published properties.
    virtual void DefineProperties(TFiler& Filer);
};

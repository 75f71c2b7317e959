// The form class that an application's forms derive from.
#pragma once

#include "vcl/forms/TCustomForm.h"

class TForm : public TCustomForm {
    VCL_DECLARE_CLASS(TForm, TCustomForm)
public:
    explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
};

// A form class that declares no field for a component dropped on it.
#pragma once

#include "vcl/forms/TForm.h"

class TBareForm : public TForm {
    VCL_DECLARE_CLASS(TBareForm, TForm)
public:
    explicit TBareForm(TComponent* AOwner) : TForm(AOwner) {}
};

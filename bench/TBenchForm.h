// The forms the benchmarks load: a form class that holds its TScalvane in a
// published field, as the designer declares it, and a frame class of its own.
#pragma once

#include "component/Scalvane.h"
#include "vcl/forms/TForm.h"
#include "vcl/forms/TFrame.h"

class TBenchForm : public TForm {
    VCL_DECLARE_CLASS(TBenchForm, TForm)
public:
    explicit TBenchForm(TComponent* AOwner) : TForm(AOwner) {}

    TScalvane* Scalvane1 = nullptr;
};

class TBenchFrame : public TFrame {
    VCL_DECLARE_CLASS(TBenchFrame, TFrame)
public:
    explicit TBenchFrame(TComponent* AOwner) : TFrame(AOwner) {}
};

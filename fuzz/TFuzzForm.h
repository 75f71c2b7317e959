// The form that hostile form files are read into: published fields of the
// standard controls' classes, so that their entries bind as in a real program,
// and a published handler of each event signature the controls publish.
#pragma once

#include "vcl/forms/TForm.h"

class TComboBox;
class TEdit;
class TLabel;
class TPanel;
class TScalvane;

class TFuzzForm : public TForm {
    VCL_DECLARE_CLASS(TFuzzForm, TForm)
public:
    explicit TFuzzForm(TComponent* AOwner) : TForm(AOwner) {}

    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TScalvane* Scalvane1 = nullptr;

    void ControlClick(TObject* Sender);
    void ExitResize(TObject* Sender, double XScale, double YScale);
};

// Registers every class a form file may name: the library's forms, frames and
// standard controls, the component, and TFuzzForm.
void RegisterFuzzClasses();

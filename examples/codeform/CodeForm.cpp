// A form built in code, with a TScalvane on it, resized to twice its size: every
// control follows in proportion, and so does the font.
#include "component/Scalvane.h"
#include "start/TPlatform.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/PublishedClass.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TWriter.h"
#include "vcl/forms/TApplication.h"
#include "vcl/forms/TForm.h"
#include "vcl/stdctrls/TButton.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TLabel.h"

#include <iostream>
#include <memory>

// The component finds itself through the form's published field of its name;
// without one it stays inert.
class TCodeForm : public TForm {
    VCL_DECLARE_CLASS(TCodeForm, TForm)
public:
    using TForm::TForm;
    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
    TButton* Button1 = nullptr;
    TScalvane* Scalvane1 = nullptr;
};

VCL_PUBLISHED_CLASS(TCodeForm, TForm)
VCL_FIELDS(Label1, Edit1, Button1, Scalvane1)
VCL_END_CLASS

namespace {
template <class T> T* Add(TCodeForm* Form, const Char* Name, int X, int Y, int W, int H) {
    auto* C = new T(Form);
    C->SetName(Name);
    C->SetParent(Form);
    C->SetBounds(X, Y, W, H);
    return C;
}

// The form as a designer would leave it, put together in code. It has no form
// file of its own, so it is made the way a form without one is (CreateNew).
std::unique_ptr<TCodeForm> DesignForm() {
    TCreateNewScope NoFormFile;
    std::unique_ptr<TCodeForm> Form(
        DynamicCast<TCodeForm>(TCodeForm::StaticClass().Create(nullptr)));
    Form->SetName(_D("CodeForm"));
    Form->SetCaption(_D("Built in code"));
    Form->SetClientWidth(300);
    Form->SetClientHeight(120);
    Add<TLabel>(Form.get(), _D("Label1"), 10, 12, 60, 17)->SetCaption(_D("Name:"));
    Add<TEdit>(Form.get(), _D("Edit1"), 80, 10, 200, 21);
    Add<TButton>(Form.get(), _D("Button1"), 200, 80, 80, 25)->SetCaption(_D("OK"));
    auto* S = new TScalvane(Form.get());
    S->SetName(_D("Scalvane1"));
    S->SetFormPos(rpMiddleCenter);
    // Never smaller than the form was designed, never larger than three times that.
    S->SetFormMinWidth(Form->Width());
    S->SetFormMinHeight(Form->Height());
    S->SetFormMaxWidth(3 * Form->Width());
    S->SetFormMaxHeight(3 * Form->Height());
    return Form;
}

void Print(const char* When, TCodeForm* Form) {
    std::cout << When << ": client " << Form->ClientWidth() << " x " << Form->ClientHeight()
              << "\n";
    for (TControl* C : {static_cast<TControl*>(Form->Label1), static_cast<TControl*>(Form->Edit1),
                        static_cast<TControl*>(Form->Button1)})
        std::cout << "  " << StringToUTF8(C->Name()) << " " << C->Left() << " " << C->Top() << " "
                  << C->Width() << " x " << C->Height() << ", font " << C->Font()->Size() << "\n";
}
} // namespace

int main() {
    TPlatform::Start();
    RegisterClass(TCodeForm::StaticClass());
    // A component created in code never gets Loaded, where it records the controls,
    // so it would stay inert. Written out and read back as a form file is, the form
    // is loaded like any designed one, with the design size and DPI of this moment.
    const std::string FormFile = WriteComponentToBinary(DesignForm().get());
    auto* Form = DynamicCast<TCodeForm>(
        ReadComponentFromFormFile(FormFile, _D("CodeForm (built in code)"), nullptr));
    Application->AdoptForm(Form);
    Form->Show();
    Print("as designed", Form);

    Form->SetBounds(Form->Left(), Form->Top(), Form->Width() + Form->ClientWidth(),
                    Form->Height() + Form->ClientHeight());
    Print("twice the size", Form);

    Form->Close();
    return TPlatform::Run();
}

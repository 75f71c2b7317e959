// A form read from a form file, as the host's designer writes them, with a
// TScalvane on it: the window is dragged larger, and the component scales every
// control and font (but the title's, which its NoResizeFntCtl keeps) and reports
// the factors through OnExitResize.
//
//   fileform [FORM-FILE]
#include "component/Scalvane.h"
#include "rtl/Exception.h"
#include "start/TPlatform.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/PublishedClass.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/forms/TApplication.h"
#include "vcl/forms/TForm.h"
#include "vcl/stdctrls/TButton.h"
#include "vcl/stdctrls/TCheckBox.h"
#include "vcl/stdctrls/TGroupBox.h"
#include "vcl/stdctrls/TLabel.h"
#include "win/Desktop.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>

// The form file's root class. Its published fields are bound by name when the
// file is read; Scalvane1 is how the component finds itself.
class TMainForm : public TForm {
    VCL_DECLARE_CLASS(TMainForm, TForm)
public:
    using TForm::TForm;
    TLabel* Title = nullptr;
    TGroupBox* Options = nullptr;
    TCheckBox* Remember = nullptr;
    TButton* Ok = nullptr;
    TScalvane* Scalvane1 = nullptr;

    void Scalvane1ExitResize(TObject*, double XScale, double YScale) {
        std::cout << "OnExitResize: " << XScale << " x " << YScale << "\n";
    }
};

VCL_PUBLISHED_CLASS(TMainForm, TForm)
VCL_FIELDS(Title, Options, Remember, Ok, Scalvane1)
VCL_METHODS(Scalvane1ExitResize)
VCL_END_CLASS

namespace {
void Print(const char* When, TMainForm* Form) {
    std::cout << When << ": window " << Form->Left() << " " << Form->Top() << ", client "
              << Form->ClientWidth() << " x " << Form->ClientHeight() << "\n";
    for (TControl* C : {static_cast<TControl*>(Form->Title), static_cast<TControl*>(Form->Options),
                        static_cast<TControl*>(Form->Remember), static_cast<TControl*>(Form->Ok)})
        std::cout << "  " << StringToUTF8(C->Name()) << " " << C->Left() << " " << C->Top() << " "
                  << C->Width() << " x " << C->Height() << ", font " << C->Font()->Size() << "\n";
}
} // namespace

int main(int argc, char** argv) {
    const std::string Path = argc > 1 ? argv[1] : MAIN_FORM_FILE;
    std::ifstream In(Path, std::ios::binary);
    if (!In) {
        std::cerr << "fileform: cannot open " << Path << "\n";
        return 1;
    }
    const std::string Data((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());

    TPlatform::Start();
    RegisterClass(TMainForm::StaticClass());
    try {
        auto* Form =
            DynamicCast<TMainForm>(ReadComponentFromFormFile(Data, UTF8ToString(Path), nullptr));
        if (!Form)
            throw EReadError(UTF8ToString(Path + ": the root of the form file is not a TMainForm"));
        Application->AdoptForm(Form);
        Form->Show();
        Print("as designed", Form);

        // The user drags the bottom-right corner by 160 x 80 pixels: one and a half times.
        Desktop::Get().Drag(Form->Handle(), WMSZ_BOTTOMRIGHT, {{160, 80}});
        Print("dragged", Form);
        Form->Close();
    } catch (const std::exception& E) {
        std::cerr << "fileform: " << E.what() << "\n";
        TPlatform::Stop();
        return 1;
    }
    return TPlatform::Run();
}

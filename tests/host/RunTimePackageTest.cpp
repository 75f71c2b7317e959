// An application built with run-time packages: it links the VCL but not the
// component, loads the package of its flavour without calling Register, and creates
// its form from a form file that holds a TScalvane; resizing the form rescales it
// as the component does when linked in.
#include "host/HostTest.h"
#include "host/PackageLoader.h"
#include "rtl/TList.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/forms/TForm.h"
#include "vcl/stdctrls/TButton.h"
#include "vcl/stdctrls/TLabel.h"

#include <gtest/gtest.h>

#include <memory>

using namespace HostTest;

namespace {
// The application's form. Its unit knows the component only as a component, so
// the field that the component finds itself through is of that class.
class TAppForm : public TForm {
    VCL_DECLARE_CLASS(TAppForm, TForm)
public:
    explicit TAppForm(TComponent* AOwner) : TForm(AOwner) {}
    TButton* Button1 = nullptr;
    TLabel* Label1 = nullptr;
    TComponent* Scalvane1 = nullptr;
};

const char* const AppFormFile = R"(object AppForm: TAppForm
  BorderStyle = bsSizeable
  ClientWidth = 200
  ClientHeight = 100
  object Label1: TLabel
    Left = 10
    Top = 10
    Width = 60
    Height = 13
    Caption = 'Label1'
    Font.Height = -11
    ParentFont = False
  end
  object Button1: TButton
    Left = 100
    Top = 50
    Width = 80
    Height = 30
    Caption = 'Button1'
  end
  object Scalvane1: TScalvane
    FormMaxWidth = 1000
    FormMaxHeight = 1000
    DesignFrmW = 200
    DesignFrmH = 100
    DesignDpiW = 96
    DesignDpiH = 96
  end
end
)";

void Resize(TCustomForm* Form, int ClientWidth, int ClientHeight) {
    RECT R{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&R, Form->WindowStyle(), FALSE, Form->WindowExStyle());
    MoveWindow(Form->Handle(), Form->Left(), Form->Top(), R.right - R.left, R.bottom - R.top, TRUE);
}

int64_t Ord(TComponent* C, const char* Property) {
    const TPropInfo* P = C->ClassType().FindProperty(UTF8ToString(Property));
    EXPECT_NE(P, nullptr) << Property;
    return P ? P->GetOrd(C) : -1;
}
} // namespace

TMetaClass& TAppForm::StaticClass() {
    static TMetaClass M(_D("TAppForm"), &TForm::StaticClass(), &CreateComponent<TAppForm>);
    static const bool Filled = (TClassBuilder<TAppForm>(M)
                                    .Field(_D("Button1"), &TAppForm::Button1)
                                    .Field(_D("Label1"), &TAppForm::Label1)
                                    .Field(_D("Scalvane1"), &TAppForm::Scalvane1),
                                true);
    (void)Filled;
    return M;
}

class RunTimePackage : public DesktopFixture {};

TEST_F(RunTimePackage, FormFromAFormFileResizesThroughTheLoadedComponent) {
    TPackage* P = LoadPackage(PackagePath(OwnPackage()));
    {
        auto Form = std::make_unique<TAppForm>(nullptr);
        ReadComponentFromFormFile(AppFormFile, _D("AppForm.dfm"), Form.get());
        ASSERT_NE(Form->Scalvane1, nullptr);
        EXPECT_EQ(Form->Scalvane1->ClassName(), _D("TScalvane"));
        EXPECT_FALSE(Form->Scalvane1->ComponentState().Contains(csDesigning));
        EXPECT_EQ(Ord(Form->Scalvane1, "FormMaxWidth"), 1000);
        auto* List = *static_cast<TList**>(P->Symbol("InstanceList"));
        ASSERT_NE(List, nullptr);
        EXPECT_EQ(List->Count(), 1); // listed at Loaded, through its field

        Form->Show();
        Resize(Form.get(), 400, 200);
        EXPECT_EQ(Form->Button1->Left(), 200);
        EXPECT_EQ(Form->Button1->Top(), 100);
        EXPECT_EQ(Form->Button1->Width(), 160);
        EXPECT_EQ(Form->Button1->Height(), 60);
        EXPECT_EQ(Form->Label1->Font()->Size(), 16); // 8 points at twice the size
        // The maximum holds while the user drags the border.
        Desktop::Get().Drag(Form->Handle(), WMSZ_BOTTOMRIGHT, {{2000, 2000}});
        EXPECT_LE(Form->Width(), 1000);
        EXPECT_LE(Form->Height(), 1000);
    }
    UnloadPackage(P);
}

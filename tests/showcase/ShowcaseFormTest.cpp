/*
 * Loads the showcase form inside the test process and compares its geometry and fonts with the
 * designed values: as loaded, at first show, after a resize and at another screen density. The
 * fixture starts the units and the application but makes no form, so each test calls Create before
 * it touches Form1. Layout supplies the designed rectangles, Control finds the live control for
 * each name, and DragClientTo resizes the form by its corner.
 */
#include "Unit1.h"
#include "rtl/UnitTable.h"
#include "support/DesktopFixture.h"
#include "vcl/forms/TApplication.h"

#include <gtest/gtest.h>

namespace {
class ShowcaseForm : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        TUnitTable::Module().Initialize();
        Application->Initialize();
    }
    void TearDown() override {
        // The components go while their units are still initialized. Form1 is then cleared so that
        // the next test's check in Create cannot pass on a pointer left over from this one.
        Application->DestroyComponents();
        Form1 = nullptr;
        TUnitTable::Module().Finalize();
        DesktopFixture::TearDown();
    }
    static void Create() {
        Application->CreateForm(Form1);
        ASSERT_NE(Form1, nullptr);
    }
    // Drags the bottom-right corner until the client area has the size given.
    static void DragClientTo(int W, int H) {
        // A client rectangle starts at 0, 0, so right and bottom are its size. The drag takes
        // distances, not a target: from 311 x 381 to 622 x 762 the corner moves by 311 and 381.
        RECT C;
        GetClientRect(Form1->Handle(), &C);
        ASSERT_TRUE(
            Desktop::Get().Drag(Form1->Handle(), WMSZ_BOTTOMRIGHT, {{W - C.right, H - C.bottom}}));
    }
};

// Left and Top count from the control's parent: CheckBox1 at 16, 24 lies inside GroupBox1, not at
// that place on the form.
struct TPlace {
    const char* Name;
    int Left, Top, Width, Height;
};
// The designed layout of every control the form owns.
const TPlace Layout[] = {
    {"Label1", 16, 16, 33, 17},         {"Shape1", 12, 216, 137, 141},
    {"Shape2", 48, 254, 65, 65},        {"Image1", 160, 224, 137, 97},
    {"Edit1", 88, 12, 209, 21},         {"GroupBox1", 8, 40, 121, 105},
    {"CheckBox1", 16, 24, 85, 17},      {"RadioButton1", 16, 64, 93, 17},
    {"ScrollBar1", 140, 48, 129, 16},   {"ScrollBar2", 276, 48, 20, 105},
    {"ComboBox1", 140, 88, 129, 21},    {"ListBox1", 140, 128, 121, 17},
    {"FileListBox1", 12, 156, 141, 41}, {"DirectoryListBox1", 160, 164, 137, 52},
    {"Button1", 212, 332, 75, 25},
};

TControl* Control(const char* Name) {
    return DynamicCast<TControl>(Form1->FindComponent(UTF8ToString(Name)));
}
} // namespace

TEST_F(ShowcaseForm, ResourceLoadsEveryStoredValue) {
    Create();
    EXPECT_EQ(Form1->ClientWidth(), 311);
    EXPECT_EQ(Form1->ClientHeight(), 381);
    EXPECT_EQ(Form1->Caption(), _D("Form1"));
    // 11 x 72 / 96 = 8.25, which gives 8 points.
    EXPECT_EQ(Form1->Font()->Size(), 8) << "Height -11 at 96 pixels per inch";
    EXPECT_EQ(Form1->Font()->Name(), _D("MS Sans Serif"));
    EXPECT_FALSE(Form1->Scaled());
    EXPECT_EQ(Form1->Position(), poScreenCenter);
    // The fifteen controls of Layout and Scalvane1, which has no rectangle to compare and is
    // checked at the end.
    ASSERT_EQ(Form1->ComponentCount(), 16);
    for (int I = 0; I < 15; ++I) {
        const TPlace& P = Layout[I];
        TControl* C = Control(P.Name);
        ASSERT_NE(C, nullptr) << P.Name;
        EXPECT_EQ(Form1->Components(I), C) << "component order follows the form file";
        EXPECT_EQ(C->Left(), P.Left) << P.Name;
        EXPECT_EQ(C->Top(), P.Top) << P.Name;
        EXPECT_EQ(C->Width(), P.Width) << P.Name;
        EXPECT_EQ(C->Height(), P.Height) << P.Name;
        EXPECT_TRUE(C->ParentFont()) << P.Name;
        EXPECT_EQ(C->Font()->Size(), 8) << P.Name;
    }
    EXPECT_EQ(Form1->CheckBox1->Parent(), Form1->GroupBox1);
    EXPECT_EQ(Form1->Button1->Caption(), _D("Exit"));
    EXPECT_EQ(Form1->ComboBox1->Items()->Count(), 5);
    EXPECT_EQ(Form1->ListBox1->Items()->Strings(4), _D("ListBox_5"));
    EXPECT_EQ(Form1->ScrollBar2->Kind(), sbVertical);
    EXPECT_EQ(Form1->Shape2->Shape(), stCircle);
    EXPECT_EQ(Form1->DirectoryListBox1->FileList(), Form1->FileListBox1);
    EXPECT_TRUE(Form1->Image1->Stretch());
    const TPicture* Picture = Form1->Image1->Picture();
    ASSERT_NE(Picture->Graphic(), nullptr);
    EXPECT_EQ(Picture->Width(), 320);
    EXPECT_EQ(Picture->Height(), 240);
    EXPECT_EQ(Form1->Edit1->TabOrder(), 0);
    EXPECT_EQ(Form1->Button1->TabOrder(), 8);
    ASSERT_NE(Form1->Scalvane1, nullptr);
    EXPECT_EQ(Form1->Scalvane1->FormPos(), rpDefault);
    EXPECT_TRUE(Form1->Scalvane1->ResizeFont());
    EXPECT_EQ(Form1->Scalvane1->DesignLeft(), 160);
    EXPECT_EQ(Form1->Scalvane1->DesignTop(), 336);
}

TEST_F(ShowcaseForm, OpensCentredAtItsDesignedClientSize) {
    Create();
    Form1->Show();
    RECT W, C;
    GetWindowRect(Form1->Handle(), &W);
    GetClientRect(Form1->Handle(), &C);
    EXPECT_EQ(C.right, 311);
    EXPECT_EQ(C.bottom, 381);
    // The frame makes the window 327 x 420 around a client area of 311 x 381. Integer division
    // drops the half: 1593 / 2 gives 796, and 660 / 2 gives 330.
    EXPECT_EQ(W.left, (1920 - 327) / 2);
    EXPECT_EQ(W.top, (1080 - 420) / 2);
    for (const TPlace& P : Layout)
        EXPECT_EQ(Control(P.Name)->Left(), P.Left) << P.Name;
}

TEST_F(ShowcaseForm, TwiceTheClientSizeDoublesEveryControlAndTheFonts) {
    Create();
    Form1->Show();
    // A factor of exactly 2 keeps every expected value whole, so no rounding can hide an error.
    DragClientTo(622, 762);
    EXPECT_EQ(Form1->ClientWidth(), 622);
    EXPECT_EQ(Form1->Font()->Size(), 16);
    for (const TPlace& P : Layout) {
        TControl* C = Control(P.Name);
        EXPECT_EQ(C->Left(), 2 * P.Left) << P.Name;
        EXPECT_EQ(C->Top(), 2 * P.Top) << P.Name;
        EXPECT_EQ(C->Width(), 2 * P.Width) << P.Name;
        // The combo box's height follows its font instead.
        if (std::string(P.Name) != "ComboBox1") {
            EXPECT_EQ(C->Height(), 2 * P.Height) << P.Name;
        }
        EXPECT_EQ(C->Font()->Size(), 16) << P.Name;
        EXPECT_TRUE(C->ParentFont()) << P.Name;
    }
    EXPECT_EQ(Form1->ComboBox1->Height(), Form1->ComboBox1->Font()->TextHeight() + 8);
    // Back at the design size every control is where it was designed.
    DragClientTo(311, 381);
    // Growing and shrinking again must leave no drift from values that were scaled twice.
    for (const TPlace& P : Layout)
        EXPECT_EQ(Control(P.Name)->Width(), P.Width) << P.Name;
    EXPECT_EQ(Form1->Font()->Size(), 8);
}

TEST_F(ShowcaseForm, AtAnotherScreenDensityFontsAndGeometryAreCorrectedOnce) {
    // The density has to be set before the form is created, because the corrected values are
    // expected even before Show.
    SetScreenDpi(120);
    Create();
    // Height -11 reads 7 points at 120; 7 / 0.8 + 0.5 = 9.25 gives 9. A left of 16
    // becomes 20, a width of 75 becomes 94.
    EXPECT_EQ(Form1->Font()->Size(), 9);
    // The factor is 120 / 96 = 1.25, and 75 x 1.25 = 93.75 is rounded up to 94.
    EXPECT_EQ(Form1->Label1->Left(), 20);
    EXPECT_EQ(Form1->Button1->Width(), 94);
    Form1->Show();
    // From then on the designed geometry scales with the client size: at twice the
    // designed client size every control is at twice its designed place.
    DragClientTo(311 * 2, 381 * 2);
    for (const TPlace& P : Layout)
        EXPECT_EQ(Control(P.Name)->Left(), 2 * P.Left) << P.Name;
    // The fraction is dropped after the half is added, so 14.9 ends as 14, not 15.
    EXPECT_EQ(Form1->Font()->Size(), 14) << "9 x 2 x 96 / 120 + 0.5 = 14.9";
}

TEST_F(ShowcaseForm, TheExitButtonEndsTheProgram) {
    Create();
    Form1->Show();
    // The click comes before Run, so Run has to notice a request that was already made and return
    // by itself.
    Form1->Button1->Click();
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
}

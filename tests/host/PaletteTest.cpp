// The designer's palette: what each package of this flavour registers, and design
// sessions in which components only hold their values.
#include "host/EPackageError.h"
#include "host/HostTest.h"
#include "host/PackageLoader.h"
#include "host/TDesignSession.h"
#include "host/TPalette.h"
#include "rtl/TList.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/TMetaClass.h"
#include "vcl/controls/TControl.h"
#include "vcl/forms/TCustomForm.h"
#include "vcl/graphics/TFont.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace HostTest;

class Palette : public DesktopFixture {};

TEST_F(Palette, EveryPackageAddsTScalvaneOnQuillonCtrlWithItsImage) {
    for (const std::string& File : Packages()) {
        SCOPED_TRACE(File);
        TPalette P;
        P.LoadPackage(PackagePath(File));
        ASSERT_EQ(P.Entries().size(), 1u);
        const TPalette::TEntry& E = P.Entries()[0];
        EXPECT_EQ(E.Page, _D("QuillonCtrl"));
        EXPECT_EQ(E.Class->ClassName(), _D("TScalvane"));
        EXPECT_EQ(E.Image.Width, 24);
        EXPECT_EQ(E.Image.Height, 24);
        EXPECT_EQ(E.Image.BitsPerPixel, 4);
        EXPECT_EQ(P.FindClass(_D("tscalvane")), E.Class);
    }
    EXPECT_TRUE(LoadedPackages().empty());
    EXPECT_EQ(GetClass(_D("TScalvane")), nullptr);
}

TEST_F(Palette, ASecondPackageOfTheSameUnitIsRefused) {
    if (Packages().size() < 2) GTEST_SKIP() << "one package in this flavour";
    TPalette P;
    P.LoadPackage(PackagePath(Packages()[0]));
    try {
        P.LoadPackage(PackagePath(Packages()[1]));
        ADD_FAILURE() << "loaded";
    } catch (const EPackageError& E) {
        EXPECT_THAT(E.what(), ::testing::HasSubstr(
                                  "contains unit Scalvane, which is also contained in package " +
                                  Packages()[0]));
    }
    EXPECT_EQ(P.Entries().size(), 1u);
}

// Read in the designer, the component is in design mode: it holds what the file
// and the inspector give it and never lists itself or touches the form.
TEST_F(Palette, ComponentsOfADesignSessionOnlyHoldTheirValues) {
    TPalette P;
    TPackage* Package = P.LoadPackage(PackagePath(OwnPackage()));
    auto* List = *static_cast<TList**>(Package->Symbol("InstanceList"));
    ASSERT_NE(List, nullptr);
    {
        TDesignSession S(SHOWCASE_FORM, P);
        TComponent* C = S.Form()->FindComponent(_D("Scalvane1"));
        ASSERT_NE(C, nullptr);
        EXPECT_TRUE(C->ComponentState().Contains(csDesigning));
        TComponent* Dropped = S.Drop(_D("TScalvane"), String());
        EXPECT_EQ(Dropped->Name(), _D("Scalvane2"));
        EXPECT_TRUE(Dropped->ComponentState().Contains(csDesigning));
        S.Set(_D("Scalvane2"), _D("FormMinWidth"), _D("120"));
        S.Set(_D("Scalvane2"), _D("FormPos"), _D("rpBottomRight"));
        EXPECT_EQ(Dropped->ClassType().FindProperty(_D("FormMinWidth"))->GetOrd(Dropped), 120);
        EXPECT_EQ(Dropped->ClassType().FindProperty(_D("FormPos"))->GetOrd(Dropped), 9);
        int Left = S.Form()->Left(), Top = S.Form()->Top();
        S.SetClientSize(500, 400);
        EXPECT_EQ(List->Count(), 0);
        EXPECT_EQ(S.Form()->Left(), Left); // rpBottomRight placed nothing
        EXPECT_EQ(S.Form()->Top(), Top);
        auto* Label = dynamic_cast<TControl*>(S.Form()->FindComponent(_D("Label1")));
        ASSERT_NE(Label, nullptr);
        S.Set(_D("Label1"), _D("Font.Size"), _D("14"));
        EXPECT_EQ(Label->Font()->Size(), 14);
        EXPECT_THROW(S.Set(_D("Label1"), _D("Font.Nothing"), _D("1")), EComponentError);
    }
}

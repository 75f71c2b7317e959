// What the component takes when its form has been loaded: the records, the
// correction for the screen's pixels per inch, and its entry in the instance list.
#include "ScalvaneFixture.h"
#include "rtl/Diagnostics.h"

#include <vector>

namespace {

class Loaded : public ScalvaneFixture {};

} // namespace

TEST_F(Loaded, EqualPixelsPerInchKeepEverythingButMoveNegativesTowardZero) {
    // Design and screen both have 96 pixels per inch, so the ratio is 1.0, yet the correction
    // still runs: value / 1.0 + 0.5, truncated. Positive numbers come out as they went in, 10.5 as
    // 10. Negative ones lose one, as truncation goes toward zero.
    auto* Form = Load(FormFile(
        SizeableForm() +
        Control("Ctl1", "TFontCtl", 10, 20, 100, 30, "Font.Height = -11\nParentFont = False\n") +
        Control("Neg", "TFontCtl", -10, -5, 50, 20, "Font.Height = 11\nParentFont = False\n") +
        ScalvaneEntry()));
    TScalvaneInsight I(Form->Scalvane1);
    auto* Ctl1 = Find(Form, "Ctl1");
    auto* Neg = Find(Form, "Neg");
    EXPECT_EQ(BoundsOf(Ctl1), (TBounds{10, 20, 100, 30}));
    EXPECT_EQ(FontSize(Ctl1), 8);
    // -10 + 0.5 = -9.5 becomes -9 and -5 + 0.5 = -4.5 becomes -4, while 50.5 and 20.5 drop back to
    // 50 and 20.
    EXPECT_EQ(BoundsOf(Neg), (TBounds{-9, -4, 50, 20}));
    EXPECT_EQ(FontSize(Neg), -7) << "-8 / 1.0 + 0.5, truncated";
    EXPECT_EQ(Form->Font()->Size(), 8);

    ASSERT_EQ(I.Ctrls().size(), 2u);
    // Records stand in the order of the form file, so index 1 is Neg.
    const TCtrlInfo& R = *I.Ctrls()[1];
    EXPECT_EQ(R.Name, _D("Neg"));
    // The record holds the bounds after the correction, both as the reference for later scaling
    // and as the last ones applied. Before the first resize the two are equal.
    EXPECT_EQ(Reference(R), (TBounds{-9, -4, 50, 20}));
    EXPECT_EQ(Applied(R), (TBounds{-9, -4, 50, 20}));
    ASSERT_NE(R.Font, nullptr);
    EXPECT_EQ(R.Font->Size(), -7);
    EXPECT_EQ(R.OldFontSize, -7);
    EXPECT_FALSE(R.ParentFont);
    EXPECT_FALSE(R.OrgParentFont);
    // ParentName is filled for controls of a frame; one of the form itself has none.
    EXPECT_TRUE(R.ParentName.empty());

    EXPECT_EQ(I.OwnerWidth(), 400);
    EXPECT_EQ(I.OwnerHeight(), 300);
    EXPECT_EQ(I.RunDpiW(), 96);
    EXPECT_EQ(I.RunDpiH(), 96);
    ASSERT_NE(I.OwnerFont(), nullptr);
    EXPECT_EQ(I.OwnerFont()->Size(), 8);
    EXPECT_EQ(I.OwnerFormName(), _D("TestForm"));
    EXPECT_EQ(I.OwnerHandle(), Form->Handle());
    EXPECT_EQ(I.SelfPointer(), &Form->Scalvane1);
    EXPECT_EQ(InstanceEntries(), std::vector<void*>{&Form->Scalvane1});
    // Ctl1, Neg and Scalvane1 itself: the count takes in components that get no record.
    EXPECT_EQ(I.CtlCnt(), 3);
    EXPECT_EQ(I.ChildCtlCnt(), 0);
}

// Design at 96 pixels per inch, run at 120: fonts always follow the ratio, the
// geometry only where the form's border lets it.
TEST_F(Loaded, HigherRunTimePixelsPerInchCorrectFontsAlwaysAndGeometryByBorderStyle) {
    // Sizeable and single borders are corrected without further conditions. A dialog or a
    // borderless form needs FormWidth or FormHeight, and one of them is enough. Being maximized
    // does not help a dialog, unlike the borderless form tested further down.
    struct {
        const char* Form;
        const char* Sizes;
        bool GeometryCorrected;
    } Cases[] = {
        {"BorderStyle = bsSizeable\n", "", true},
        {"BorderStyle = bsSingle\n", "", true},
        {"BorderStyle = bsDialog\n", "", false},
        {"BorderStyle = bsDialog\n", "FormWidth = 500\n", true},
        {"BorderStyle = bsDialog\n", "FormHeight = 400\n", true},
        {"BorderStyle = bsNone\n", "", false},
        {"BorderStyle = bsNone\n", "FormWidth = 500\nFormHeight = 400\n", true},
        {"BorderStyle = bsDialog\nWindowState = wsMaximized\n", "", false},
    };
    // Set before the load, because the correction is made while the form is loaded.
    SetScreenDpi(120);
    for (const auto& C : Cases) {
        std::string Trace = std::string(C.Form) + C.Sizes;
        std::replace(Trace.begin(), Trace.end(), '\n', ' ');
        SCOPED_TRACE(Trace);
        // At 120 pixels per inch a height of 13 pixels reads 8 points.
        auto* Form = Load(FormFile(std::string(C.Form) +
                                   "ClientWidth = 400\nClientHeight = 300\nFont.Height = -13\n" +
                                   Control("Ctl1", "TFontCtl", 100, 40, 75, 20,
                                           "Font.Height = -13\nParentFont = False\n") +
                                   Control("Follower", "TFontCtl", 10, 10, 50, 20) +
                                   ScalvaneEntry(C.Sizes, Metrics(400, 300, 96))));
        TScalvaneInsight I(Form->Scalvane1);
        auto* Ctl1 = Find(Form, "Ctl1");
        auto* Follower = Find(Form, "Follower");
        // The ratio is 96 / 120 = 0.8, and a value becomes value / 0.8 + 0.5, truncated: 100 gives
        // 125.5 and so 125, 40 gives 50, 75 gives 94.25 and so 94, 20 gives 25.
        const TBounds Expected =
            C.GeometryCorrected ? TBounds{125, 50, 94, 25} : TBounds{100, 40, 75, 20};
        EXPECT_EQ(BoundsOf(Ctl1), Expected);
        // The record must agree with the control in both outcomes. If it kept the designed bounds
        // after a correction, the first resize would throw the correction away.
        EXPECT_EQ(Reference(*I.Ctrl(_D("Ctl1"))), Expected);
        EXPECT_EQ(Applied(*I.Ctrl(_D("Ctl1"))), Expected);
        EXPECT_EQ(Form->Font()->Size(), 10) << "8 / 0.8 + 0.5 = 10.5, truncated";
        EXPECT_EQ(I.OwnerFont()->Size(), 10);
        EXPECT_EQ(FontSize(Ctl1), 10);
        EXPECT_EQ(I.Ctrl(_D("Ctl1"))->Font->Size(), 10);
        // It follows the corrected form font instead of being corrected itself.
        EXPECT_TRUE(Follower->ParentFont());
        EXPECT_EQ(FontSize(Follower), 10);
        EXPECT_EQ(I.Ctrl(_D("Follower"))->Font->Size(), 10);
        EXPECT_TRUE(I.Ctrl(_D("Follower"))->OrgParentFont);
        EXPECT_EQ(I.RunDpiW(), 120);
        Free(Form);
    }
}

TEST_F(Loaded, EachAxisIsCorrectedByItsOwnPixelsPerInch) {
    Desktop::Get().SetPixelsPerInch(120, 144);
    auto* Form = Load(FormFile(SizeableForm() + Control("Ctl1", "TFontCtl", 100, 40, 75, 20) +
                               ScalvaneEntry("", Metrics(400, 300, 96))));
    // Across 96 / 120 = 0.8, down 96 / 144: 40 / (2 / 3) + 0.5 = 60.5.
    EXPECT_EQ(BoundsOf(Find(Form, "Ctl1")), (TBounds{125, 60, 94, 30}));
}

// The form keeps wsMaximized until it is first shown, so the correction at load sees
// the maximized state and needs no start size.
TEST_F(Loaded, MaximizedBorderlessFormIsCorrectedWithoutAStartSize) {
    SetScreenDpi(120);
    auto* Form = Load(FormFile(
        "BorderStyle = bsNone\nWindowState = wsMaximized\nClientWidth = 400\nClientHeight = 300\n" +
        Control("Ctl1", "TFontCtl", 100, 40, 75, 20) + ScalvaneEntry("", Metrics(400, 300, 96))));
    // With the same border but without wsMaximized the control would stay at 100, 40, 75, 20, as
    // the bsNone case without sizes shows.
    EXPECT_EQ(BoundsOf(Find(Form, "Ctl1")), (TBounds{125, 50, 94, 25}));
}

TEST_F(Loaded, ExcludedControlsAndFramesGetNoRecordAndStayAsDesigned) {
    SetScreenDpi(120);
    // Ctl2 in NoResizeCtl names two controls, one on the form and one inside Frame1, and both are
    // left out. Frame2 is left out as a whole, with the control inside it.
    auto* Form = Load(FormFile(
        SizeableForm() + "Font.Height = -13\n" +
        Control("Ctl1", "TFontCtl", 100, 40, 75, 20, "Font.Height = -13\nParentFont = False\n") +
        Control("Ctl2", "TFontCtl", 100, 80, 75, 20, "Font.Height = -13\nParentFont = False\n") +
        Control("Frame1", "TTestFrame", 0, 120, 200, 100, "",
                Control("Inner1", "TFontCtl", 20, 8, 40, 16) +
                    Control("Ctl2", "TFontCtl", 20, 40, 40, 16),
                "inline") +
        Control("Frame2", "TTestFrame", 200, 120, 200, 100, "",
                Control("Inner1", "TFontCtl", 20, 8, 40, 16), "inline") +
        ScalvaneEntry("NoResizeCtl = 'Ctl2;Frame2'\n", Metrics(400, 300, 96))));
    TScalvaneInsight I(Form->Scalvane1);
    ASSERT_EQ(I.Ctrls().size(), 2u);
    EXPECT_EQ(I.Ctrls()[0]->Name, _D("Ctl1"));
    EXPECT_EQ(I.Ctrls()[1]->Name, _D("Frame1"));
    EXPECT_EQ(I.Ctrls()[1]->ChildCtlCnt, 2) << "every component the frame owns counts";
    // Inner1 of Frame1 alone is left: that frame's Ctl2 is excluded by its name, and Frame2 takes
    // its own Inner1 with it.
    ASSERT_EQ(I.ChildCtrls().size(), 1u);
    EXPECT_EQ(I.ChildCtrls()[0]->Name, _D("Inner1"));
    EXPECT_EQ(I.ChildCtrls()[0]->ParentName, _D("Frame1"));

    auto* Ctl2 = Find(Form, "Ctl2");
    EXPECT_EQ(BoundsOf(Ctl2), (TBounds{100, 80, 75, 20}));
    EXPECT_EQ(FontSize(Ctl2), 8) << "an excluded control's font is not corrected";
    // Everything at ratio 0.8: 120 / 0.8 = 150, 200 / 0.8 = 250 and 100 / 0.8 = 125.
    EXPECT_EQ(BoundsOf(Find(Form, "Frame1")), (TBounds{0, 150, 250, 125}));
    // Inner1's bounds are relative to its frame and are corrected on their own, 20 to 25 and 8 to
    // 10, not moved along with the frame.
    EXPECT_EQ(BoundsOf(Find(Find(Form, "Frame1"), "Inner1")), (TBounds{25, 10, 50, 20}));
    EXPECT_EQ(BoundsOf(Find(Find(Form, "Frame1"), "Ctl2")), (TBounds{20, 40, 40, 16}));
    EXPECT_EQ(BoundsOf(Find(Form, "Frame2")), (TBounds{200, 120, 200, 100}));
    EXPECT_EQ(BoundsOf(Find(Find(Form, "Frame2"), "Inner1")), (TBounds{20, 8, 40, 16}));

    // Ctl1, Ctl2, both frames and the component itself, whether excluded or not.
    EXPECT_EQ(I.CtlCnt(), 5);
    EXPECT_EQ(I.ChildCtlCnt(), 3) << "the excluded frame's components count too";
}

TEST_F(Loaded, OnlyControlsOfTheFormAndOfItsFramesGetRecords) {
    auto* Form =
        Load(FormFile(SizeableForm() +
                      Control("Box", "TBoxCtl", 10, 10, 100, 100, "",
                              Control("InBox", "TFontCtl", 5, 5, 40, 20)) +
                      Control("Compound", "TCompoundCtl", 120, 10, 50, 20) +
                      Control("Plain", "TPlainCtl", 120, 40, 50, 20) +
                      Control("Frame1", "TTestFrame", 0, 120, 200, 100, "",
                              Control("Inner1", "TEditCtl", 20, 8, 40, 16) +
                                  Control("Sub", "TTestFrame", 20, 40, 100, 50, "",
                                          Control("Deep", "TFontCtl", 1, 1, 10, 10), "inline"),
                              "inline") +
                      ScalvaneEntry()));
    TScalvaneInsight I(Form->Scalvane1);
    // Collected in list order, so the comparisons check the order of the records as well as their
    // number.
    std::vector<String> Names, ChildNames;
    for (PCtrlInfo R : I.Ctrls())
        Names.push_back(R->Name);
    for (PCtrlInfo R : I.ChildCtrls())
        ChildNames.push_back(R->ParentName + _D(".") + R->Name);
    // A control inside a container is still the form's; a frame inside a frame is
    // one level too deep for its own controls.
    EXPECT_EQ(Names, (std::vector<String>{_D("Box"), _D("InBox"), _D("Compound"), _D("Plain"),
                                          _D("Frame1")}));
    // Sub gets a record as a control of Frame1, but Deep, which belongs to Sub, gets none.
    EXPECT_EQ(ChildNames, (std::vector<String>{_D("Frame1.Inner1"), _D("Frame1.Sub")}));
    EXPECT_EQ(I.Ctrl(_D("Compound"))->ChildCtlCnt, 0) << "not a frame";
    EXPECT_EQ(I.Ctrl(_D("Frame1"))->ChildCtlCnt, 2);
    // Sub owns Deep, yet its count stays 0, as the component does not look into a frame within a
    // frame.
    EXPECT_EQ(I.ChildCtrl(_D("Frame1"), _D("Sub"))->ChildCtlCnt, 0);
    EXPECT_EQ(I.ChildCtlCnt(), 3) << "the compound control's component and the frame's two";
}

TEST_F(Loaded, ControlWithoutAPublishedFontIsPlacedButItsFontNeverTouched) {
    SetScreenDpi(120);
    auto* Form = Load(FormFile(SizeableForm() + Control("Plain", "TPlainCtl", 100, 40, 75, 20) +
                               ScalvaneEntry("", Metrics(400, 300, 96))));
    auto* Plain = Find(Form, "Plain");
    // Cut loose from the form's font, so that only the component could change it.
    Plain->SetParentFont(false);
    // Read after the control was cut loose, so it is the size that must survive the resize.
    const int Size = FontSize(Plain);
    const TCtrlInfo& R = *TScalvaneInsight(Form->Scalvane1).Ctrl(_D("Plain"));
    // Without a published Font there is nothing to copy, and later scaling has to cope with the
    // null pointer.
    EXPECT_EQ(R.Font, nullptr);
    EXPECT_TRUE(R.ParentFont);
    EXPECT_TRUE(R.OrgParentFont);
    EXPECT_EQ(BoundsOf(Plain), (TBounds{125, 50, 94, 25}));

    Form->Show();
    ResizeClient(Form, 600, 450);
    // The bounds already contain the correction, so the factor is 600 / 400 x 0.8 = 1.2 across and
    // 450 / 300 x 0.8 = 1.2 down. The width is 94 x 1.2 = 112.8, which gives 113.
    EXPECT_EQ(BoundsOf(Plain), (TBounds{150, 60, 113, 30})) << "125 x 1.2, 50 x 1.2 ...";
    EXPECT_EQ(FontSize(Plain), Size);
    // The record says ParentFont is true, but that must not be written back to the control.
    EXPECT_FALSE(Plain->ParentFont());
}

TEST_F(Loaded, FormWithoutAFieldForTheComponentOrWithoutTheUnitStaysInert) {
    SetScreenDpi(120);
    const std::string Controls =
        "Font.Height = -13\n" +
        Control("Ctl1", "TFontCtl", 100, 40, 75, 20, "Font.Height = -13\nParentFont = False\n");
    for (bool BareForm : {true, false}) {
        SCOPED_TRACE(BareForm ? "no field" : "unit not started");
        std::vector<String> Warnings;
        TWarningHandler Before =
            SetWarningHandler([&](const String& Text) { Warnings.push_back(Text); });
        // The unit is ended for the load alone. Starting it again afterwards must not bring the
        // instance to life, as what it missed at load is not made up for.
        if (!BareForm) ScalvaneFinalization();
        TCustomForm* Form =
            BareForm ? static_cast<TCustomForm*>(Load<TBareForm>(FormFile(
                           SizeableForm() + Controls +
                               ScalvaneEntry("", Metrics(400, 300, 96), "Scalvane1", false),
                           "TBareForm")))
                     : Load(FormFile(SizeableForm() + Controls +
                                     ScalvaneEntry("", Metrics(400, 300, 96))));
        if (!BareForm) ScalvaneInitialization();
        // The earlier handler goes back before Warnings leaves its scope, as the lambda holds a
        // reference to it.
        SetWarningHandler(Before);
        // The developer is told why nothing resizes; a missing unit is the program's own.
        if (BareForm)
            EXPECT_EQ(Warnings, std::vector<String>{_D(
                                    "Scalvane1 (TScalvane) stays inert: TBareForm has no published "
                                    "field Scalvane1, through which the component finds itself")});
        else
            EXPECT_TRUE(Warnings.empty());
        // Looked up by name, since one of the two forms has no field to reach it through.
        auto* S = Find<TScalvane>(Form, "Scalvane1");
        TScalvaneInsight I(S);
        auto* Ctl1 = Find(Form, "Ctl1");
        EXPECT_EQ(I.SelfPointer(), nullptr);
        EXPECT_TRUE(I.Ctrls().empty());
        EXPECT_TRUE(InstanceEntries().empty());
        // The screen has 120 pixels per inch, so a live component would have made this 125, 50,
        // 94, 25.
        EXPECT_EQ(BoundsOf(Ctl1), (TBounds{100, 40, 75, 20}));
        EXPECT_EQ(FontSize(Ctl1), 8);
        EXPECT_EQ(Form->Font()->Size(), 8);
        // The window still has the procedure of its class, so the form's messages do not pass
        // through the component at all.
        EXPECT_EQ(Desktop::Get().WndProcInstalledBy(Form->Handle()), "RegisterClassW");

        Form->Show();
        ResizeClient(Form, 800, 600);
        EXPECT_EQ(BoundsOf(Ctl1), (TBounds{100, 40, 75, 20}));
        EXPECT_FALSE(I.IsResized());
        Free(Form);
    }
}

// Design metrics that a form file lacks are taken from the form and the screen as
// they are at load; a screen without pixels per inch counts as the design's.
TEST_F(Loaded, MissingMetricsOrAScreenWithoutPixelsPerInchNeverDivideByZero) {
    // Whichever value is missing is taken from the other side, which makes the ratio 1.0. Without
    // metrics the screen's 120 becomes the design's; when the screen reports nothing the design's
    // 120 becomes the screen's; with neither, both are 96.
    struct {
        const char* Case;
        std::string Metrics;
        int ScreenDpi; // 0: the screen reports none
        int OwnerWidth, DesignDpi, RunDpi;
    } Cases[] = {
        {"no metrics", "", 120, 400, 120, 120},
        {"zero metrics", Metrics(0, 0, 0), 120, 400, 120, 120},
        {"screen reports 0", Metrics(400, 300, 120), 0, 400, 120, 120},
        {"screen reports 0, no metrics", "", 0, 400, 96, 96},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // The 0 is not passed on here: the screen is set to 96, and it is GetDeviceCaps that is
        // made to fail in the next line.
        SetScreenDpi(C.ScreenDpi ? C.ScreenDpi : 96);
        Desktop::Get().SetFailing("GetDeviceCaps", C.ScreenDpi == 0);
        auto* Form = Load(FormFile(SizeableForm() + "Font.Height = -11\n" +
                                   Control("Ctl1", "TFontCtl", 100, 40, 75, 20,
                                           "Font.Height = -11\nParentFont = False\n") +
                                   ScalvaneEntry("", C.Metrics)));
        // The failure covers the load alone, so the resize below has to work with the values kept
        // from then.
        Desktop::Get().SetFailing("GetDeviceCaps", false);
        TScalvaneInsight I(Form->Scalvane1);
        EXPECT_EQ(I.OwnerWidth(), C.OwnerWidth);
        EXPECT_EQ(I.OwnerHeight(), 300);
        EXPECT_EQ(I.DesignDpiW(), C.DesignDpi);
        EXPECT_EQ(I.DesignDpiH(), C.DesignDpi);
        EXPECT_EQ(I.RunDpiW(), C.RunDpi);
        EXPECT_EQ(I.RunDpiH(), C.RunDpi);
        auto* Ctl1 = Find(Form, "Ctl1");
        // Read from the control and not written as a number, because 11 pixels make different
        // point sizes at 96 and at 120 pixels per inch.
        const int Size = FontSize(Ctl1);
        EXPECT_EQ(BoundsOf(Ctl1), (TBounds{100, 40, 75, 20})) << "a ratio of 1.0";

        Form->Show();
        ResizeClient(Form, 800, 450);
        ASSERT_FALSE(Form->Exits.empty());
        EXPECT_EQ(Form->Exits.back().XScale, 2.0);
        EXPECT_EQ(Form->Exits.back().YScale, 1.5);
        // Left and width take the 2.0 and top and height the 1.5: 100 to 200, 75 to 150, 40 to 60,
        // 20 to 30.
        EXPECT_EQ(BoundsOf(Ctl1), (TBounds{200, 60, 150, 30}));
        // The font grows by 1.5 and not by the 2.0 of the width. The division truncates, so a size
        // of 7 gives 10 and one of 8 gives 12.
        EXPECT_EQ(FontSize(Ctl1), Size * 3 / 2);
        Free(Form);
    }
}

// A form file written at 96 pixels per inch and read at 120: with Scaled the library
// scales the form to the screen while it reads it; a form without the component shows
// the library's work alone.
TEST_F(Loaded, ScaledFormIsScaledToTheScreenWhileItIsRead) {
    const std::string Controls =
        Control("Ctl1", "TFontCtl", 10, 21, 100, 30, "Font.Height = -11\nParentFont = False\n") +
        Control("Button1", "TButton", 10, 200, 75, 25, "Constraints.MaxWidth = 200\n") +
        Control("Follower", "TFontCtl", 10, 60, 50, 20) +
        Control("Frame1", "TTestFrame", 200, 100, 101, 50, "",
                Control("Inner1", "TFontCtl", 5, 5, 50, 20), "inline");
    struct {
        const char* Case;
        std::string Lines;
        // True where the library has work to do, which takes both Scaled left on and a
        // PixelsPerInch in the file that differs from the screen's. A file without PixelsPerInch
        // is read as if written for this screen.
        bool Scaled;
        int PixelsPerInch; // the form's afterwards
    } Cases[] = {
        {"written at 96", "PixelsPerInch = 96\n", true, 120},
        {"not Scaled", "Scaled = False\nPixelsPerInch = 96\n", false, 96},
        {"written at the screen's", "PixelsPerInch = 120\n", false, 120},
        {"without PixelsPerInch", "", false, 120},
    };
    SetScreenDpi(120);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        auto* Form = Load(FormFile("ClientWidth = 400\nClientHeight = 300\nFont.Height = -11\n"
                                   "Constraints.MinWidth = 300\n" +
                                   C.Lines + Controls));
        const auto Scale = [&](TBounds Scaled, TBounds Read) { return C.Scaled ? Scaled : Read; };
        // TBounds serves here as a holder for four numbers, not as a rectangle. The factor is 120
        // / 96 = 1.25: 400 to 500, 300 to 375, and the font height -11 to -13.75, rounded to -14.
        EXPECT_EQ((TBounds{Form->ClientWidth(), Form->ClientHeight(), Form->Font()->Height(),
                           Form->Constraints()->MinWidth()}),
                  Scale({500, 375, -14, 375}, {400, 300, -11, 300}));
        // Edges are scaled: 10 + 100 becomes 138, so the width is 138 - 13.
        EXPECT_EQ(BoundsOf(Find(Form, "Ctl1")), Scale({13, 26, 125, 38}, {10, 21, 100, 30}));
        EXPECT_EQ(Find(Form, "Ctl1")->Font()->Height(), C.Scaled ? -14 : -11);
        EXPECT_EQ(Find(Form, "Button1")->Constraints()->MaxWidth(), C.Scaled ? 250 : 200);
        EXPECT_FALSE(Find(Form, "Ctl1")->ParentFont());
        EXPECT_TRUE(Find(Form, "Follower")->ParentFont()) << "it follows the form's font";
        EXPECT_EQ(Find(Form, "Follower")->Font()->Height(), C.Scaled ? -14 : -11);
        // The right edge 301 x 1.25 = 376.25 gives 376, less 250 is 126. The lower edge 150 x 1.25
        // = 187.5 gives 188, less 125 is 63.
        EXPECT_EQ(BoundsOf(Find(Form, "Frame1")), Scale({250, 125, 126, 63}, {200, 100, 101, 50}));
        // Controls inside a frame are scaled as well, in the frame's own coordinates: 55 x 1.25 =
        // 68.75 gives 69, less 6 is 63.
        EXPECT_EQ(BoundsOf(Find(Find(Form, "Frame1"), "Inner1")),
                  Scale({6, 6, 63, 25}, {5, 5, 50, 20}));
        // A scaled form takes on the screen's value, while one with Scaled off keeps the 96 of its
        // file.
        EXPECT_EQ(Form->PixelsPerInch(), C.PixelsPerInch);
        Free(Form);
    }
}

// The component's Loaded comes after the scaling: a form file without design sizes
// gives it the scaled client size as its reference.
TEST_F(Loaded, ComponentLoadsAfterTheLibraryHasScaledTheForm) {
    SetScreenDpi(120);
    auto* Form = Load(FormFile("ClientWidth = 400\nClientHeight = 300\nPixelsPerInch = 96\n" +
                               ScalvaneEntry("", "DesignDpiW = 96\nDesignDpiH = 96\n")));
    TScalvaneInsight I(Form->Scalvane1);
    // 400 x 120 / 96 = 500 and 300 x 120 / 96 = 375. If the component took its reference before
    // the scaling, it would hold 400 and 300, and the form's present size would already count as
    // enlarged.
    EXPECT_EQ(I.OwnerWidth(), 500);
    EXPECT_EQ(I.OwnerHeight(), 375);
}

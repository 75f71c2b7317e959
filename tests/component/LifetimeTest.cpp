// The component's start values, and what construction and destruction own and free.
#include "ScalvaneFixture.h"

namespace {

class Lifetime : public ScalvaneFixture {};

// Run-time and design-mode instances are both held to these values, so a start value that depended
// on the mode would fail one of the two tests.
void ExpectStartProperties(const TScalvane& S) {
    EXPECT_EQ(S.FormPos(), rpDefault);
    EXPECT_EQ(S.FormWidth(), 0);
    EXPECT_EQ(S.FormHeight(), 0);
    EXPECT_EQ(S.FormMaxWidth(), 0);
    EXPECT_EQ(S.FormMaxHeight(), 0);
    EXPECT_EQ(S.FormMinWidth(), 0);
    EXPECT_EQ(S.FormMinHeight(), 0);
    EXPECT_TRUE(S.ResizeFont());
    EXPECT_TRUE(S.Enabled());
    EXPECT_TRUE(S.ValidTaskbar());
    EXPECT_TRUE(S.NoResizeFntCtl().empty());
    EXPECT_TRUE(S.NoResizeCtl().empty());
    EXPECT_FALSE(S.OnExitResize());
}

// The metrics stay at 0 until a form file gives them or loading takes them from the form and the
// screen.
void ExpectNoMetrics(const TScalvaneInsight& I) {
    EXPECT_EQ(I.DesignFrmW(), 0);
    EXPECT_EQ(I.DesignFrmH(), 0);
    EXPECT_EQ(I.DesignDpiW(), 0);
    EXPECT_EQ(I.DesignDpiH(), 0);
}

// Gives Scalvane1 something of each kind to free: records for Ctl1 and Frame1, records for the
// frame's two controls, both name lists and font copies. Inner2 is a TPlainCtl, whose record has
// no font copy.
const std::string FormWithTwoComponents =
    FormFile(SizeableForm() + Control("Ctl1", "TFontCtl", 10, 20, 100, 30, "ParentFont = False\n") +
             Control("Frame1", "TTestFrame", 0, 100, 200, 100, "",
                     Control("Inner1", "TFontCtl", 5, 5, 50, 20) +
                         Control("Inner2", "TPlainCtl", 5, 30, 50, 20),
                     "inline") +
             ScalvaneEntry("NoResizeFntCtl = 'Ctl9;Ctl8'\nNoResizeCtl = 'Ctl7'\n") +
             ScalvaneEntry("", Metrics(400, 300, 96), "Scalvane2"));

} // namespace

TEST_F(Lifetime, FreshRunTimeInstanceHoldsTheStartValues) {
    auto* Form = Load(FormFile(SizeableForm()));
    // Made by code and not read from a form file, so what is checked comes from construction
    // alone.
    auto* S = new TScalvane(Form);
    TScalvaneInsight I(S);
    ExpectStartProperties(*S);
    ExpectNoMetrics(I);
    EXPECT_EQ(I.PrevScaleX(), 1.0);
    EXPECT_EQ(I.PrevScaleY(), 1.0);
    EXPECT_EQ(I.PrevScaleF(), 1.0);
    // The lists exist from the start at run time, though they are still empty.
    EXPECT_TRUE(I.HasRecordLists());
    EXPECT_TRUE(I.HasNameLists());
    EXPECT_TRUE(I.Ctrls().empty());
    EXPECT_TRUE(I.ChildCtrls().empty());
    EXPECT_TRUE(I.NoResizeCtls().empty());
    EXPECT_TRUE(I.NoResizeFntCtls().empty());
    EXPECT_EQ(I.CtlCnt(), 0);
    EXPECT_EQ(I.ChildCtlCnt(), 0);
    EXPECT_EQ(I.AddCnt(), 0);
    EXPECT_FALSE(I.IsResized());
    EXPECT_EQ(I.PrevWndProc(), 0);
    // The instance gets to know its place in the form, and copies the form's font, when it is
    // loaded.
    EXPECT_EQ(I.SelfPointer(), nullptr);
    EXPECT_EQ(I.OwnerFont(), nullptr);
}

TEST_F(Lifetime, FreshDesignModeInstanceHasTheSamePropertiesButNoLists) {
    auto* Form = LoadDesigning(FormFile(SizeableForm()));
    auto* S = new TScalvane(Form);
    TScalvaneInsight I(S);
    // The precondition of the test: without csDesigning the missing lists below would be an error.
    EXPECT_TRUE(S->ComponentState().Contains(csDesigning));
    ExpectStartProperties(*S);
    ExpectNoMetrics(I);
    EXPECT_FALSE(I.HasRecordLists());
    EXPECT_FALSE(I.HasNameLists());
}

TEST_F(Lifetime, DestroyingALoadedInstanceRemovesExactlyItsOwnEntry) {
    auto* First = Load(FormFile(SizeableForm() + ScalvaneEntry()));
    auto* Second = Load(FormWithTwoComponents);
    TScalvaneInsight I(Second->Scalvane1);
    // Asserted so that the delete below has records to free; with empty lists the test would pass
    // without showing anything.
    ASSERT_EQ(I.Ctrls().size(), 2u);
    ASSERT_EQ(I.ChildCtrls().size(), 2u);
    ASSERT_NE(I.OwnerFont(), nullptr);
    EXPECT_EQ(InstanceEntries(),
              (std::vector<void*>{&First->Scalvane1, &Second->Scalvane1, &Second->Scalvane2}));

    // Records with their font copies, both name lists and the form's font copy go
    // with it; the sanitizer build reports anything left behind.
    delete Second->Scalvane1;
    // The entry taken out is the middle one, and the others keep their order.
    EXPECT_EQ(InstanceEntries(), (std::vector<void*>{&First->Scalvane1, &Second->Scalvane2}));
    Free(Second);
    EXPECT_EQ(InstanceEntries(), (std::vector<void*>{&First->Scalvane1}));
}

TEST_F(Lifetime, InstanceMadeByCodeAfterLoadingStaysInert) {
    auto* Form = Load(
        FormFile(SizeableForm() + Control("Ctl1", "TFontCtl", 10, 20, 100, 30) + ScalvaneEntry()));
    Form->Show();
    auto* Late = new TScalvane(Form);
    // The name matches a published field of the form, so the field is filled as it would be by
    // loading. What keeps Late inert is that it was not loaded, not a missing field.
    Late->SetName(_D("Scalvane2"));
    ASSERT_EQ(Form->Scalvane2, Late);
    // With the event attached, a resize handled by Late would show up in Exits with Late as the
    // Sender.
    Late->SetOnExitResize(TExitResizeEvent(Form->MethodAddress(_D("ExitResize"))));
    Form->Exits.clear();

    ResizeClient(Form, 800, 600);
    TScalvaneInsight I(Late);
    EXPECT_TRUE(I.Ctrls().empty());
    ASSERT_EQ(Form->Exits.size(), 1u);
    EXPECT_EQ(Form->Exits[0].Sender, Form->Scalvane1);
    EXPECT_EQ(InstanceEntries(), (std::vector<void*>{&Form->Scalvane1}));
    delete Late;
    // Late had no entry, so its destruction must not take out another's.
    EXPECT_EQ(InstanceEntries(), (std::vector<void*>{&Form->Scalvane1}));
}

// Controls the application creates or frees after loading: records made on
// request or by the pass itself, automatic names, and records dropped.
#include "ScalvaneFixture.h"
#include "rtl/Exception.h"

namespace {

// Creates, renames and frees controls on a loaded form, then checks which records the component
// holds and where the next resize places the controls. Records come from DynamicAdd, go through
// DynamicDelete, or are brought up to date by the resize pass itself. They are matched to controls
// by name, within a frame by frame name and control name, so a rename counts as one control gone
// and another one new. The results depend on the order of calls, because a new record is worked
// out from the factors of the last pass.
class DynamicControls : public ScalvaneFixture {
protected:
    TTestForm* Shown(const std::string& Controls) {
        auto* Form = Load(FormFile(SizeableForm() + Controls + ScalvaneEntry()));
        Form->Show();
        return Form;
    }
};

// Owner and Parent are separate on purpose: the owner decides whose component count and name
// lookup the control joins, the parent what its bounds are relative to. An empty Name leaves the
// control unnamed, which the automatic naming tests need.
template <class T> T* Make(TComponent* Owner, TWinControl* Parent, const char* Name, TBounds B) {
    auto* C = new T(Owner);
    if (*Name) C->SetName(UTF8ToString(Name));
    C->SetParent(Parent);
    C->SetBounds(B[0], B[1], B[2], B[3]);
    return C;
}

// A null entry becomes "-", so a hole left in a list shows up in the comparison. Records of frame
// controls read as "Frame1.A".
std::vector<String> RecordNames(const std::vector<PCtrlInfo>& L) {
    std::vector<String> R;
    for (PCtrlInfo P : L)
        R.push_back(P ? (P->ParentName.empty() ? P->Name : P->ParentName + _D(".") + P->Name)
                      : _D("-"));
    return R;
}

// Both frames hold an A, so a child lookup that ignored the frame's name would find the wrong
// record. B and C exist in one frame each.
const std::string TwoFrames =
    Control("Ctl1", "TFontCtl", 10, 10, 100, 30) +
    Control("Frame1", "TTestFrame", 0, 100, 200, 100, "",
            Control("A", "TFontCtl", 5, 5, 50, 20) + Control("B", "TFontCtl", 5, 30, 50, 20),
            "inline") +
    Control("Frame2", "TTestFrame", 200, 100, 200, 100, "",
            Control("A", "TFontCtl", 5, 5, 50, 20) + Control("C", "TFontCtl", 5, 30, 50, 20),
            "inline");

} // namespace

TEST_F(DynamicControls, DynamicAddTakesPresentValuesDividedByTheLastFactors) {
    auto* Form = Shown(Control("Ctl1", "TFontCtl", 10, 10, 100, 30));
    // The form starts at a client size of 400 by 300, so this pass sets both factors to 2.
    ResizeClient(Form, 800, 600);
    auto* Late = Make<TFontCtl>(Form, Form, "Late", {100, 40, 60, 20});
    Late->Font()->SetSize(18);

    // Only the form's own count changed: the pass leaves the new control alone.
    ResizeClient(Form, 600, 450);
    TScalvaneInsight I(Form->Scalvane1);
    EXPECT_EQ(I.Ctrl(_D("Late")), nullptr);
    EXPECT_EQ(BoundsOf(Late), (TBounds{100, 40, 60, 20}));

    // Brings the factors back to 2 before the record is made. The reference is then 100/2, 40/2,
    // 60/2, 20/2 = 50, 20, 30, 10 and the font size 18/2 = 9.
    ResizeClient(Form, 800, 600);
    Form->Scalvane1->DynamicAdd();
    const TCtrlInfo& R = *I.Ctrl(_D("Late"));
    EXPECT_EQ(Reference(R), (TBounds{50, 20, 30, 10}));
    EXPECT_EQ(Applied(R), (TBounds{100, 40, 60, 20}));
    EXPECT_EQ(R.Font->Size(), 9);
    EXPECT_EQ(R.OldFontSize, 18);
    EXPECT_FALSE(R.ParentFont);
    EXPECT_EQ(I.AddCnt(), 1);
    EXPECT_EQ(I.CtlCnt(), Form->ComponentCount());

    // At the starting size the factors are 1, so the control lands exactly on its reference
    // values.
    ResizeClient(Form, 400, 300);
    EXPECT_EQ(BoundsOf(Late), (TBounds{50, 20, 30, 10}));
    EXPECT_EQ(Late->Font()->Size(), 9);

    // The font is divided by the font factor, the smaller one.
    ResizeClient(Form, 800, 450);
    auto* Wide = Make<TFontCtl>(Form, Form, "Wide", {100, 30, 60, 15});
    Wide->Font()->SetSize(18);
    Form->Scalvane1->DynamicAdd();
    EXPECT_EQ(Reference(*I.Ctrl(_D("Wide"))), (TBounds{50, 20, 30, 10}));
    EXPECT_EQ(I.Ctrl(_D("Wide"))->Font->Size(), 12) << "18 / 1.5, not 18 / 2";
}

TEST_F(DynamicControls, UnnamedControlsAreNumberedAndLoseTheNumberAsTheirText) {
    auto* Form = Shown("");
    auto* First = Make<TFontCtl>(Form, Form, "", {1, 1, 10, 10});
    Form->Scalvane1->DynamicAdd();
    // An unnamed control with no text has a text equal to its name, and in that state setting the
    // name sets the text as well. That is why the caption has to be cleared afterwards.
    EXPECT_EQ(First->Name(), _D("ScalvaneAdd0001"));
    EXPECT_TRUE(First->Caption().empty()) << "renaming made it the name; it goes";

    // Named controls take numbers too.
    Make<TFontCtl>(Form, Form, "Named", {1, 1, 10, 10});
    // This caption only begins with the prefix and is not the control's name, so the clearing goes
    // by the start of the text.
    Make<TFontCtl>(Form, Form, "Prefixed", {1, 1, 10, 10})->SetCaption(_D("ScalvaneAdd is here"));
    // Named and Prefixed have used up 2 and 3, so this control gets 0004 and the next one 0005.
    auto* Edit = Make<TEditCtl>(Form, Form, "", {1, 1, 10, 10});
    auto* Plain = Make<TPlainCtl>(Form, Form, "", {1, 1, 10, 10});
    Form->Scalvane1->DynamicAdd();
    EXPECT_EQ(RecordNames(TScalvaneInsight(Form->Scalvane1).Ctrls()),
              (std::vector<String>{_D("ScalvaneAdd0001"), _D("Named"), _D("Prefixed"),
                                   _D("ScalvaneAdd0004"), _D("ScalvaneAdd0005")}));
    EXPECT_TRUE(Find(Form, "Prefixed")->Caption().empty())
        << "a named control's caption with the prefix goes too";
    EXPECT_TRUE(Edit->Text().empty());
    EXPECT_EQ(Plain->Text(), _D("ScalvaneAdd0005")) << "its class publishes no text to clear";
}

TEST_F(DynamicControls, RefusedAutomaticNameLeavesTheCountsAsTheyWere) {
    // The loaded control already has the first automatic name, so giving it to the new control
    // raises the duplicate name error.
    auto* Form = Shown(Control("ScalvaneAdd0001", "TFontCtl", 10, 10, 100, 30));
    TScalvaneInsight I(Form->Scalvane1);
    const int Count = I.CtlCnt();
    Make<TFontCtl>(Form, Form, "", {1, 1, 10, 10});
    EXPECT_THROW(Form->Scalvane1->DynamicAdd(), EComponentError);
    // The number is taken before the name is set, so it stays used although no record was made.
    // CtlCnt is not brought up to date until the adding succeeds.
    EXPECT_EQ(I.AddCnt(), 1);
    EXPECT_EQ(I.CtlCnt(), Count);
    EXPECT_EQ(I.Ctrls().size(), 1u);
}

TEST_F(DynamicControls, ControlAddedToARecordedFrameGetsNoRecord) {
    auto* Form = Shown(TwoFrames);
    auto* Frame1 = Find<TWinControl>(Form, "Frame1");
    // Frame1 already has its record, and DynamicAdd does not look inside it again. A frame that is
    // itself new is recorded together with its controls, as LateFrame is further down.
    auto* Extra = Make<TFontCtl>(Frame1, Frame1, "Extra", {60, 60, 30, 10});
    Form->Scalvane1->DynamicAdd();
    EXPECT_EQ(TScalvaneInsight(Form->Scalvane1).ChildCtrl(_D("Frame1"), _D("Extra")), nullptr);
    ResizeClient(Form, 800, 600);
    EXPECT_EQ(BoundsOf(Extra), (TBounds{60, 60, 30, 10}));
}

TEST_F(DynamicControls, DynamicDeleteDropsTheRecordsOfWhatIsGone) {
    struct {
        const char* Case;
        std::function<void(TTestForm*)> Change;
        std::vector<String> Ctrls, ChildCtrls;
        // A value of -1 means that Frame1's own record is expected to be gone, so there is no
        // count to look at.
        int Frame1Count;
    } Cases[] = {
        {"frame freed",
         [](TTestForm* F) { delete Find(F, "Frame1"); },
         {_D("Ctl1"), _D("Frame2")},
         {_D("Frame2.A"), _D("Frame2.C")},
         -1},
        {"a frame's control freed",
         [](TTestForm* F) { delete Find(Find(F, "Frame1"), "A"); },
         {_D("Ctl1"), _D("Frame1"), _D("Frame2")},
         {_D("Frame1.B"), _D("Frame2.A"), _D("Frame2.C")},
         1},
        {"a frame left without components",
         [](TTestForm* F) {
             // With its last component gone the frame is passed over: both child records and the
             // count of 2 stay. With one control left, as in the case before, the freed one's
             // record is dropped.
             delete Find(Find(F, "Frame1"), "A");
             delete Find(Find(F, "Frame1"), "B");
         },
         {_D("Ctl1"), _D("Frame1"), _D("Frame2")},
         {_D("Frame1.A"), _D("Frame1.B"), _D("Frame2.A"), _D("Frame2.C")},
         2},
        {"a control renamed",
         [](TTestForm* F) { Find(F, "Ctl1")->SetName(_D("Renamed")); },
         {_D("Frame1"), _D("Frame2")},
         {_D("Frame1.A"), _D("Frame1.B"), _D("Frame2.A"), _D("Frame2.C")},
         2},
        {"a control renamed in letter case only",
         [](TTestForm* F) { Find(F, "Ctl1")->SetName(_D("CTL1")); },
         {_D("Frame1"), _D("Frame2")},
         {_D("Frame1.A"), _D("Frame1.B"), _D("Frame2.A"), _D("Frame2.C")},
         2},
        {"a frame's control renamed in letter case only, after a frame left empty",
         [](TTestForm* F) {
             delete Find(Find(F, "Frame1"), "A");
             delete Find(Find(F, "Frame1"), "B");
             // Passing over the empty Frame1 must not end the check of the frames after it:
             // Frame2.C still goes, because names are compared with their letter case.
             Find(Find(F, "Frame2"), "C")->SetName(_D("c"));
         },
         {_D("Ctl1"), _D("Frame1"), _D("Frame2")},
         {_D("Frame1.A"), _D("Frame1.B"), _D("Frame2.A")},
         2},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        auto* Form = Shown(TwoFrames);
        C.Change(Form);
        Form->Scalvane1->DynamicDelete();
        TScalvaneInsight I(Form->Scalvane1);
        EXPECT_EQ(RecordNames(I.Ctrls()), C.Ctrls) << "packed, in their order";
        EXPECT_EQ(RecordNames(I.ChildCtrls()), C.ChildCtrls);
        if (C.Frame1Count >= 0) {
            EXPECT_EQ(I.Ctrl(_D("Frame1"))->ChildCtlCnt, C.Frame1Count);
        }
        // The stored count follows the form even where a rename changed no number of components.
        EXPECT_EQ(I.CtlCnt(), Form->ComponentCount());
        Free(Form);
    }
}

TEST_F(DynamicControls, RenamedControlGetsANewRecordFromDynamicAdd) {
    auto* Form = Shown(TwoFrames);
    // DynamicDelete drops the record under the old name and DynamicAdd appends one under the new
    // name, hence the place at the end. DynamicAdd alone would leave the old record in the list.
    Find(Form, "Ctl1")->SetName(_D("Renamed"));
    Form->Scalvane1->DynamicDelete();
    Form->Scalvane1->DynamicAdd();
    EXPECT_EQ(RecordNames(TScalvaneInsight(Form->Scalvane1).Ctrls()),
              (std::vector<String>{_D("Frame1"), _D("Frame2"), _D("Renamed")}));
}

// The pass brings the records up to date by itself only when both of the form's
// counts have changed, and then only in the direction the totals show.
TEST_F(DynamicControls, PassSyncsTheRecordsWhenBothCountsChange) {
    auto* Form = Shown(TwoFrames);
    TScalvaneInsight I(Form->Scalvane1);

    auto* Late = Make<TTestFrame>(Form, Form, "LateFrame", {0, 200, 100, 50});
    for (const char* Name : {"X", "Y", "Z"})
        Make<TFontCtl>(Late, Late, Name, {10, 10, 20, 10});
    // The form's own count rises by one (two made, Ctl1 freed below) and the frames' count by
    // three. Both differ and the total is four higher, so the pass adds and does not drop.
    Make<TFontCtl>(Form, Form, "Late2", {10, 10, 20, 10});
    delete Find(Form, "Ctl1");
    ResizeClient(Form, 800, 600);
    EXPECT_EQ(RecordNames(I.Ctrls()), (std::vector<String>{_D("Ctl1"), _D("Frame1"), _D("Frame2"),
                                                           _D("LateFrame"), _D("Late2")}))
        << "the totals grew: records are added, the freed control's stays";
    EXPECT_EQ(RecordNames(I.ChildCtrls()).back(), _D("LateFrame.Z"));
    // The record is made with the factors of the pass before, which were 1, and then placed with
    // the new factor 2: 10, 10, 20, 10 becomes 20, 20, 40, 20.
    EXPECT_EQ(BoundsOf(Find(Late, "X")), (TBounds{20, 20, 40, 20})) << "placed by the same pass";

    // The form loses one component and the frames lose two, so the total shrinks and the pass
    // drops records. Ctl1's leftover record from the step before goes with them.
    delete Find(Form, "Frame2");
    ResizeClient(Form, 400, 300);
    EXPECT_EQ(RecordNames(I.Ctrls()),
              (std::vector<String>{_D("Frame1"), _D("LateFrame"), _D("Late2")}));
    EXPECT_EQ(RecordNames(I.ChildCtrls()),
              (std::vector<String>{_D("Frame1.A"), _D("Frame1.B"), _D("LateFrame.X"),
                                   _D("LateFrame.Y"), _D("LateFrame.Z")}));
    EXPECT_EQ(I.ChildCtlCnt(), 5);

    // One control fewer on the form and one more in a frame: the totals are equal, so
    // the records of what is gone are dropped.
    delete Find(Form, "Late2");
    Make<TFontCtl>(Find(Form, "Frame1"), Find<TWinControl>(Form, "Frame1"), "D", {5, 55, 50, 20});
    ResizeClient(Form, 800, 600);
    EXPECT_EQ(RecordNames(I.Ctrls()), (std::vector<String>{_D("Frame1"), _D("LateFrame")}));
    // This counts the controls present in the frames, not the records: A, B and D in Frame1 and X,
    // Y and Z in LateFrame. D is counted although this pass only dropped records.
    EXPECT_EQ(I.ChildCtlCnt(), 6);
}

TEST_F(DynamicControls, DesignModeInstanceIgnoresBoth) {
    auto* Form = LoadDesigning(
        FormFile(SizeableForm() + Control("Ctl1", "TFontCtl", 10, 10, 100, 30) + ScalvaneEntry()));
    Form->Scalvane1->DynamicAdd();
    Form->Scalvane1->DynamicDelete();
    // In the designer the lists are not even created, so neither call may rely on them being
    // there.
    EXPECT_FALSE(TScalvaneInsight(Form->Scalvane1).HasRecordLists());
    EXPECT_EQ(TScalvaneInsight(Form->Scalvane1).AddCnt(), 0);
}

TEST_F(DynamicControls, LookupsAfterRenamesDropsAndAddsFindWhatAScanFinds) {
    auto* Form = Shown(TwoFrames);
    TScalvaneInsight I(Form->Scalvane1);
    // Fetches both lists anew at each step, since adding and dropping change them, and takes a
    // plain scan as the truth: the first record with exactly that name, or -1.
    auto ExpectLookupsAsScans = [&](const char* Step) {
        SCOPED_TRACE(Step);
        const std::vector<PCtrlInfo> Ctrls = I.Ctrls(), Children = I.ChildCtrls();
        // "ctl1" differs from a record in letter case only, and "A" exists only inside the frames,
        // so both must give -1 in the form's own list.
        for (const Char* Name : {_D("Ctl1"), _D("ctl1"), _D("Moved"), _D("Frame1"), _D("Frame2"),
                                 _D("Late"), _D("A")}) {
            int First = -1;
            for (size_t K = 0; K < Ctrls.size() && First < 0; ++K)
                if (Ctrls[K]->Name == Name) First = static_cast<int>(K);
            EXPECT_EQ(I.IndexOfCtrl(Name), First) << StringToUTF8(Name);
            for (const Char* Frame : {_D("Frame1"), _D("Frame2")}) {
                int FirstChild = -1;
                for (size_t K = 0; K < Children.size() && FirstChild < 0; ++K)
                    if (Children[K]->ParentName == Frame && Children[K]->Name == Name)
                        FirstChild = static_cast<int>(K);
                EXPECT_EQ(I.IndexOfChildCtrl(Frame, Name), FirstChild) << StringToUTF8(Name);
            }
        }
    };
    ExpectLookupsAsScans("loaded");

    // A renamed control keeps its old record; one given the old name is placed from it.
    auto* Ctl1 = Find(Form, "Ctl1");
    Ctl1->SetName(_D("Moved"));
    auto* Heir = Make<TFontCtl>(Form, Form, "Ctl1", {1, 1, 5, 5});
    // Records the control now called Moved. The new Ctl1 gets none of its own, because a record of
    // that name is still there.
    Form->Scalvane1->DynamicAdd();
    ExpectLookupsAsScans("renamed and added");
    ResizeClient(Form, 800, 600);
    // Twice the old record's 10, 10, 100, 30. The heir's own bounds of 1, 1, 5, 5 play no part.
    EXPECT_EQ(BoundsOf(Heir), (TBounds{20, 20, 200, 60}));

    delete Find(Find(Form, "Frame1"), "B");
    delete Find(Form, "Frame2");
    delete Heir;
    // Made before DynamicDelete, which must not record it; it appears after the DynamicAdd that
    // follows.
    Make<TFontCtl>(Form, Form, "Late", {100, 40, 60, 20});
    Form->Scalvane1->DynamicDelete();
    ExpectLookupsAsScans("dropped and packed");
    EXPECT_EQ(RecordNames(I.Ctrls()), (std::vector<String>{_D("Frame1"), _D("Moved")}));
    // Packing moved Moved from index 3 to 1, and Late is appended at 2, so a lookup still holding
    // positions from before the pack would fail here.
    Form->Scalvane1->DynamicAdd();
    ExpectLookupsAsScans("added after the pack");
    EXPECT_EQ(RecordNames(I.Ctrls()), (std::vector<String>{_D("Frame1"), _D("Moved"), _D("Late")}));
    EXPECT_EQ(RecordNames(I.ChildCtrls()), (std::vector<String>{_D("Frame1.A")}));
}

// The rescale pass that every size change of the form's client area runs: the
// factors, the geometry and fonts from the records, and what it leaves alone.
#include "ScalvaneFixture.h"

namespace {

class Rescale : public ScalvaneFixture {
protected:
    // A shown form, 400 x 300 at design, with the controls given.
    TTestForm* Shown(const std::string& Controls, const std::string& Props = "",
                     const std::string& FormLines = "") {
        // The form's own property lines go in before the controls, because a form file lists an
        // object's properties ahead of its child objects.
        auto* Form = Load(FormFile(SizeableForm() + FormLines + Controls + ScalvaneEntry(Props)));
        // Showing already runs a pass at the design size, so tests that count events or messages
        // take their starting point after this. It also moves an edge of 0 to 1.
        Form->Show();
        return Form;
    }
};

// A control made by the program at 1, 1, 5, 5.
TControl* Make(TWinControl* Form, const String& Name) {
    // The form owns the control, so it shows up among the form's components and is freed with it.
    // No record exists until DynamicAdd is called, unless the name is one that already has a
    // record.
    auto* C = new TFontCtl(Form);
    C->SetName(Name);
    C->SetParent(Form);
    C->SetBounds(1, 1, 5, 5);
    return C;
}

// An own font of the given height in pixels at 96 pixels per inch: -11 reads 8
// points, -3 reads 2, -1 reads 1.
std::string OwnFont(int Height) {
    // Points are pixels x 72 / 96, rounded: 8.25 gives 8, 2.25 gives 2 and 0.75 gives 1.
    // ParentFont is off so that the control has a font for the pass to scale.
    return "Font.Height = " + std::to_string(Height) + "\nParentFont = False\n";
}

} // namespace

TEST_F(Rescale, ClientSizeAndPixelsPerInchGiveTheFactors) {
    struct {
        // The design size is converted to the running resolution before the client size is divided
        // by it. From 96 to 120 the reference is 500 x 375, so that client gives 1.0 on both axes;
        // from 120 to 96 it is 320 x 240, so 800 x 600 gives 2.5.
        int DesignDpi, RunDpi, Width, Height;
        double Sx, Sy;
    } Cases[] = {
        {96, 96, 800, 450, 2.0, 1.5},
        {96, 120, 500, 375, 1.0, 1.0},
        {120, 96, 800, 600, 2.5, 2.5},
        {96, 96, 200, 600, 0.5, 2.0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::to_string(C.DesignDpi) + " to " + std::to_string(C.RunDpi) + ", " +
                     std::to_string(C.Width) + " x " + std::to_string(C.Height));
        // Set before the form is loaded, so that loading, the first show and the resize all run at
        // the same resolution.
        SetScreenDpi(C.RunDpi);
        auto* Form = Load(FormFile(SizeableForm() + Control("Ctl1", "TFontCtl", 10, 20, 100, 30) +
                                   ScalvaneEntry("", Metrics(400, 300, C.DesignDpi))));
        Form->Show();
        ResizeClient(Form, C.Width, C.Height);
        ASSERT_FALSE(Form->Exits.empty());
        EXPECT_DOUBLE_EQ(Form->Exits.back().XScale, C.Sx);
        EXPECT_DOUBLE_EQ(Form->Exits.back().YScale, C.Sy);
        TScalvaneInsight I(Form->Scalvane1);
        EXPECT_DOUBLE_EQ(I.PrevScaleX(), C.Sx);
        EXPECT_DOUBLE_EQ(I.PrevScaleY(), C.Sy);
        // Fonts have a single factor, the smaller of the two, so text does not outgrow the tighter
        // axis: with 0.5 and 2.0 it is 0.5.
        EXPECT_DOUBLE_EQ(I.PrevScaleF(), std::min(C.Sx, C.Sy));
        Free(Form);
    }
}

TEST_F(Rescale, ControlsAreSetFromTheirRecordsBeforeTheFormHandlesTheSize) {
    auto* Form =
        Shown(Control("Ctl1", "TFontCtl", 10, 20, 100, 30, OwnFont(-11)) +
              Control("Halves", "TFontCtl", 5, 5, 5, 5) +
              Control("Frame1", "TTestFrame", 0, 100, 200, 100, "",
                      Control("Inner1", "TFontCtl", 10, 20, 100, 30, OwnFont(-11)), "inline"));
    // The show has already sent sizes and raised the event, so the count is noted and the events
    // are cleared to look at one pass alone.
    const int SizesBefore = Form->SizesReceived();
    Form->Exits.clear();

    // The factors are 800 / 400 = 2 and 450 / 300 = 1.5, which makes the font factor 1.5.
    ResizeClient(Form, 800, 450);
    auto* Ctl1 = Find(Form, "Ctl1");
    auto* Inner1 = Find(Find(Form, "Frame1"), "Inner1");
    EXPECT_EQ(BoundsOf(Ctl1), (TBounds{20, 30, 200, 45}));
    // A control inside a frame is scaled in the frame's own coordinates, so Inner1 gets the same
    // numbers as Ctl1 and the frame's position is not added.
    EXPECT_EQ(BoundsOf(Inner1), (TBounds{20, 30, 200, 45}));
    EXPECT_EQ(BoundsOf(Find(Form, "Frame1")), (TBounds{1, 150, 400, 150}))
        << "a left edge of 0 moves in";
    EXPECT_EQ(BoundsOf(Find(Form, "Halves")), (TBounds{10, 8, 10, 8})) << "7.5 rounds up";
    // The reference of 8 points x 1.5 gives 12, for the controls with their own fonts as for the
    // form.
    EXPECT_EQ(FontSize(Ctl1), 12);
    EXPECT_EQ(FontSize(Inner1), 12);
    EXPECT_EQ(Form->Font()->Size(), 12);

    TScalvaneInsight I(Form->Scalvane1);
    // A record holds both the design values, which each pass reads, and the values last applied.
    // Font stays at 8 points as the reference while OldFontSize follows the 12 that was set.
    const TCtrlInfo& R = *I.Ctrl(_D("Ctl1"));
    EXPECT_EQ(Reference(R), (TBounds{10, 20, 100, 30})) << "the reference never changes";
    EXPECT_EQ(Applied(R), (TBounds{20, 30, 200, 45}));
    EXPECT_EQ(R.Font->Size(), 8);
    EXPECT_EQ(R.OldFontSize, 12);
    EXPECT_EQ(Applied(*I.ChildCtrl(_D("Frame1"), _D("Inner1"))), (TBounds{20, 30, 200, 45}));

    ASSERT_EQ(Form->Exits.size(), 1u);
    EXPECT_EQ(Form->Exits[0].Sender, Form->Scalvane1);
    EXPECT_EQ(Form->Exits[0].XScale, 2.0);
    EXPECT_EQ(Form->Exits[0].YScale, 1.5);
    // The form's own count of sizes at the moment of the event still equals the count before the
    // resize, so the controls were already placed when the form's handling began.
    EXPECT_EQ(Form->Exits[0].SizesSeenByForm, SizesBefore)
        << "the event comes before the form's own handling";
    EXPECT_EQ(Form->SizesReceived(), SizesBefore + 1);
    EXPECT_TRUE(I.IsResized());
    EXPECT_EQ(Desktop::Get().LockedWindow(), nullptr);
}

TEST_F(Rescale, FormFontRoundsToNearestAndControlFontsTruncate) {
    struct {
        int FormHeight, CtlHeight; // font heights in pixels
        int Width;                 // new client width; the height stays
        int FormSize, CtlSize;
    } Cases[] = {
        {-11, -11, 380, 8, 7}, // font factor 0.95: 7.6 + 0.5 for the form, 7.6 for the control
        {-1, -3, 160, 0,
         1}, // 0.4: the form's 1 gives 0, the control's 2 gives 0 and is raised to 1
        {-11, -11, 600, 12, 12},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Width);
        auto* Form = Shown(Control("Ctl1", "TFontCtl", 10, 20, 100, 30, OwnFont(C.CtlHeight)), "",
                           "Font.Height = " + std::to_string(C.FormHeight) + "\n");
        // The height of 450 gives 1.5 on that axis, so the width is never the larger factor and
        // decides the font factor: 380 / 400 = 0.95 and 160 / 400 = 0.4.
        ResizeClient(Form, C.Width, 450);
        EXPECT_EQ(Form->Font()->Size(), C.FormSize);
        EXPECT_EQ(FontSize(Find(Form, "Ctl1")), C.CtlSize);
        Free(Form);
    }
}

TEST_F(Rescale, ValuesThatComeOutAsZeroBecomeOneOnEveryPass) {
    auto* Form = Shown(Control("Corner", "TFontCtl", 0, 0, 1, 50) +
                       Control("Neg", "TFontCtl", -11, -21, 60, 40));
    auto* Corner = Find(Form, "Corner");
    auto* Neg = Find(Form, "Neg");
    // The form already stands at 400 x 300, so it goes by way of 401 to get a real size change
    // back to the design size.
    ResizeClient(Form, 401, 300);
    ResizeClient(Form, 400, 300);
    EXPECT_EQ(BoundsOf(Corner), (TBounds{1, 1, 1, 50})) << "moved in at the design size";
    // Adding 0.5 and cutting towards zero moves negative values up by one. The designed -11
    // becomes a reference of -10, and -10 x 1 + 0.5 = -9.5 is placed as -9.
    EXPECT_EQ(BoundsOf(Neg), (TBounds{-9, -19, 60, 40})) << "from a reference of -10, -20";
    ResizeClient(Form, 160, 300);
    EXPECT_EQ(BoundsOf(Corner), (TBounds{1, 1, 1, 50})) << "1 x 0.4 + 0.5 gives 0";
    // With a width factor of 0.4 the left edge is -10 x 0.4 + 0.5 = -3.5, cut to -3, and the width
    // is 60 x 0.4 = 24. The height factor is still 1, so the top stays at -19.
    EXPECT_EQ(BoundsOf(Neg), (TBounds{-3, -19, 24, 40}));
    for (int Pass = 0; Pass < 3; ++Pass) {
        // The first round comes back from a width of 160 and the second goes by way of a height of
        // 301. Scaling from the values last placed would let Neg creep from -9 towards zero.
        ResizeClient(Form, 400, 300 + Pass % 2);
        ResizeClient(Form, 400, 300);
        EXPECT_EQ(BoundsOf(Corner), (TBounds{1, 1, 1, 50}));
        EXPECT_EQ(BoundsOf(Neg), (TBounds{-9, -19, 60, 40}))
            << "always from the record, never from -9";
    }
}

TEST_F(Rescale, ZeroClientWidthOrHeightLeavesOnePixelAndZeroFactors) {
    struct {
        WORD Width, Height;
        TBounds Bounds;
    } Cases[] = {{0, 300, {1, 20, 1, 30}}, {400, 0, {10, 1, 100, 1}}};
    // On the empty axis position and size come out as 0 and are raised to 1; the other axis keeps
    // factor 1. The font factor is the smaller one, 0: the control's font is raised to 1 point,
    // but the form's stays at 0.
    for (const auto& C : Cases) {
        auto* Form = Shown(Control("Ctl1", "TFontCtl", 10, 20, 100, 30, OwnFont(-11)));
        // A window sized down to its frame: the window manager reports the empty client area.
        SendMessageW(Form->Handle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(C.Width, C.Height));
        EXPECT_EQ(BoundsOf(Find(Form, "Ctl1")), C.Bounds);
        EXPECT_EQ(FontSize(Find(Form, "Ctl1")), 1);
        EXPECT_EQ(Form->Font()->Size(), 0);
        TScalvaneInsight I(Form->Scalvane1);
        EXPECT_EQ(I.PrevScaleF(), 0.0);
        // Picks the empty axis: a non-zero width means that this case has the zero height.
        EXPECT_EQ(C.Width ? I.PrevScaleY() : I.PrevScaleX(), 0.0);

        // A control registered now skips the division by the zero factors.
        auto* Late = Make(Form, _D("Late"));
        Late->Font()->SetSize(14);
        Form->Scalvane1->DynamicAdd();
        const TCtrlInfo& R = *I.Ctrl(_D("Late"));
        // Registration divides the present bounds by the stored factors to get design values. An
        // axis with factor 0 is not divided and gets 0, while the other gives 1 and 5 from the
        // control's 1, 1, 5, 5. The font keeps its 14 points undivided as well.
        EXPECT_EQ(Reference(R), C.Width ? (TBounds{1, 0, 5, 0}) : (TBounds{0, 1, 0, 5}));
        EXPECT_EQ(R.Font->Size(), 14);
        EXPECT_EQ(R.OldFontSize, 0);
        Free(Form);
    }
}

TEST_F(Rescale, ZeroReferenceSizeKeepsFactorOneOnThatAxis) {
    // The form is written out here because its client width has to be 0. With a reference of 0 x
    // 300 there is nothing to divide the width by, so that axis keeps factor 1, and 450 / 300
    // gives 1.5 for the other.
    auto* Form =
        Load(FormFile("BorderStyle = bsNone\nClientWidth = 0\nClientHeight = 300\n" +
                      Control("Ctl1", "TFontCtl", 10, 20, 100, 30) + ScalvaneEntry("", "")));
    Form->Show();
    ResizeClient(Form, 800, 450);
    ASSERT_FALSE(Form->Exits.empty());
    EXPECT_EQ(Form->Exits.back().XScale, 1.0);
    EXPECT_EQ(Form->Exits.back().YScale, 1.5);
    EXPECT_EQ(BoundsOf(Find(Form, "Ctl1")), (TBounds{10, 30, 100, 45}));
}

TEST_F(Rescale, ResizeFontFalseChangesNoFontAndKeepsParentFont) {
    auto* Form = Shown(Control("Own", "TFontCtl", 10, 20, 100, 30, OwnFont(-11)) +
                           Control("Follower", "TFontCtl", 10, 60, 100, 30),
                       "ResizeFont = False\n");
    ResizeClient(Form, 800, 600);
    auto* Own = Find(Form, "Own");
    auto* Follower = Find(Form, "Follower");
    // Both factors are 2 and the geometry follows them, so the pass did run and left out only the
    // fonts.
    EXPECT_EQ(BoundsOf(Own), (TBounds{20, 40, 200, 60}));
    EXPECT_EQ(Form->Font()->Size(), 8);
    EXPECT_EQ(FontSize(Own), 8);
    EXPECT_FALSE(Own->ParentFont());
    EXPECT_EQ(FontSize(Follower), 8);
    // Assigning a font of its own to a control would switch ParentFont off, so this also shows
    // that the pass did not touch the follower's font.
    EXPECT_TRUE(Follower->ParentFont());
}

TEST_F(Rescale, NamesInNoResizeFntCtlKeepTheirFontTheFormsNameIncluded) {
    auto* Form = Shown(Control("Own", "TFontCtl", 10, 20, 100, 30, OwnFont(-11)) +
                           Control("Kept", "TFontCtl", 10, 60, 100, 30, OwnFont(-11)) +
                           Control("Follower", "TFontCtl", 10, 100, 100, 30),
                       "NoResizeFntCtl = 'testform;Kept'\n");
    // Both factors are 1.5, so a font that is not held back goes from 8 to 12. The entry
    // 'testform' stands for the form itself and matches without regard to letter case.
    ResizeClient(Form, 600, 450);
    EXPECT_EQ(Form->Font()->Size(), 8);
    EXPECT_EQ(FontSize(Find(Form, "Own")), 12);
    EXPECT_EQ(FontSize(Find(Form, "Kept")), 8);
    EXPECT_EQ(BoundsOf(Find(Form, "Kept")), (TBounds{15, 90, 150, 45})) << "still placed";
    EXPECT_TRUE(Find(Form, "Follower")->ParentFont());
    EXPECT_EQ(FontSize(Find(Form, "Follower")), 8) << "follows the unscaled form font";
}

// The application turns a control's ParentFont off between passes: the next pass
// takes its reference font again, dividing by the font factor stored so far, and
// that factor is already this pass's once an earlier control has been placed.
TEST_F(Rescale, ParentFontSwitchedOffBetweenPassesTakesTheReferenceFontAgain) {
    struct {
        bool SwitchedFirst;
        int Reference, Size;
    } Cases[] = {{true, 8, 16}, {false, 6, 12}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.SwitchedFirst ? "switched control placed first" : "placed second");
        const std::string Switched = Control("Switched", "TFontCtl", 10, 20, 100, 30);
        const std::string Other = Control("Other", "TFontCtl", 10, 60, 100, 30, OwnFont(-11));
        // The order in the form file is the order in which the pass places the controls, and this
        // is what the two cases vary.
        auto* Form = Shown(C.SwitchedFirst ? Switched + Other : Other + Switched);
        ResizeClient(Form, 600, 450);
        auto* Ctl = Find(Form, "Switched");
        EXPECT_EQ(FontSize(Ctl), 12) << "follows the form's 8 x 1.5";
        // The control keeps the 12 points it had taken from the form, now as a font of its own.
        Ctl->SetParentFont(false);

        ResizeClient(Form, 800, 600);
        const TCtrlInfo& R = *TScalvaneInsight(Form->Scalvane1).Ctrl(_D("Switched"));
        // Placed first, the control is divided by the old factor: 12 / 1.5 = 8, then 8 x 2 = 16.
        // Placed second, the stored factor is already 2: 12 / 2 = 6, then 6 x 2 = 12, so it stays
        // at 12 while the form's font grows to 16.
        EXPECT_EQ(R.Font->Size(), C.Reference);
        EXPECT_FALSE(R.OrgParentFont);
        EXPECT_FALSE(Ctl->ParentFont());
        EXPECT_EQ(FontSize(Ctl), C.Size);
        EXPECT_EQ(Form->Font()->Size(), 16);
        Free(Form);
    }
}

TEST_F(Rescale, AnySeriesOfPassesEndingAtTheDesignSizeRestoresEveryControl) {
    auto* Form = Shown(Control("Ctl1", "TFontCtl", 13, 27, 101, 33, OwnFont(-11)) +
                       Control("Follower", "TFontCtl", 201, 7, 57, 19) +
                       Control("Plain", "TPlainCtl", 97, 211, 77, 23) +
                       Control("Box", "TBoxCtl", 7, 101, 150, 90, OwnFont(-13),
                               Control("InBox", "TEditCtl", 11, 13, 67, 21) +
                                   Control("InBox2", "TFontCtl", 3, 51, 71, 17, OwnFont(-16))) +
                       Control("Frame1", "TTestFrame", 211, 101, 170, 150, "",
                               Control("Inner1", "TFontCtl", 9, 9, 55, 19, OwnFont(-15)) +
                                   Control("Inner2", "TEditCtl", 9, 41, 121, 21),
                               "inline"));
    struct TShot {
        TBounds Bounds;
        int Size;
        bool ParentFont;
    };
    std::vector<TControl*> All;
    // The controls in Box are owned by the form and turn up in this loop, but those in a frame are
    // owned by the frame and need the inner loop. The pointers stay valid because nothing is
    // created or freed before the comparison.
    for (int I = 0; I < Form->ComponentCount(); ++I)
        if (auto* C = DynamicCast<TControl>(Form->Components(I))) {
            All.push_back(C);
            if (C->Is<TFrame>())
                for (int J = 0; J < C->ComponentCount(); ++J)
                    All.push_back(static_cast<TControl*>(C->Components(J)));
        }
    // Taken after the first show's pass. No control here has an edge at 0, so that pass moved none
    // of them in.
    std::vector<TShot> Designed;
    for (TControl* C : All)
        Designed.push_back({BoundsOf(C), C->Font()->Size(), C->ParentFont()});

    // Each pass starts from the records, so rounding does not add up. At width 137 Box's left edge
    // of 7 becomes 7 x 0.3425 + 0.5, cut to 2; scaling that 2 back up would give 6.
    for (auto [W, H] : std::vector<std::pair<int, int>>{
             {517, 233}, {1013, 777}, {137, 456}, {401, 299}, {800, 600}})
        ResizeClient(Form, W, H);
    ResizeClient(Form, 400, 300);
    for (size_t I = 0; I < All.size(); ++I) {
        SCOPED_TRACE(StringToUTF8(All[I]->Name()));
        EXPECT_EQ(BoundsOf(All[I]), Designed[I].Bounds);
        EXPECT_EQ(All[I]->Font()->Size(), Designed[I].Size);
        EXPECT_EQ(All[I]->ParentFont(), Designed[I].ParentFont);
    }
    EXPECT_EQ(Form->Font()->Size(), 8);
}

TEST_F(Rescale, SameNamedControlsOfTwoFramesArePlacedFromTheirOwnRecords) {
    auto* Form = Shown(Control("Frame1", "TTestFrame", 0, 0, 200, 150, "",
                               Control("Btn", "TFontCtl", 10, 20, 50, 20), "inline") +
                       Control("Frame2", "TTestFrame", 200, 0, 200, 150, "",
                               Control("Btn", "TFontCtl", 30, 40, 70, 30), "inline"));
    TScalvaneInsight I(Form->Scalvane1);
    ASSERT_EQ(I.ChildCtrls().size(), 2u);
    // Both records carry the name Btn, so the frame's name is what tells them apart. A lookup by
    // control name alone would place both buttons from the first record.
    EXPECT_EQ(I.ChildCtrls()[0]->ParentName, _D("Frame1"));
    EXPECT_EQ(I.ChildCtrls()[1]->ParentName, _D("Frame2"));
    ResizeClient(Form, 800, 600);
    EXPECT_EQ(BoundsOf(Find(Find(Form, "Frame1"), "Btn")), (TBounds{20, 40, 100, 40}));
    EXPECT_EQ(BoundsOf(Find(Find(Form, "Frame2"), "Btn")), (TBounds{60, 80, 140, 60}));
}

TEST_F(Rescale, RecordsAreFoundByTheExactNameTheyWereMadeUnder) {
    // Two controls the form file leaves unnamed: two records of the empty name.
    const std::string Unnamed =
        "object TFontCtl\nLeft = 10\nTop = 100\nWidth = 50\nHeight = 20\nend\n"
        "object TFontCtl\nLeft = 10\nTop = 150\nWidth = 60\nHeight = 25\nend\n";
    auto* Form = Shown(Control("Ctl1", "TFontCtl", 10, 20, 100, 30) +
                       Control("Ctl2", "TFontCtl", 10, 60, 100, 30) + Unnamed);
    ASSERT_EQ(TScalvaneInsight(Form->Scalvane1).Ctrls().size(), 4u);
    // Changes only the letter case. The record still says "Ctl2" and records are compared exactly,
    // unlike the names in the exclusion lists, so the pass finds nothing for this control.
    Find(Form, "Ctl2")->SetName(_D("ctl2"));
    // The old control has to go first, since two components of one owner cannot share a name. Its
    // record stays behind and is taken up by the new control.
    delete Find(Form, "Ctl1");
    auto* Heir = Make(Form, _D("Ctl1"));
    ResizeClient(Form, 800, 600);
    EXPECT_EQ(BoundsOf(Find(Form, "ctl2")), (TBounds{10, 60, 100, 30})) << "letter case counts";
    // The new control stood at 1, 1, 5, 5, but the record's 10, 20, 100, 30 doubled is what it
    // gets.
    EXPECT_EQ(BoundsOf(Heir), (TBounds{20, 40, 200, 60}))
        << "placed from the record its name still has";
    // Unnamed controls cannot be found by name, so the components are searched. Both land on the
    // first record, 10, 100, 50, 20 doubled, and the second one's 150, 60 and 25 are not used.
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        auto* C = DynamicCast<TControl>(Form->Components(I));
        if (C && C->Name().empty()) {
            EXPECT_EQ(BoundsOf(C), (TBounds{20, 200, 100, 40})) << "each from the first record";
        }
    }
}

TEST_F(Rescale, ControlNamedInNoResizeCtlAfterLoadingIsNoLongerPlaced) {
    auto* Form = Shown(Control("Ctl1", "TFontCtl", 10, 20, 100, 30) +
                       Control("Ctl2", "TFontCtl", 10, 60, 100, 30) +
                       Control("Frame1", "TTestFrame", 0, 100, 200, 100, "",
                               Control("Inner1", "TFontCtl", 5, 5, 50, 20), "inline") +
                       Control("Frame2", "TTestFrame", 200, 100, 200, 100, "",
                               Control("Inner2", "TFontCtl", 5, 5, 50, 20) +
                                   Control("Inner3", "TFontCtl", 5, 30, 50, 20),
                               "inline"));
    // The records already exist at this point. Changing the list does not remove them; the pass
    // asks the list again before it places a control.
    Form->Scalvane1->SetNoResizeCtl(_D("Ctl1;Frame1;Inner2"));
    ResizeClient(Form, 800, 600);
    // A frame's control is asked about by its own name at each pass, too.
    EXPECT_EQ(BoundsOf(Find(Find(Form, "Frame2"), "Inner2")), (TBounds{5, 5, 50, 20}));
    EXPECT_EQ(BoundsOf(Find(Find(Form, "Frame2"), "Inner3")), (TBounds{10, 60, 100, 40}));
    TScalvaneInsight I(Form->Scalvane1);
    EXPECT_NE(I.Ctrl(_D("Ctl1")), nullptr) << "the record stays";
    EXPECT_EQ(BoundsOf(Find(Form, "Ctl1")), (TBounds{10, 20, 100, 30}));
    // Where the first show's rescale left it: at 0 it was moved one pixel in.
    EXPECT_EQ(BoundsOf(Find(Form, "Frame1")), (TBounds{1, 100, 200, 100}));
    // Inner1 is not in the list itself, but the pass does not go into a frame that is left out, so
    // it stays unscaled too.
    EXPECT_EQ(BoundsOf(Find(Find(Form, "Frame1"), "Inner1")), (TBounds{5, 5, 50, 20}));
    EXPECT_EQ(BoundsOf(Find(Form, "Ctl2")), (TBounds{20, 120, 200, 60}));
}

TEST_F(Rescale, FormWithoutRecordsStillScalesItsFontFromTheReference) {
    auto* Form = Shown("");
    // Set by the program after loading. The pass overwrites it with 8 x 1.5 = 12; scaling the
    // present 20 would give 30.
    Form->Font()->SetSize(20);
    ResizeClient(Form, 800, 450);
    EXPECT_EQ(Form->Font()->Size(), 12)
        << "the copy taken at load is the reference, not the present font";
    TScalvaneInsight I(Form->Scalvane1);
    // The stored factors are updated only when a control is placed, so without records they stay
    // at 1, although the event reports the true 2.0.
    EXPECT_EQ(I.PrevScaleX(), 1.0) << "no control was placed";
    EXPECT_EQ(I.PrevScaleF(), 1.0);
    ASSERT_FALSE(Form->Exits.empty());
    EXPECT_EQ(Form->Exits.back().XScale, 2.0);
}

TEST_F(Rescale, AlignedAndAnchoredControlsEndWhereTheFormsRealignmentPutsThem) {
    auto* Form =
        Shown(Control("Status", "TPanel", 0, 270, 400, 30, "Align = alBottom\n") +
              Control("Fill", "TPanel", 0, 0, 400, 270, "Align = alClient\n") +
              Control("Corner", "TPanel", 300, 240, 80, 20, "Anchors = [akRight, akBottom]\n"));
    // The factors are 2 and 1.5, so the pass puts Corner at 600, 360. Anchor distances still
    // measured from the 400 x 300 client would then move it by another 400 and 150.
    ResizeClient(Form, 800, 450);
    // The pass moves the left edge of 0 in; the form's own alignment takes it back.
    EXPECT_EQ(BoundsOf(Find(Form, "Status")), (TBounds{0, 405, 800, 45}));
    EXPECT_EQ(BoundsOf(Find(Form, "Fill")), (TBounds{0, 0, 800, 405}));
    // Anchor rules taken while the pass set the control refer to the new client
    // size, so the alignment that follows leaves it where the pass put it.
    EXPECT_EQ(BoundsOf(Find(Form, "Corner")), (TBounds{600, 360, 160, 30}));
}

// Aligned controls at the design size stand as designed whatever sizes came before:
// three stacked along the top (one a pixel high) after a pass at a 1 x 1 client,
// and a client-aligned panel that sizes itself to what it holds, which its
// alignment overrules, after a drag, a maximize and a resize through the window.
TEST_F(Rescale, AlignedControlsStandAsDesignedAfterAnyPasses) {
    // The panel that is one pixel high takes each place in the stack in turn: top, middle and
    // bottom.
    for (int Thin = 0; Thin < 3; ++Thin) {
        SCOPED_TRACE(Thin);
        std::string Stack;
        for (int I = 0, Top = 0; I < 3; ++I) {
            const int H = I == Thin ? 1 : 40;
            Stack += Control("T" + std::to_string(I), "TPanel", 0, Top, 400, H, "Align = alTop\n");
            Top += H;
        }
        auto* Form = Load(FormFile("BorderStyle = bsNone\nClientWidth = 400\nClientHeight = 300\n" +
                                   Stack + ScalvaneEntry()));
        Form->Show();
        std::vector<TBounds> Designed;
        for (const char* N : {"T0", "T1", "T2"})
            Designed.push_back(BoundsOf(Find(Form, N)));
        // At 1 x 1 the pass gives all three panels a top of 1 and a height of 1, so their order
        // can no longer be read from their positions. The return to 400 x 300 has to rebuild it.
        ResizeClient(Form, 1, 1);
        ResizeClient(Form, 400, 300);
        for (int I = 0; I < 3; ++I)
            EXPECT_EQ(BoundsOf(Find(Form, ("T" + std::to_string(I)).c_str())), Designed[I]) << I;
        Free(Form);
    }
    auto* Form =
        Shown(Control("Fill", "TPanel", 0, 0, 400, 300, "Align = alClient\nAutoSize = True\n",
                      Control("Small", "TPanel", 0, 0, 5, 5)));
    auto* Fill = Find(Form, "Fill");
    EXPECT_EQ(BoundsOf(Fill), (TBounds{0, 0, 400, 300}));
    const HWND Wnd = Form->Handle();
    Desktop::Get().Drag(Wnd, WMSZ_RIGHT, {{200, 0}});
    // The drag moves the window's edge and not a stated client size, so the panel is compared with
    // the client width the form reports.
    EXPECT_EQ(Fill->Width(), Form->ClientWidth());
    ShowWindow(Wnd, SW_MAXIMIZE);
    EXPECT_EQ(Fill->Width(), Form->ClientWidth());
    ShowWindow(Wnd, SW_RESTORE);
    ResizeClient(Form, 304, 300);
    EXPECT_EQ(BoundsOf(Fill), (TBounds{0, 0, 304, 300}));
}

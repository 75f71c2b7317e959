/*
 * Builds small trees of controls and checks what a control settles with its parent: bounds,
 * inherited font, the caption that follows the name, and the order of children. Children are made
 * with the form as owner, which frees them, and join a parent in a separate SetParent call, so
 * owner and parent can differ.
 */
#include "support/DesktopFixture.h"
#include "vcl/controls/TGraphicControl.h"
#include "vcl/controls/TWinControl.h"

#include <gtest/gtest.h>

namespace {
// A control that keeps its height a multiple of ten, to show setters read back.
struct TSnapControl : TGraphicControl {
    using TGraphicControl::TGraphicControl;
    void SetBounds(int L, int T, int W, int H) override {
        // Integer division drops the remainder, so 47 becomes 47 / 10 * 10 = 40, and Height() must
        // give the 40 that was taken, not the 47 asked for.
        TGraphicControl::SetBounds(L, T, W, H / 10 * 10);
    }
};
} // namespace

using ControlTest = DesktopFixture;

TEST_F(ControlTest, SettersGoThroughSetBoundsAndReadBackWhatTheControlTook) {
    TSnapControl C(nullptr);
    C.SetLeft(5);
    C.SetTop(6);
    C.SetWidth(70);
    C.SetHeight(47);
    EXPECT_EQ(C.Left(), 5);
    EXPECT_EQ(C.Top(), 6);
    EXPECT_EQ(C.Width(), 70);
    EXPECT_EQ(C.Height(), 40);
}

TEST_F(ControlTest, ParentFontFollowsTheParentThroughNestedControls) {
    TWinControl Form(nullptr);
    Form.Font()->SetSize(8);
    auto* Group = new TWinControl(&Form);
    Group->SetParent(&Form);
    auto* Check = new TGraphicControl(&Form);
    Check->SetParent(Group);
    EXPECT_TRUE(Check->ParentFont());
    // The change has to pass through Group to reach Check, whose parent is Group and not the form.
    Form.Font()->SetSize(16);
    EXPECT_EQ(Group->Font()->Size(), 16);
    EXPECT_EQ(Check->Font()->Size(), 16);
    EXPECT_TRUE(Group->ParentFont()) << "taking the parent's font does not cut a control loose";
}

TEST_F(ControlTest, ChangingTheControlsOwnFontSwitchesParentFontOff) {
    TWinControl Form(nullptr);
    auto* C = new TGraphicControl(&Form);
    C->SetParent(&Form);
    // The change is made on the font object, not on the control, so the control has to learn of it
    // from its font.
    C->Font()->SetSize(12);
    EXPECT_FALSE(C->ParentFont());
    Form.Font()->SetSize(20);
    EXPECT_EQ(C->Font()->Size(), 12);
    C->SetParentFont(true); // takes the parent's font again
    EXPECT_EQ(C->Font()->Size(), 20);
    Form.Font()->SetSize(9);
    EXPECT_EQ(C->Font()->Size(), 9);
}

TEST_F(ControlTest, RenamingAControlWhoseTextIsItsNameRenamesTheText) {
    TWinControl Form(nullptr);
    auto* A = new TGraphicControl(&Form);
    A->SetName(_D("Label1"));
    EXPECT_EQ(A->Caption(), _D("Label1"))
        << "an unnamed control's empty text equals its empty name";
    A->SetName(_D("Label2"));
    EXPECT_EQ(A->Caption(), _D("Label2"));
    A->SetCaption(_D("Hello"));
    // The caption is now Hello, which differs from the old name Label2, so this rename leaves it
    // alone.
    A->SetName(_D("Label3"));
    EXPECT_EQ(A->Caption(), _D("Hello"));

    auto* B = new TGraphicControl(&Form);
    B->BeginLoading(); // a form file sets name and text itself
    B->SetName(_D("Loaded1"));
    EXPECT_EQ(B->Caption(), _D(""));
}

TEST_F(ControlTest, ControlsListsNonWindowedChildrenFirst) {
    TWinControl Form(nullptr);
    auto* W1 = new TWinControl(&Form);
    W1->SetParent(&Form);
    auto* G1 = new TGraphicControl(&Form);
    G1->SetParent(&Form);
    auto* W2 = new TWinControl(&Form);
    W2->SetParent(&Form);
    ASSERT_EQ(Form.ControlCount(), 3);
    // G1 joined after W1 yet comes first; W1 and W2 keep their order of joining behind it.
    EXPECT_EQ(Form.Controls(0), G1);
    EXPECT_EQ(Form.Controls(1), W1);
    EXPECT_EQ(Form.Controls(2), W2);
    W2->SetTabOrder(0);
    EXPECT_EQ(W2->TabOrder(), 0);
    EXPECT_EQ(W1->TabOrder(), 1);
    delete W1; // a freed child leaves its parent's lists
    EXPECT_EQ(Form.ControlCount(), 2);
    EXPECT_EQ(W2->TabOrder(), 0);
}

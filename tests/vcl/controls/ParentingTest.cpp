// What controls take from the controls that hold them: tab order among siblings,
// the parent's font, and the one checked radio button of a group.
#include "vcl/extctrls/TPanel.h"
#include "vcl/stdctrls/TButton.h"
#include "vcl/stdctrls/TCheckBox.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TGroupBox.h"
#include "vcl/stdctrls/TLabel.h"
#include "vcl/stdctrls/TRadioButton.h"

#include "rtl/Exception.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

template <class T> T* Child(TWinControl& Parent) {
    T* C = new T(nullptr);
    C->SetParent(&Parent);
    return C;
}

TEST(TabOrderTest, OrdersTheWindowedSiblingsAndMovesTheOthersAlong) {
    TWinControl Form(nullptr);
    TEdit* A = Child<TEdit>(Form);
    TButton* B = Child<TButton>(Form);
    TGroupBox* C = Child<TGroupBox>(Form);
    Child<TLabel>(Form); // not windowed: has no place in the tab order
    auto Orders = [&] { return std::vector<int>{A->TabOrder(), B->TabOrder(), C->TabOrder()}; };
    EXPECT_EQ(Orders(), (std::vector<int>{0, 1, 2}));
    C->SetTabOrder(0);
    EXPECT_EQ(Orders(), (std::vector<int>{1, 2, 0}));
    A->SetTabOrder(2);
    EXPECT_EQ(Orders(), (std::vector<int>{2, 1, 0}));
    // Out of range puts the control last.
    C->SetTabOrder(99);
    EXPECT_EQ(Orders(), (std::vector<int>{1, 0, 2}));
    delete B;
    EXPECT_EQ(A->TabOrder(), 0);
    EXPECT_EQ(C->TabOrder(), 1);
    // One that comes after the orders were asked goes last.
    TEdit* D = Child<TEdit>(Form);
    EXPECT_EQ(D->TabOrder(), 2);
    EXPECT_EQ(C->TabOrder(), 1);
}

TEST(TabOrderTest, WithoutParentThereIsNoneAndNothingIsStored) {
    TEdit Edit(nullptr);
    EXPECT_EQ(Edit.TabOrder(), -1);
    const TPropInfo* P = Edit.ClassType().FindProperty(_D("TabOrder"));
    ASSERT_NE(P, nullptr);
    EXPECT_FALSE(P->IsStored(&Edit));
}

TEST(ParentFontTest, FollowsThroughAGroupBoxUntilAControlSetsItsOwn) {
    TWinControl Form(nullptr);
    TGroupBox* Group = Child<TGroupBox>(Form);
    TCheckBox* Check = Child<TCheckBox>(*Group);
    TRadioButton* Radio = Child<TRadioButton>(*Group);

    Form.Font()->SetHeight(-16);
    Form.Font()->SetName(_D("Arial"));
    for (TControl* C : std::vector<TControl*>{Group, Check, Radio}) {
        EXPECT_TRUE(C->ParentFont()) << StringToUTF8(C->ClassName());
        EXPECT_EQ(C->Font()->Height(), -16) << StringToUTF8(C->ClassName());
        EXPECT_EQ(C->Font()->Name(), _D("Arial")) << StringToUTF8(C->ClassName());
    }

    // A font of its own cuts the control loose; its siblings still follow.
    Check->Font()->SetSize(20);
    EXPECT_FALSE(Check->ParentFont());
    Form.Font()->SetHeight(-11);
    EXPECT_EQ(Check->Font()->Size(), 20);
    EXPECT_EQ(Radio->Font()->Height(), -11);

    // The group box's own font reaches the controls inside it, not the form's.
    Group->Font()->SetHeight(-24);
    EXPECT_EQ(Radio->Font()->Height(), -24);
    Form.Font()->SetHeight(-13);
    EXPECT_EQ(Radio->Font()->Height(), -24);

    // Following again takes the parent's font at once.
    Group->SetParentFont(true);
    Check->SetParentFont(true);
    EXPECT_EQ(Group->Font()->Height(), -13);
    EXPECT_EQ(Radio->Font()->Height(), -13);
    EXPECT_EQ(Check->Font()->Height(), -13);
}

TEST(ParentFontTest, FontIsStoredOnlyWhenTheControlHasItsOwn) {
    TWinControl Form(nullptr);
    TLabel* Label = Child<TLabel>(Form);
    const TPropInfo* P = Label->ClassType().FindProperty(_D("Font"));
    ASSERT_NE(P, nullptr);
    EXPECT_FALSE(P->IsStored(Label));
    Label->Font()->SetHeight(-13);
    EXPECT_TRUE(P->IsStored(Label));
}

TEST(RadioButtonTest, CheckingOneUnchecksItsSiblingsOnlyAndMakesItTheTabStop) {
    TWinControl Form(nullptr);
    TGroupBox* Group = Child<TGroupBox>(Form);
    TRadioButton* A = Child<TRadioButton>(*Group);
    TRadioButton* B = Child<TRadioButton>(*Group);
    TRadioButton* Outside = Child<TRadioButton>(Form);
    Outside->SetChecked(true);
    A->SetChecked(true);
    EXPECT_TRUE(A->TabStop());
    B->SetChecked(true);
    EXPECT_FALSE(A->Checked());
    EXPECT_FALSE(A->TabStop());
    EXPECT_TRUE(B->Checked());
    EXPECT_TRUE(B->TabStop());
    EXPECT_TRUE(Outside->Checked());
}

struct TClickCounter : TObject {
    int Clicks = 0;
    void Clicked(TObject*) { ++Clicks; }
    TNotifyEvent Handler() {
        return TNotifyEvent(TMethod{
            reinterpret_cast<TCodePtr>(&TMethodThunk<&TClickCounter::Clicked>::Call), this});
    }
};

TEST(CheckBoxTest, StateAndCheckedAreOneValueAndEveryChangeClicks) {
    TClickCounter Counter;
    TCheckBox Box(nullptr);
    Box.SetOnClick(Counter.Handler());
    Box.SetChecked(true);
    EXPECT_EQ(Box.State(), cbChecked);
    Box.SetState(cbGrayed);
    EXPECT_FALSE(Box.Checked());
    Box.SetState(cbGrayed);
    EXPECT_EQ(Counter.Clicks, 2);
    // The user's clicks skip the greyed state unless it is allowed.
    Box.SetState(cbUnchecked);
    Box.Toggle();
    Box.Toggle();
    EXPECT_EQ(Box.State(), cbUnchecked);
    Box.SetAllowGrayed(true);
    Box.Toggle();
    Box.Toggle();
    EXPECT_EQ(Box.State(), cbGrayed);
    EXPECT_EQ(Counter.Clicks, 7);
}

TEST(ButtonTest, ClickRaisesOnClick) {
    TClickCounter Counter;
    TButton Button(nullptr);
    Button.Click();
    Button.SetOnClick(Counter.Handler());
    Button.Click();
    EXPECT_EQ(Counter.Clicks, 1);
}

TEST(ParentCycleTest, AControlCannotGoInsideItselfOrAControlItHolds) {
    TWinControl Form(nullptr);
    TPanel* Outer = Child<TPanel>(Form);
    TPanel* Middle = Child<TPanel>(*Outer);
    TPanel* Inner = Child<TPanel>(*Middle);
    for (TWinControl* Into : {static_cast<TWinControl*>(Outer), static_cast<TWinControl*>(Middle),
                              static_cast<TWinControl*>(Inner)}) {
        EXPECT_THROW(Outer->SetParent(Into), EInvalidOperation);
        // Refused before anything moved.
        EXPECT_EQ(Outer->Parent(), &Form);
    }
    EXPECT_THROW(Middle->SetParent(Inner), EInvalidOperation);
    EXPECT_EQ(Middle->Parent(), Outer);
    // Moving out to an ancestor is no cycle.
    Inner->SetParent(Outer);
    EXPECT_EQ(Inner->Parent(), Outer);
}

} // namespace

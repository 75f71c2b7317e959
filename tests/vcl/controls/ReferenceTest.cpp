// A component's reference to a component of another owner, or of none, is dropped
// when that one goes, so that using the referrer afterwards touches nothing freed.
#include "support/DesktopFixture.h"
#include "vcl/actnlist/TAction.h"
#include "vcl/comctrls/TToolButton.h"
#include "vcl/comctrls/TUpDown.h"
#include "vcl/filectrl/TDirectoryListBox.h"
#include "vcl/filectrl/TFileListBox.h"
#include "vcl/forms/TForm.h"
#include "vcl/forms/TFrame.h"
#include "vcl/menus/TMainMenu.h"
#include "vcl/menus/TMenuItem.h"
#include "vcl/menus/TPopupMenu.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TLabel.h"
#include "vcl/stdctrls/TStaticText.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// Takes a table of referring properties through three orders of destruction: target first,
// referrer first, and both with the one form. A table row carries its own closures for making the
// target, attaching it, reading it back and using the referrer, so the tests handle plain
// TComponent pointers and know no concrete class. The closures cast back with static_cast, so
// within a row MakeTarget must build the very type that Refer expects, and Refer must return the
// type that Read and Use cast to.
class References : public DesktopFixture {};

// A referring property: what it refers to, how to set it on a component of the form,
// what it reads afterwards, and a use of the referrer that reaches the reference.
struct TReferring {
    // Goes into the trace message, and so tells which row failed inside the shared loops.
    const char* Name;
    // Owner may be null. The target then has nobody to free it except the test, or the parent it
    // is given later.
    std::function<TComponent*(TComponent* Owner)> MakeTarget;
    // Returns the component that holds the reference. It belongs to the form or is the form
    // itself, so the tests do not delete it separately.
    std::function<TComponent*(TForm& Form, TComponent* Target)> Refer;
    std::function<TComponent*(TComponent* Referrer)> Read;
    // Empty in the rows that give nullptr, so it has to be tested before it is called.
    std::function<void(TComponent* Referrer)> Use;
};

// Shared by the rows whose target is an edit. It sets no parent, which is left to the tests
// because only they know whether a frame or the form should hold it.
TEdit* NewEdit(TComponent* Owner) {
    return new TEdit(Owner);
}

// The form is both owner and parent, so destroying the form destroys the control too.
template <class C> C* Placed(TForm& Form) {
    auto* Control = new C(&Form);
    Control->SetParent(&Form);
    return Control;
}

const TReferring Referrings[] = {
    {"a label's FocusControl", NewEdit,
     [](TForm& Form, TComponent* Target) {
         auto* L = Placed<TLabel>(Form);
         L->SetFocusControl(static_cast<TEdit*>(Target));
         return L;
     },
     [](TComponent* R) { return static_cast<TLabel*>(R)->FocusControl(); },
     [](TComponent* R) { static_cast<TLabel*>(R)->SetCaption(_D("&Name")); }},
    {"a static text's FocusControl", NewEdit,
     [](TForm& Form, TComponent* Target) {
         auto* S = Placed<TStaticText>(Form);
         S->SetFocusControl(static_cast<TEdit*>(Target));
         return S;
     },
     [](TComponent* R) { return static_cast<TStaticText*>(R)->FocusControl(); }, nullptr},
    {"an up-down's Associate", NewEdit,
     [](TForm& Form, TComponent* Target) {
         auto* U = Placed<TUpDown>(Form);
         U->SetAssociate(static_cast<TEdit*>(Target));
         return U;
     },
     [](TComponent* R) { return static_cast<TUpDown*>(R)->Associate(); },
     // Writes the position into the associated control.
     [](TComponent* R) { static_cast<TUpDown*>(R)->SetPosition(7); }},
    {"a directory list's FileList", [](TComponent* Owner) { return new TFileListBox(Owner); },
     [](TForm& Form, TComponent* Target) {
         auto* D = Placed<TDirectoryListBox>(Form);
         D->SetFileList(static_cast<TFileListBox*>(Target));
         return D;
     },
     [](TComponent* R) { return static_cast<TDirectoryListBox*>(R)->FileList(); }, nullptr},
    {"a tool button's DropdownMenu", [](TComponent* Owner) { return new TPopupMenu(Owner); },
     [](TForm& Form, TComponent* Target) {
         auto* B = Placed<TToolButton>(Form);
         B->SetDropdownMenu(static_cast<TPopupMenu*>(Target));
         return B;
     },
     [](TComponent* R) { return static_cast<TToolButton*>(R)->DropdownMenu(); }, nullptr},
    {"a tool button's Action", [](TComponent* Owner) { return new TAction(Owner); },
     [](TForm& Form, TComponent* Target) {
         auto* B = Placed<TToolButton>(Form);
         B->SetAction(static_cast<TAction*>(Target));
         return B;
     },
     [](TComponent* R) { return static_cast<TToolButton*>(R)->Action(); }, nullptr},
    {"a menu item's Action", [](TComponent* Owner) { return new TAction(Owner); },
     [](TForm& Form, TComponent* Target) {
         // The item is owned by the form but added to no menu, so only its action link is under
         // test.
         auto* I = new TMenuItem(&Form);
         I->SetAction(static_cast<TAction*>(Target));
         return I;
     },
     [](TComponent* R) { return static_cast<TMenuItem*>(R)->Action(); },
     // Runs the action when there is no handler.
     [](TComponent* R) { static_cast<TMenuItem*>(R)->Click(); }},
    {"a form's Menu", [](TComponent* Owner) { return new TMainMenu(Owner); },
     [](TForm& Form, TComponent* Target) {
         // Here the form is the referrer, so no new component is made and the form's own address
         // goes back to the test.
         Form.SetMenu(static_cast<TMainMenu*>(Target));
         return &Form;
     },
     [](TComponent* R) { return static_cast<TForm*>(R)->Menu(); },
     [](TComponent* R) { static_cast<TForm*>(R)->SetClientHeight(200); }},
};
} // namespace

TEST_F(References, AReferenceToAComponentOfAFrameOrOfNoOwnerIsDroppedWhenItGoes) {
    for (const TReferring& R : Referrings)
        for (bool InFrame : {true, false}) {
            SCOPED_TRACE(std::string(R.Name) + (InFrame ? ", to a frame's" : ", to an unowned"));
            TForm Form(nullptr);
            // The frame is a second owner inside the form: a target made with it belongs to the
            // frame, while the referrer belongs to the form.
            auto* Frame = new TFrame(&Form);
            Frame->SetParent(&Form);
            TComponent* Target = R.MakeTarget(InFrame ? Frame : nullptr);
            if (auto* C = DynamicCast<TControl>(Target))
                C->SetParent(InFrame ? static_cast<TWinControl*>(Frame) : &Form);
            TComponent* Referrer = R.Refer(Form, Target);
            // Shows that the link was really made. Without this, the null read after the delete
            // could also mean that it had never been set.
            ASSERT_EQ(R.Read(Referrer), Target);
            delete Target;
            EXPECT_EQ(R.Read(Referrer), nullptr);
            // Runs only after the target is freed, so a pointer kept anywhere in the referrer
            // would be followed here. Calling an empty std::function would throw, hence the test.
            if (R.Use) R.Use(Referrer);
        }
}

// There is nothing to compare here: the test passes when the deletes run through. The referrer
// must withdraw from its target while being destroyed, or the target would later notify a freed
// component.
TEST_F(References, AReferrerThatGoesFirstLeavesNothingBehindInWhatItReferredTo) {
    for (const TReferring& R : Referrings) {
        SCOPED_TRACE(R.Name);
        // Declared outside the inner block, so the target's owner outlives the form that holds the
        // referrer.
        TForm Other(nullptr);
        TComponent* Target = R.MakeTarget(&Other);
        {
            TForm Form(nullptr);
            R.Refer(Form, Target);
        }
        // Freed after the form that referred to it: nothing is told any more.
        delete Target;
    }
}

TEST_F(References, AFormThatGoesWithBothEndsOfAReferenceFreesEachOnce) {
    for (const TReferring& R : Referrings)
        for (bool InFrame : {true, false}) {
            SCOPED_TRACE(std::string(R.Name) + (InFrame ? ", to a frame's" : ", to an unowned"));
            // Made on the heap so that the test decides when the form goes, before it looks at
            // what is left to free.
            auto* Form = new TForm(nullptr);
            auto* Frame = new TFrame(Form);
            Frame->SetParent(Form);
            TComponent* Target = R.MakeTarget(InFrame ? Frame : nullptr);
            auto* Control = DynamicCast<TControl>(Target);
            // An unowned control goes with the form that is its parent.
            if (Control) Control->SetParent(InFrame ? static_cast<TWinControl*>(Frame) : Form);
            R.Refer(*Form, Target);
            delete Form;
            // An unowned action or menu has neither owner nor parent, so the form's end leaves it
            // alive. Control may dangle by now, but it is only compared with null.
            if (!Control && !InFrame) delete Target;
        }
}

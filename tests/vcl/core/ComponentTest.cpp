/*
 * Exercises TComponent through its public calls: ownership, naming, and the design and loading
 * states. Owners live on the test's stack and their components on the heap, registered by passing
 * the owner to the constructor; a test deletes a component by hand just to see it leave the
 * owner's list. Refusals are checked for the exception and also for the state left behind. A small
 * subclass looks at the loading state from inside Loaded, which is called after BeginLoading and
 * EndReading.
 */
#include "rtl/Exception.h"
#include "vcl/core/TComponent.h"

#include <gtest/gtest.h>

namespace {
struct TLoadProbe : TComponent {
    using TComponent::TComponent;
    bool WasLoading = false;
    void Loaded() override {
        // Read before the base call, which takes csLoading away; read after it, the flag would
        // already be gone.
        WasLoading = ComponentState().Contains(csLoading);
        TComponent::Loaded();
    }
};
} // namespace

TEST(Component, OwnedComponentsKeepCreationOrderAndLeaveWhenFreed) {
    TComponent Owner(nullptr);
    auto* A = new TComponent(&Owner);
    auto* B = new TComponent(&Owner);
    auto* C = new TComponent(&Owner);
    ASSERT_EQ(Owner.ComponentCount(), 3);
    EXPECT_EQ(Owner.Components(0), A);
    EXPECT_EQ(Owner.Components(2), C);
    EXPECT_EQ(B->ComponentIndex(), 1);
    delete B;
    ASSERT_EQ(Owner.ComponentCount(), 2);
    // C moves from index 2 to 1 when B goes, so index 2 is now past the end.
    EXPECT_EQ(Owner.Components(1), C);
    EXPECT_THROW(Owner.Components(2), EListError);
}

TEST(Component, NameMustBeAValidIdentifier) {
    TComponent C(nullptr);
    struct {
        const Char* Name;
        bool Valid;
    } Cases[] = {{_D("Button1"), true},  {_D("_x"), true},        {_D(""), true},
                 {_D("1Button"), false}, {_D("Button 1"), false}, {_D("Bad-Name"), false},
                 {_D("Ümlaut"), false}};
    for (const auto& T : Cases) {
        if (T.Valid) {
            EXPECT_NO_THROW(C.SetName(T.Name)) << StringToUTF8(T.Name);
            EXPECT_EQ(C.Name(), T.Name);
        } else {
            String Before = C.Name();
            EXPECT_THROW(C.SetName(T.Name), EComponentError) << StringToUTF8(T.Name);
            EXPECT_EQ(C.Name(), Before);
        }
    }
}

TEST(Component, NameMustBeUniqueAmongTheOwnersComponentsIgnoringCase) {
    TComponent Owner(nullptr);
    auto* A = new TComponent(&Owner);
    auto* B = new TComponent(&Owner);
    A->SetName(_D("Edit1"));
    try {
        B->SetName(_D("EDIT1"));
        FAIL();
    } catch (const EComponentError& E) {
        // The message carries the name as requested, not the spelling Edit1 that A already holds.
        EXPECT_EQ(E.Message(), _D("A component named EDIT1 already exists"));
    }
    EXPECT_EQ(B->Name(), _D(""));
    A->SetName(_D("edit1")); // a change of letter case alone is no clash
    EXPECT_EQ(Owner.FindComponent(_D("EDIT1")), A);
    // Components of different owners may share a name.
    TComponent Other(nullptr);
    auto* C = new TComponent(&Other);
    EXPECT_NO_THROW(C->SetName(_D("Edit1")));
}

TEST(Component, DesignStateComesFromTheOwner) {
    TComponent Form(nullptr);
    // Set before C exists, since C is to take up the state at its creation.
    Form.SetDesigning(true);
    auto* C = new TComponent(&Form);
    EXPECT_TRUE(C->ComponentState().Contains(csDesigning));
    TComponent RunTime(nullptr);
    auto* D = new TComponent(&RunTime);
    EXPECT_FALSE(D->ComponentState().Contains(csDesigning));
}

TEST(Component, LoadedEndsTheLoadingState) {
    TLoadProbe P(nullptr);
    P.BeginLoading();
    P.EndReading();
    P.Loaded();
    EXPECT_TRUE(P.WasLoading);
    EXPECT_FALSE(P.ComponentState().Contains(csLoading));
}

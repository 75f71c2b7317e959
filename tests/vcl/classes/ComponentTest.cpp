#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/TComponent.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
struct TLoadProbe : TComponent {
    using TComponent::TComponent;
    bool WasLoading = false;
    void Loaded() override {
        WasLoading = ComponentState().Contains(csLoading);
        TComponent::Loaded();
    }
};

// Records what its owner tells it, once it has asked.
struct TListener : TComponent {
    explicit TListener(TComponent* AOwner, bool Ask) : TComponent(AOwner) { Listen(Ask); }
    void Listen(bool Ask) { SetOwnerNotifies(Ask); }
    std::vector<std::string> Told;
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        Told.push_back((Operation == opInsert ? "+" : "-") + StringToUTF8(AComponent->Name()));
    }
};

// An owner that lets its components share names, as a class may that checks them itself.
struct TLaxOwner : TComponent {
    using TComponent::TComponent;
    void ValidateRename(TComponent*, const String&, const String&) override {}
};

// What FindComponent must give: the first owned component of that name, ignoring case.
TComponent* FirstNamed(const TComponent& Owner, const String& Name) {
    for (int I = 0; I < Owner.ComponentCount(); ++I)
        if (!Name.empty() && SameText(Owner.Components(I)->Name(), Name))
            return Owner.Components(I);
    return nullptr;
}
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
    EXPECT_EQ(Owner.Components(1), C);
    EXPECT_THROW(Owner.Components(2), EListError);
}

TEST(Component, NameMustBeAValidIdentifier) {
    TComponent C(nullptr);
    struct {
        const Char* Name;
        bool Valid;
    } Cases[] = {
        {_D("Button1"), true},
        {_D("_x"), true},
        {_D(""), true},
        {_D("1Button"), false},
        {_D("Button 1"), false},
        {_D("Bad-Name"), false},
#ifdef RTL_NARROW_STRING
        // The 8-bit hosts take ASCII letters only, whatever the code page holds.
        {"\xDCmlaut", false},
        {"\x8A\x6D", false},
#else
        // The Unicode hosts take the letters of every script, and digits after them.
        {u"Ümlaut", true},
        {u"Отмена", true},
        {u"Кнопка1", true},
        {u"確定ボタン", true},
        {u"확인", true},
        {u"زر", true},
        {u"ปุ่มตกลง", true},
        {u"\U00020B9F", true},
        {u"1Отмена", false},
        {u"Цена€", false},
        {u"a\u00B7b", false},
        {u"\U0001F600", false},
        {u"a\xD840", false},
#endif
    };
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

TEST(Component, FindComponentFollowsRenamesInsertionsAndRemovals) {
    TLaxOwner Owner(nullptr);
    auto* A = new TComponent(&Owner);
    auto* B = new TComponent(&Owner);
    auto* C = new TComponent(&Owner);
    A->SetName(_D("Alpha"));
    B->SetName(_D("Beta"));
    // A name borne twice: the first in the owned order is found, and the next once it goes.
    auto* Twin = new TComponent(nullptr);
    Twin->SetName(_D("ALPHA"));
    Owner.InsertComponent(Twin);
    const std::vector<String> Names{_D("alpha"), _D("Beta"), _D("Gamma"), _D(""), _D("Alph")};
    auto ExpectAsScan = [&](const char* Step) {
        for (const String& N : Names)
            EXPECT_EQ(Owner.FindComponent(N), FirstNamed(Owner, N))
                << Step << " " << StringToUTF8(N);
    };
    ExpectAsScan("inserted twin");
    EXPECT_EQ(Owner.FindComponent(_D("alpha")), A);
    A->SetName(_D("Gamma"));
    ExpectAsScan("renamed the first");
    EXPECT_EQ(Owner.FindComponent(_D("alpha")), Twin);
    C->SetName(_D("Alpha")); // C comes before Twin in the owned order, so it wins
    ExpectAsScan("named a middle one");
    EXPECT_EQ(Owner.FindComponent(_D("alpha")), C);
    delete C;
    ExpectAsScan("freed it");
    EXPECT_EQ(Owner.FindComponent(_D("alpha")), Twin);
    B->SetName(_D("BETA"));
    Owner.RemoveComponent(Twin);
    ExpectAsScan("case changed, twin taken out");
    EXPECT_EQ(Owner.FindComponent(_D("Alpha")), nullptr);
    EXPECT_EQ(Owner.FindComponent(_D("beta")), B);
    delete Twin;
}

TEST(Component, OwnerTellsItselfAndTheComponentsThatAskedOfEveryInsertAndRemoval) {
    TComponent Owner(nullptr);
    auto* Asked = new TListener(&Owner, true);
    auto* Quiet = new TListener(&Owner, false);
    auto* A = new TComponent(&Owner);
    A->SetName(_D("A"));
    delete A;
    Quiet->Listen(true);
    Asked->Listen(false);
    auto* B = new TComponent(nullptr);
    B->SetName(_D("B"));
    Owner.InsertComponent(B);
    delete B;
    EXPECT_EQ(Asked->Told, (std::vector<std::string>{"+", "+", "-A"}))
        << "a component is told before it has its name";
    EXPECT_EQ(Quiet->Told, (std::vector<std::string>{"+B", "-B"}));
    // A listener that goes is no longer told.
    delete Quiet;
    auto* C = new TComponent(&Owner);
    delete C;
    EXPECT_EQ(Asked->Told.size(), 3u);
}

TEST(Component, DesignStateComesFromTheOwner) {
    TComponent Form(nullptr);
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

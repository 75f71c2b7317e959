#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/TComponent.h"

#include <gtest/gtest.h>
#include <map>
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

// Records what it is told, in its own list or one that outlives it.
struct TListener : TComponent {
    explicit TListener(TComponent* AOwner, std::vector<std::string>* AInto = nullptr)
        : TComponent(AOwner), Into(AInto ? AInto : &Told) {}
    std::vector<std::string> Told;
    std::vector<std::string>* Into;
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        Into->push_back((Operation == opInsert ? "+" : "-") + StringToUTF8(AComponent->Name()));
    }
};

// Holds a reference to a component of any owner, as a label's FocusControl does.
struct TReferrer : TComponent {
    using TComponent::TComponent;
    TComponent* FTarget = nullptr;
    int Told = 0;
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == FTarget) {
            FTarget = nullptr;
            ++Told;
        }
    }
    void Refer(TComponent* Value) { ReferTo(FTarget, Value); }
};

// Lets go of its reference without passing the notification on.
struct TRudeReferrer : TReferrer {
    using TReferrer::TReferrer;
    void Notification(TComponent* AComponent, TOperation) override {
        if (AComponent == FTarget) FTarget = nullptr;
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

// Enough names that the index grows several times, with names leaving and coming back
// between, twins in other letter cases, and the first of a shared name leaving.
TEST(Component, FindComponentAgreesWithAScanAcrossManyNames) {
    TLaxOwner Owner(nullptr);
    std::vector<TComponent*> Owned;
    auto NameOf = [](int I) { return _D("Item") + IntToStr(I); };
    for (int I = 0; I < 150; ++I) {
        Owned.push_back(new TComponent(&Owner));
        Owned.back()->SetName(NameOf(I));
    }
    // Every third renamed away and every fifth freed, so that searches pass the slots
    // those names left; then twins of a few names join.
    for (int I = 0; I < 150; I += 3)
        Owned[I]->SetName(_D("Moved") + IntToStr(I));
    for (int I = 0; I < 150; I += 5) {
        delete Owned[I];
        Owned[I] = nullptr;
    }
    std::vector<TComponent*> Twins;
    for (int I = 1; I < 150; I += 7) {
        auto* Twin = new TComponent(nullptr);
        Twin->SetName(AnsiUpperCase(NameOf(I)));
        Owner.InsertComponent(Twin);
        Twins.push_back(Twin);
    }
    for (int I = 150; I < 300; ++I)
        (new TComponent(&Owner))->SetName(NameOf(I));
    // One scan gives the first bearer of every name.
    auto ExpectAsScan = [&](const char* Step) {
        std::map<String, TComponent*> First;
        for (int I = 0; I < Owner.ComponentCount(); ++I)
            if (TComponent* C = Owner.Components(I); !C->Name().empty())
                First.try_emplace(AnsiUpperCase(C->Name()), C);
        for (int I = 0; I < 310; ++I)
            for (const String& N : {NameOf(I), _D("moved") + IntToStr(I)}) {
                auto It = First.find(AnsiUpperCase(N));
                ASSERT_EQ(Owner.FindComponent(N), It == First.end() ? nullptr : It->second)
                    << Step << " " << StringToUTF8(N);
            }
    };
    ExpectAsScan("grown");
    // The first bearers of the twinned names leave: the twins are found in their place.
    for (int I = 1; I < 150; I += 7)
        if (Owned[I]) Owned[I]->SetName(String());
    ExpectAsScan("first bearers unnamed");
    for (TComponent* Twin : Twins)
        delete Twin;
    ExpectAsScan("twins freed");
}

TEST(Component, OwnerPassesEveryInsertAndRemovalToAllItOwns) {
    TListener Owner(nullptr);
    auto* Sibling = new TListener(&Owner);
    // Told through its owner, which is told through its own.
    auto* Holder = new TComponent(&Owner);
    auto* Nested = new TListener(Holder);
    Owner.Told.clear();
    Sibling->Told.clear();
    auto* A = new TComponent(&Owner);
    A->SetName(_D("A"));
    delete A;
    auto* B = new TComponent(nullptr);
    B->SetName(_D("B"));
    Owner.InsertComponent(B);
    Owner.RemoveComponent(B);
    const std::vector<std::string> Expected{"+", "-A", "+B", "-B"};
    EXPECT_EQ(Owner.Told, Expected) << "a component is told of before it has its name";
    EXPECT_EQ(Sibling->Told, Expected);
    EXPECT_EQ(Nested->Told, Expected);
    // While the owner's form file is read, only the owner hears of what joins it.
    Owner.BeginLoading();
    Owner.InsertComponent(B);
    Owner.EndReading();
    Owner.RemoveComponent(B);
    EXPECT_EQ(Owner.Told.size(), 6u);
    EXPECT_EQ(Sibling->Told, (std::vector<std::string>{"+", "-A", "+B", "-B", "-B"}));
    delete B;
}

TEST(Component, AnOwnerBeingDestroyedTellsNothingOfWhatItFrees) {
    auto* Outside = new TListener(nullptr);
    std::vector<std::string> Inside;
    {
        TComponent Owner(nullptr);
        new TListener(&Owner, &Inside);
        new TComponent(&Owner);
        auto* Referrer = new TReferrer(&Owner);
        Referrer->SetName(_D("Referrer"));
        Referrer->Refer(Outside);
        Inside.clear();
    }
    EXPECT_TRUE(Inside.empty());
    // Outside hears of the referrer going through the link the reference made.
    EXPECT_EQ(Outside->Told, (std::vector<std::string>{"-Referrer"}));
    delete Outside;
}

TEST(Component, WhileAnOwnerIsDestroyedItFindsOnlyWhatIsLeft) {
    // Looks its sibling up by name as it goes.
    struct TLooker : TComponent {
        TLooker(TComponent* AOwner, std::vector<TComponent*>& ASeen)
            : TComponent(AOwner), Form(AOwner), Seen(ASeen) {}
        ~TLooker() override { Seen.push_back(Form->FindComponent(_D("a"))); }
        TComponent* Form;
        std::vector<TComponent*>& Seen;
    };
    std::vector<TComponent*> Seen;
    auto* Owner = new TComponent(nullptr);
    new TLooker(Owner, Seen);
    auto* A = new TComponent(Owner);
    A->SetName(_D("A"));
    new TLooker(Owner, Seen);
    delete Owner;
    // The last goes first, while A is there; the first after A.
    EXPECT_EQ(Seen, (std::vector<TComponent*>{A, nullptr}));
}

TEST(Component, FreeNotificationTellsAReferrerOfAnotherOwnerOrNone) {
    TComponent Form(nullptr), Frame(nullptr);
    struct TCase {
        const char* Name;
        TComponent* TargetOwner;
        TComponent* ReferrerOwner;
    } const Cases[] = {{"of another owner", &Frame, &Form},
                       {"unowned", nullptr, &Form},
                       {"both unowned", nullptr, nullptr},
                       {"of the same owner", &Form, &Form}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto* Target = new TComponent(C.TargetOwner);
        auto* Referrer = new TReferrer(C.ReferrerOwner);
        Referrer->Refer(Target);
        delete Target;
        EXPECT_EQ(Referrer->FTarget, nullptr);
        EXPECT_EQ(Referrer->Told, 1);
        // Let go of, the reference tells nothing more; a referrer that goes first
        // leaves no link behind in what it referred to.
        auto* Other = new TComponent(C.TargetOwner);
        Referrer->Refer(Other);
        Referrer->Refer(nullptr);
        auto* Again = new TComponent(C.TargetOwner);
        Referrer->Refer(Again);
        delete Other;
        EXPECT_EQ(Referrer->Told, 1);
        delete Referrer;
        delete Again;
    }
}

TEST(Component, ALinkEndsEvenWhenTheReferrerDoesNotPassTheNotificationOn) {
    auto* Target = new TComponent(nullptr);
    auto* Second = new TComponent(nullptr);
    TRudeReferrer Referrer(nullptr), Another(nullptr);
    Referrer.Refer(Target);
    Another.Refer(Target);
    Second->FreeNotification(&Referrer);
    delete Target;
    EXPECT_EQ(Referrer.FTarget, nullptr);
    EXPECT_EQ(Another.FTarget, nullptr);
    delete Second;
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

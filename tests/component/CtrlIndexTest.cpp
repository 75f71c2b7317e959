// The index of the records by name: whatever is appended, dropped and packed, and
// in whatever order the lookups come, it finds what a scan from the front finds.
#include "component/Scalvane.h"
#include "component/engine/TCtrlIndex.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

class CtrlIndex : public ::testing::Test {
protected:
    ~CtrlIndex() override {
        for (int I = 0; I < FList.Count(); ++I)
            delete static_cast<PCtrlInfo>(FList.Items(I));
    }
    void Append(const std::string& Parent, const std::string& Name) {
        auto* R = new TCtrlInfo;
        R->ParentName = UTF8ToString(Parent);
        R->Name = UTF8ToString(Name);
        FIndex.Appended(*R, FList.Add(R));
    }
    // Empties every slot whose record Drop picks, then packs, as run-time deletion does.
    // The records are freed only after the packing, which still reads their names.
    template <class TPick> void DropAndPack(TPick Drop) {
        std::vector<std::unique_ptr<TCtrlInfo>> Dropped;
        for (int I = 0; I < FList.Count(); ++I) {
            auto* R = static_cast<PCtrlInfo>(FList.Items(I));
            if (!Drop(*R, I)) continue;
            FList.SetItems(I, nullptr);
            Dropped.emplace_back(R);
        }
        FIndex.Pack(FList);
    }
    // Every name asked, in list order (the hint's path) and then backwards.
    void ExpectSameAsScan(const std::vector<std::pair<std::string, std::string>>& Keys) {
        auto Check = [&](const std::pair<std::string, std::string>& K) {
            const String P = UTF8ToString(K.first), N = UTF8ToString(K.second);
            EXPECT_EQ(FIndex.Find(FList, P, N), TCtrlIndex::Scan(FList, P, N))
                << K.first << "." << K.second;
        };
        for (const auto& K : Keys)
            Check(K);
        for (auto It = Keys.rbegin(); It != Keys.rend(); ++It)
            Check(*It);
    }

    TList FList;
    TCtrlIndex FIndex;
};

TEST_F(CtrlIndex, DuplicatesCaseAndParentsFindTheFirstExactRecord) {
    Append("", "Btn");
    Append("", "btn");
    Append("", "Btn"); // a later record of the same name never wins
    Append("Frame1", "Btn");
    Append("Frame2", "Btn");
    Append("", "");
    EXPECT_EQ(FIndex.Find(FList, String(), _D("Btn")), 0);
    EXPECT_EQ(FIndex.Find(FList, String(), _D("btn")), 1);
    EXPECT_EQ(FIndex.Find(FList, String(), _D("BTN")), -1);
    EXPECT_EQ(FIndex.Find(FList, _D("Frame2"), _D("Btn")), 4);
    EXPECT_EQ(FIndex.Find(FList, _D("Frame3"), _D("Btn")), -1);
    EXPECT_EQ(FIndex.Find(FList, String(), String()), 5);
    ExpectSameAsScan({{"", "Btn"}, {"", "btn"}, {"Frame1", "Btn"}, {"Frame2", "Btn"}, {"", ""}});
}

TEST_F(CtrlIndex, DroppingTheFirstOfANameLetsTheNextOneBeFound) {
    Append("", "A");
    Append("", "B");
    Append("", "A");
    Append("", "C");
    DropAndPack([](const TCtrlInfo&, int I) { return I == 0; });
    EXPECT_EQ(FIndex.Find(FList, String(), _D("A")), 1);
    EXPECT_EQ(FIndex.Find(FList, String(), _D("C")), 2);
    DropAndPack([](const TCtrlInfo& R, int) { return R.Name == _D("A"); });
    EXPECT_EQ(FIndex.Find(FList, String(), _D("A")), -1);
    EXPECT_EQ(FIndex.Find(FList, String(), _D("C")), 1);
}

TEST_F(CtrlIndex, RandomAppendsDropsAndPacksAgreeWithTheScan) {
    std::mt19937 Random(12);
    const std::vector<std::string> Parents{"", "", "Frame1", "Frame2"};
    std::vector<std::pair<std::string, std::string>> Keys;
    for (const std::string& P : Parents)
        for (int N = 0; N < 12; ++N)
            Keys.emplace_back(P, "Ctl" + std::to_string(N));
    for (int Round = 0; Round < 30; ++Round) {
        for (int I = 0; I < 8; ++I) {
            const auto& K = Keys[Random() % Keys.size()];
            Append(K.first, K.second);
        }
        ExpectSameAsScan(Keys);
        if (Round % 3 == 2) {
            const unsigned Seed = static_cast<unsigned>(Random());
            DropAndPack([Seed](const TCtrlInfo&, int I) { return (Seed >> (I % 16)) & 1; });
            ExpectSameAsScan(Keys);
        }
    }
}

// Without a name borne twice the index is patched in place rather than rebuilt.
TEST_F(CtrlIndex, UniqueNamesStayFoundThroughDropsPacksAndLaterAppends) {
    std::mt19937 Random(7);
    std::vector<std::pair<std::string, std::string>> Keys;
    int Next = 0;
    auto AppendNew = [&](int Many) {
        for (int I = 0; I < Many; ++I, ++Next) {
            Keys.emplace_back(Next % 3 == 0 ? "Frame1" : "", "Ctl" + std::to_string(Next));
            Append(Keys.back().first, Keys.back().second);
        }
    };
    AppendNew(40);
    for (int Round = 0; Round < 10; ++Round) {
        const unsigned Seed = static_cast<unsigned>(Random());
        DropAndPack([Seed](const TCtrlInfo&, int I) { return (Seed >> (I % 24)) & 1; });
        ExpectSameAsScan(Keys);
        DropAndPack([](const TCtrlInfo&, int) { return false; });
        AppendNew(12);
        ExpectSameAsScan(Keys);
    }
}

} // namespace

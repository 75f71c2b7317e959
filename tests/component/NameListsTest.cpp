// The two exclusion lists: how a text splits into names, when the lists are
// rebuilt, and how a name is looked up.
#include "ScalvaneFixture.h"

namespace {

class NameLists : public ScalvaneFixture {};

// Converts each UTF-8 literal to the String type that the lists hold, keeping order, duplicates
// and empty strings, because the tests compare whole vectors.
std::vector<String> Names(std::initializer_list<const char*> L) {
    std::vector<String> R;
    for (const char* S : L)
        R.push_back(UTF8ToString(S));
    return R;
}

} // namespace

TEST_F(NameLists, TextSplitsAtEverySemicolon) {
    struct {
        const char* Text;
        // A semicolon closes an entry and does not open one: "" gives no entry, ";" gives one
        // empty entry, and "A;B;" still gives two. Spaces and duplicates are kept as they stand.
        std::vector<String> Entries;
    } Cases[] = {
        {"", {}},
        {"Button1;Edit1", Names({"Button1", "Edit1"})},
        {"Button1; Edit1", Names({"Button1", " Edit1"})},
        {"Button1;", Names({"Button1"})},
        {"A;B;", Names({"A", "B"})},
        {";Button1", Names({"", "Button1"})},
        {"A;;B", Names({"A", "", "B"})},
        {";", Names({""})},
        {"A;a;A", Names({"A", "a", "A"})},
        {" Edit1 ", Names({" Edit1 "})},
    };
    auto* Form = Load(FormFile(SizeableForm() + ScalvaneEntry()));
    TScalvane* S = Form->Scalvane1;
    TScalvaneInsight I(S);
    for (const auto& C : Cases) {
        // One component serves all cases, so each round also shows that new text replaces the
        // entries of the round before instead of adding to them.
        S->SetNoResizeCtl(UTF8ToString(C.Text));
        S->SetNoResizeFntCtl(UTF8ToString(C.Text));
        EXPECT_EQ(I.NoResizeCtls(), C.Entries) << C.Text;
        EXPECT_EQ(I.NoResizeFntCtls(), C.Entries) << C.Text;
        // The property returns the text as it was assigned; the split does not tidy it, so a
        // trailing semicolon survives.
        EXPECT_EQ(S->NoResizeCtl(), UTF8ToString(C.Text));
    }
}

TEST_F(NameLists, EveryAssignmentAtRunTimeRebuildsTheList) {
    auto* Form = Load(FormFile(SizeableForm() + ScalvaneEntry("NoResizeCtl = 'A;B'\n")));
    TScalvaneInsight I(Form->Scalvane1);
    EXPECT_EQ(I.NoResizeCtls(), Names({"A", "B"})) << "built while the form file is read";
    // Stray goes into the list behind the property's back. A setter that returned early on equal
    // text would leave three entries here.
    I.NoResizeCtlList()->Add(_D("Stray"));
    Form->Scalvane1->SetNoResizeCtl(_D("A;B"));
    EXPECT_EQ(I.NoResizeCtls(), Names({"A", "B"})) << "the same text again still rebuilds";
}

TEST_F(NameLists, DesignModeInstanceKeepsTheTextOnly) {
    auto* Form = LoadDesigning(FormFile(SizeableForm() + ScalvaneEntry("NoResizeCtl = 'A;B'\n")));
    TScalvane* S = Form->Scalvane1;
    // One text arrives from the form file and the other through the setter, so neither way may
    // build a list at design time.
    S->SetNoResizeFntCtl(_D("C"));
    EXPECT_EQ(S->NoResizeCtl(), _D("A;B"));
    EXPECT_EQ(S->NoResizeFntCtl(), _D("C"));
    EXPECT_FALSE(TScalvaneInsight(S).HasNameLists());
}

TEST_F(NameLists, LookupIgnoresLetterCaseButNotSpaces) {
    // The list splits into "cTL1", " Ctl2" and "Ctl9". Only the first matches a control; "Ctl9"
    // names none and has no effect.
    auto* Form = Load(FormFile(SizeableForm() + Control("Ctl1", "TFontCtl", 10, 10, 50, 20) +
                               Control("Ctl2", "TFontCtl", 10, 40, 50, 20) +
                               Control("Ctl3", "TFontCtl", 10, 70, 50, 20) +
                               ScalvaneEntry("NoResizeCtl = 'cTL1; Ctl2;Ctl9'\n")));
    TScalvaneInsight I(Form->Scalvane1);
    // A null result means that no record was made for the control, which is how an exclusion shows
    // up after loading.
    EXPECT_EQ(I.Ctrl(_D("Ctl1")), nullptr);
    EXPECT_NE(I.Ctrl(_D("Ctl2")), nullptr) << "' Ctl2' names another control";
    EXPECT_NE(I.Ctrl(_D("Ctl3")), nullptr);
}

TEST_F(NameLists, EmptyEntryMatchesAControlWithoutAName) {
    auto* Form = Load(FormFile(SizeableForm() + ScalvaneEntry("NoResizeCtl = 'Ctl9;;Ctl8'\n")));
    auto* Unnamed = new TFontCtl(Form);
    Unnamed->SetParent(Form);
    // The control was made after the form was loaded, so this call is what offers it for
    // registration. Its empty name equals the middle entry of 'Ctl9;;Ctl8', and it gets no record.
    Form->Scalvane1->DynamicAdd();
    EXPECT_TRUE(TScalvaneInsight(Form->Scalvane1).Ctrls().empty());
    EXPECT_TRUE(Unnamed->Name().empty()) << "a control left out is not named either";
}

// The six size properties: what they refuse, with which message in which
// language, and that a form file the designer wrote always loads.
#include "ScalvaneFixture.h"
#include "rtl/Exception.h"
#include "vcl/classes/TWriter.h"

#include <map>

namespace {

// Runs the size setters from a table of data and checks three things after an assignment: the
// returned text, the value the getter gives and the global IsJapanese. Setters and getters are
// reached by property name through Props, Assign turns the refusal's exception into a string, and
// Messages holds the expected wording. A locale has to be set before the assignment it is meant
// for, because the language is taken then and not when the component is made. The last test goes
// through the streaming path instead: sizes set on a designed form are written to binary and read
// back into a second form.
class SizeSetters : public ScalvaneFixture {
protected:
    // Loads a new form on every call, so no size left by an earlier case can take part in a later
    // comparison. The pointer is the one that loading put into the form's Scalvane1 field.
    TScalvane* Fresh() {
        auto* Form = Load(FormFile(SizeableForm() + ScalvaneEntry()));
        return Form->Scalvane1;
    }
};

using TSetter = void (TScalvane::*)(int32_t);
using TGetter = int32_t (TScalvane::*)() const;
// Member pointers rather than bound functions, so one entry serves whichever component a case has
// just loaded: (S->*P.Set)(500).
struct TSizeProp {
    TSetter Set;
    TGetter Get;
};
// The keys are the names used in Cases and in the refusal texts. Lookups go through at(), which
// throws on a misspelt name, so a wrong key in a case ends in a failed test and not in a skipped
// check.
const std::map<std::string, TSizeProp> Props = {
    {"FormWidth", {&TScalvane::SetFormWidth, &TScalvane::FormWidth}},
    {"FormHeight", {&TScalvane::SetFormHeight, &TScalvane::FormHeight}},
    {"FormMaxWidth", {&TScalvane::SetFormMaxWidth, &TScalvane::FormMaxWidth}},
    {"FormMaxHeight", {&TScalvane::SetFormMaxHeight, &TScalvane::FormMaxHeight}},
    {"FormMinWidth", {&TScalvane::SetFormMinWidth, &TScalvane::FormMinWidth}},
    {"FormMinHeight", {&TScalvane::SetFormMinHeight, &TScalvane::FormMinHeight}},
};

// English and Japanese text of each refusal, keyed by what was broken.
const std::map<std::string, std::pair<const char*, const char*>> Messages = {
    {"0", {"Set this value equal to or greater than 0", "0 以上の値を入れてください"}},
    {">=FormMinWidth",
     {"Set this value equal to or greater than the FormMinWidth",
      "FormMinWidth 以上の値を入れてください"}},
    {"<=FormMaxWidth",
     {"Set this value equal to or less than the FormMaxWidth",
      "FormMaxWidth 以下の値を入れてください"}},
    {">=FormMinHeight",
     {"Set this value equal to or greater than the FormMinHeight",
      "FormMinHeight 以上の値を入れてください"}},
    {"<=FormMaxHeight",
     {"Set this value equal to or less than the FormMaxHeight",
      "FormMaxHeight 以下の値を入れてください"}},
    {">=FormWidth",
     {"Set this value equal to or greater than the FormWidth",
      "FormWidth 以上の値を入れてください"}},
    {">=FormHeight",
     {"Set this value equal to or greater than the FormHeight",
      "FormHeight 以上の値を入れてください"}},
    {"<=FormWidth",
     {"Set this value equal to or less than the FormWidth", "FormWidth 以下の値を入れてください"}},
    {"<=FormHeight",
     {"Set this value equal to or less than the FormHeight",
      "FormHeight 以下の値を入れてください"}},
};

// Sets Prop and returns the refusal's message in UTF-8, or "" when accepted.
std::string Assign(TScalvane* S, const std::string& Prop, int32_t Value) {
    // Only EInvalidOperation counts as a refusal. An exception of another type leaves this
    // function and fails the test that called it.
    try {
        (S->*Props.at(Prop).Set)(Value);
    } catch (const EInvalidOperation& E) {
        // Converted to UTF-8 so that the one table of expected texts serves both the narrow and
        // the wide String.
        return StringToUTF8(E.Message());
    }
    // An empty result stands for "accepted", so the table test also reads the value back through
    // the getter.
    return "";
}

// One row: the state to build, the single assignment under test and its outcome.
struct TCase {
    std::vector<std::pair<std::string, int32_t>> Before; // assigned first, all accepted
    std::string Prop;
    int32_t Value;
    std::string Refusal; // key of Messages; empty when accepted
};

// The order inside Before matters, as an assignment is tested against the sizes already set. With
// FormMinWidth 600 and FormWidth 700, a FormMaxWidth of 500 is below both, and the text names
// FormMinWidth: limit against limit is tested before limit against start size. A size of 0 counts
// as not set, which is why FormMaxWidth 500 passes with only FormWidth 500 before it.
const TCase Cases[] = {
    // Zero is always accepted and clears the value.
    {{{"FormMinWidth", 300}, {"FormWidth", 500}, {"FormMaxWidth", 800}}, "FormWidth", 0, ""},
    {{{"FormMinWidth", 300}, {"FormWidth", 500}, {"FormMaxWidth", 800}}, "FormMaxWidth", 0, ""},
    {{{"FormMinWidth", 300}, {"FormWidth", 500}, {"FormMaxWidth", 800}}, "FormMinWidth", 0, ""},
    {{{"FormMinHeight", 200}, {"FormHeight", 400}, {"FormMaxHeight", 600}}, "FormHeight", 0, ""},
    {{{"FormMinHeight", 200}, {"FormHeight", 400}, {"FormMaxHeight", 600}}, "FormMaxHeight", 0, ""},
    {{{"FormMinHeight", 200}, {"FormHeight", 400}, {"FormMaxHeight", 600}}, "FormMinHeight", 0, ""},
    // Below 0, whatever else is set.
    {{}, "FormWidth", -1, "0"},
    {{}, "FormHeight", -1, "0"},
    {{}, "FormMaxWidth", -1, "0"},
    {{}, "FormMaxHeight", -1, "0"},
    {{}, "FormMinWidth", -1, "0"},
    {{}, "FormMinHeight", -1, "0"},
    {{{"FormMinWidth", 300}}, "FormWidth", -5, "0"},
    // A start size between its limits; equality passes.
    {{{"FormMinWidth", 300}, {"FormMaxWidth", 800}}, "FormWidth", 300, ""},
    {{{"FormMinWidth", 300}, {"FormMaxWidth", 800}}, "FormWidth", 800, ""},
    {{{"FormMinWidth", 300}, {"FormMaxWidth", 800}}, "FormWidth", 299, ">=FormMinWidth"},
    {{{"FormMinWidth", 300}, {"FormMaxWidth", 800}}, "FormWidth", 801, "<=FormMaxWidth"},
    {{{"FormMinHeight", 200}, {"FormMaxHeight", 600}}, "FormHeight", 199, ">=FormMinHeight"},
    {{{"FormMinHeight", 200}, {"FormMaxHeight", 600}}, "FormHeight", 601, "<=FormMaxHeight"},
    // Limits against the start size.
    {{{"FormWidth", 500}}, "FormMaxWidth", 499, ">=FormWidth"},
    {{{"FormWidth", 500}}, "FormMaxWidth", 500, ""},
    {{{"FormWidth", 500}}, "FormMinWidth", 501, "<=FormWidth"},
    {{{"FormWidth", 500}}, "FormMinWidth", 500, ""},
    {{{"FormHeight", 400}}, "FormMaxHeight", 399, ">=FormHeight"},
    {{{"FormHeight", 400}}, "FormMinHeight", 401, "<=FormHeight"},
    // Limits against each other; breaking both tests gives the first one's message.
    {{{"FormMaxWidth", 500}}, "FormMinWidth", 501, "<=FormMaxWidth"},
    {{{"FormMaxHeight", 500}}, "FormMinHeight", 501, "<=FormMaxHeight"},
    {{{"FormMinHeight", 500}}, "FormMaxHeight", 499, ">=FormMinHeight"},
    {{{"FormMinWidth", 600}, {"FormWidth", 700}}, "FormMaxWidth", 500, ">=FormMinWidth"},
    {{{"FormMaxWidth", 800}, {"FormWidth", 700}}, "FormMinWidth", 900, "<=FormMaxWidth"},
    // Widths and heights are never compared with each other.
    {{{"FormWidth", 500}}, "FormMinHeight", 1000, ""},
    {{{"FormMaxHeight", 300}}, "FormWidth", 1000, ""},
};

} // namespace

TEST_F(SizeSetters, RefusalsKeepTheOldValueAndSpeakTheUsersLanguage) {
    // The whole table runs once for each language, so a refusal is checked in both wordings.
    for (const char* Locale : {"ENU", "JPN"}) {
        Desktop::Get().SetLocaleName(Locale);
        const bool Japanese = std::string(Locale) == "JPN";
        for (const TCase& C : Cases) {
            TScalvane* S = Fresh();
            // A Before value that is refused ends the test at once, since the case would otherwise
            // run from a state it does not describe.
            for (const auto& [Prop, Value] : C.Before)
                ASSERT_EQ(Assign(S, Prop, Value), "") << Prop;
            // Read after Before and just ahead of the assignment, so it is exactly what a refusal
            // has to leave in place.
            const int32_t Old = (S->*Props.at(C.Prop).Get)();
            const std::string Message = Assign(S, C.Prop, C.Value);
            // Names the row in a failure, for example "JPN FormWidth := 299".
            const std::string Where =
                std::string(Locale) + " " + C.Prop + " := " + std::to_string(C.Value);
            if (C.Refusal.empty()) {
                EXPECT_EQ(Message, "") << Where;
                EXPECT_EQ((S->*Props.at(C.Prop).Get)(), C.Value) << Where;
            } else {
                // A Refusal that is not a key of Messages throws here, so a typing error in the
                // table cannot pass unnoticed.
                const auto& [English, Japan] = Messages.at(C.Refusal);
                EXPECT_EQ(Message, Japanese ? Japan : English) << Where;
                EXPECT_EQ((S->*Props.at(C.Prop).Get)(), Old) << Where;
            }
            // Checked after both outcomes: an accepted value has to set the language flag just as
            // a refused one does.
            EXPECT_EQ(IsJapanese, Japanese) << Where;
        }
    }
}

TEST_F(SizeSetters, LanguageFollowsTheLocaleAtEveryAssignment) {
    // Shows how the locale name is matched: "jpn" and "JPNX" count as Japanese like "JPN", so case
    // is ignored and only the beginning counts. "DEU" gets the English text.
    struct {
        const char* Locale;
        bool Japanese;
    } Cases[] = {{"JPN", true},  {"jpn", true},  {"JPNX", true},
                 {"ENU", false}, {"DEU", false}, {"", false}};
    // One component goes through all the locales, so a language fixed when it was made would fail
    // from "ENU" on.
    TScalvane* S = Fresh();
    for (const auto& C : Cases) {
        Desktop::Get().SetLocaleName(C.Locale);
        // This has to be the first assignment after the locale changes. It is accepted, so the
        // flag read next can only have been set by an accepted value.
        EXPECT_EQ(Assign(S, "FormWidth", 0), "") << C.Locale;
        EXPECT_EQ(IsJapanese, C.Japanese) << C.Locale << ": set by an accepted value too";
        const auto& [English, Japan] = Messages.at("0");
        EXPECT_EQ(Assign(S, "FormHeight", -1), C.Japanese ? Japan : English) << C.Locale;
    }
}

TEST_F(SizeSetters, JapaneseTextOfThisFlavourIsInItsOwnCodePage) {
    Desktop::Get().SetLocaleName("JPN");
    try {
        // Calls the setter directly and not through Assign, whose conversion to UTF-8 would hide
        // the bytes under test.
        Fresh()->SetFormWidth(-1);
        // Reached only if -1 was accepted; without it the test would pass with no message
        // compared.
        FAIL() << "refused";
    } catch (const EInvalidOperation& E) {
#ifdef RTL_NARROW_STRING
        // Code page 932: two bytes for each Japanese character.
        EXPECT_EQ(E.Message(), "0 "
                               "\x88\xC8\x8F\xE3\x82\xCC\x92\x6C\x82\xF0\x93\xFC\x82\xEA\x82\xC4"
                               "\x82\xAD\x82\xBE\x82\xB3\x82\xA2");
#else
        EXPECT_EQ(E.Message(), u"0 以上の値を入れてください");
#endif
    }
}

TEST_F(SizeSetters, FormFileWrittenByTheDesignerLoads) {
    auto* Designed = LoadDesigning(FormFile(SizeableForm() + ScalvaneEntry()));
    // The values sit on their limits on purpose: width 300 equals its minimum and height 700 its
    // maximum, so a comparison that refused equality would show here.
    TScalvane* S = Designed->Scalvane1;
    // The developer sets the limits first and the start size last: any order that
    // keeps the sizes in order is accepted, and the file lists them in published order.
    for (const auto& [Prop, Value] :
         std::vector<std::pair<std::string, int32_t>>{{"FormMaxWidth", 900},
                                                      {"FormMaxHeight", 700},
                                                      {"FormMinWidth", 300},
                                                      {"FormMinHeight", 200},
                                                      {"FormWidth", 300},
                                                      {"FormHeight", 700}})
        ASSERT_EQ(Assign(S, Prop, Value), "") << Prop;
    const std::string Binary = WriteComponentToBinary(Designed);

    // Reading assigns the sizes in the file's order, which need not be the order used above. That
    // works because a limit still at 0 is not compared, and sizes in order stay in order when only
    // some are set: 300 <= 300 <= 900 and 200 <= 700 <= 700.
    auto* Form = Load(Binary);
    // The loop below goes through this pointer, so a failed load has to stop the test here.
    ASSERT_NE(Form, nullptr);
    for (const auto& [Prop, Value] :
         std::vector<std::pair<std::string, int32_t>>{{"FormWidth", 300},
                                                      {"FormHeight", 700},
                                                      {"FormMaxWidth", 900},
                                                      {"FormMaxHeight", 700},
                                                      {"FormMinWidth", 300},
                                                      {"FormMinHeight", 200}})
        EXPECT_EQ((Form->Scalvane1->*Props.at(Prop).Get)(), Value) << Prop;
}

// formcheck on small forms, each showing one kind of fault, and on one without any.
#include "TFindingReport.h"
#include "TFormChecker.h"

#include "rtl/UnitTable.h"
#include "support/DesktopFixture.h"
#include "vcl/forms/TApplication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// A form of 300 x 200 at 96 pixels per inch in the showcase's font, its controls
// and its TScalvane's properties given by the case.
std::string FormText(const std::string& Controls, const std::string& Scalvane = "",
                     const std::string& FormProps = "  Scaled = False\n  PixelsPerInch = 96\n") {
    // The pieces are pasted in unchanged, so each must consist of whole, indented lines that end
    // in a line break. FormProps replaces its default rather than adding to it: a case that passes
    // its own has to repeat Scaled and PixelsPerInch.
    std::string R = "object CheckForm: TForm\n"
                    "  Left = 100\n"
                    "  Top = 100\n"
                    "  ClientWidth = 300\n"
                    "  ClientHeight = 200\n"
                    "  Font.Height = -11\n"
                    "  Font.Name = 'MS Sans Serif'\n" +
                    FormProps + Controls;
    // A dash leaves the component out altogether, while an empty text still gives one with its
    // design data. That data repeats the 300 x 200 client area at 96, so the form starts at its
    // design size.
    if (Scalvane != "-")
        R += "  object Scalvane1: TScalvane\n" + Scalvane +
             "    Left = 8\n    Top = 8\n    DesignFrmW = 300\n    DesignFrmH = 200\n"
             "    DesignDpiW = 96\n    DesignDpiH = 96\n  end\n";
    return R + "end\n";
}

// Extra goes after the geometry and inside the entry, so its lines need four blanks of indentation
// and their own line breaks.
std::string Control(const std::string& Class, const std::string& Name, int Left, int Top, int Width,
                    int Height, const std::string& Extra = "") {
    return "  object " + Name + ": " + Class + "\n    Left = " + std::to_string(Left) +
           "\n    Top = " + std::to_string(Top) + "\n    Width = " + std::to_string(Width) +
           "\n    Height = " + std::to_string(Height) + "\n" + Extra + "  end\n";
}

// A button well inside the form, at every size; limits that keep the form readable.
const std::string Plain = Control("TButton", "Button1", 100, 100, 120, 50, "    Caption = 'OK'\n");

// Both minimums lie below the 300 x 200 design size; a minimum above it would be a finding of its
// own.
const std::string Limits = "    FormMinWidth = 200\n    FormMinHeight = 150\n";

// Designed at 144 pixels per inch with the library's own scaling left on.
const std::string DesignedAt144 =
    "object CheckForm: TForm\n"
    "  ClientWidth = 450\n"
    "  ClientHeight = 300\n"
    "  Font.Height = -17\n"
    "  Font.Name = 'MS Sans Serif'\n"
    "  Scaled = True\n"
    "  PixelsPerInch = 144\n" +
    Control("TButton", "Button1", 150, 150, 180, 75, "    Caption = 'OK'\n") +
    "  object Scalvane1: TScalvane\n" + Limits +
    "    DesignFrmW = 450\n"
    "    DesignFrmH = 300\n"
    "    DesignDpiW = 144\n"
    "    DesignDpiH = 144\n"
    "  end\n"
    "end\n";

// Gives each test a desktop, initialized units and an Application, and one temporary file through
// which form text reaches the checker.
class FormCheck : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        TUnitTable::Module().Initialize();
        Application->Initialize();
    }
    void TearDown() override {
        // A test that never called Check has no file here; remove then returns false and does not
        // throw. The units are finalized before the base class takes the desktop down, the reverse
        // of the order in SetUp.
        std::filesystem::remove(FPath);
        TUnitTable::Module().Finalize();
        DesktopFixture::TearDown();
    }

    // Goes through a real file because the checker takes a path. Opening the stream empties the
    // file, so a second call in one test sees only its own text, and the temporary stream is
    // closed before the checker reads.
    TFormCheck Check(const std::string& Text, TCheckOptions Options = {}) {
        std::ofstream(FPath) << Text;
        TFormChecker Checker(Options);
        return Checker.Check(FPath);
    }

    // Gives the findings as text for failure messages. Number changes the checks it is given, so
    // it works on a copy, and it runs before WriteText so that the findings have their numbers.
    static std::string Report(const TFormCheck& C) {
        std::vector<TFormCheck> All{C};
        TFindingReport::Number(All);
        std::ostringstream Out;
        TFindingReport::WriteText(All, Out);
        return Out.str();
    }

    // The process id separates test processes running at once; tests within one process follow
    // each other and reuse the name.
    const std::string FPath = (std::filesystem::temp_directory_path() /
                               ("formcheck-test-" + std::to_string(::getpid()) + ".dfm"))
                                  .string();
};

TEST_F(FormCheck, AFormWithoutFaultsGivesNoFinding) {
    // The label covers 10 to 70 across and 10 to 36 down, the button starts at 100 both ways, so
    // the two stay well apart. The options are the defaults, not a single chosen resolution.
    const TFormCheck C = Check(FormText(Control("TLabel", "Label1", 10, 10, 60, 26,
                                                "    AutoSize = False\n    Caption = 'Name'\n") +
                                            Plain,
                                        Limits));
    EXPECT_TRUE(C.Findings.empty()) << Report(C);
}

// Each kind of finding on the smallest form that shows it: the kind, its severity,
// the control it names and words of its message.
struct TKindCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* Name;
    std::string Form;
    // An empty list keeps the checker's own default resolutions.
    std::vector<int> Dpis;
    const char* Kind;
    TSeverity Severity;
    // Compared as a whole: empty for a finding about the form itself, and "Panel1, Panel2" where a
    // finding names two controls.
    const char* Control;
    // Only a part of the message, so the wording around it may change without breaking the case.
    const char* Words;
};

class FindingKinds : public FormCheck, public ::testing::WithParamInterface<TKindCase> {};

// Looks for a finding by kind, control and words, then checks its severity apart from the search,
// so that a wrong severity is reported as such and not as a missing finding.
TEST_P(FindingKinds, AreFoundNamedAndMeasured) {
    const TKindCase& K = GetParam();
    TCheckOptions Options;
    if (!K.Dpis.empty()) Options.Dpis = K.Dpis;
    const TFormCheck C = Check(K.Form, Options);
    const TFinding* Found = nullptr;
    // Keeps the first match. The pointer leads into C.Findings, which stays unchanged until the
    // test ends.
    for (const TFinding& F : C.Findings)
        if (F.Kind == K.Kind && F.Control == K.Control &&
            F.Message.find(K.Words) != std::string::npos)
            Found = Found ? Found : &F;
    // Has to stop the test here, as the next check reads through the pointer.
    ASSERT_NE(Found, nullptr) << Report(C);
    EXPECT_EQ(Found->Severity, K.Severity) << Report(C);
    // Only this fault: the rest of the form is clean.
    for (const TFinding& F : C.Findings)
        EXPECT_EQ(F.Kind, K.Kind) << Report(C);
}

// Must stay below Plain, Limits and DesignedAt144: the strings of one source file are constructed
// in order of definition, and the cases copy them. Some numbers behind the cases: a font height of
// 17 scaled by 96/144 twice is about 7.6, shown as 7, and 7/17 is 0.41. Panel1 ends at 10 + 5 =
// 15, just where Panel2 begins, so only rounding makes them overlap. At 192 the design width of
// 300 becomes 600, above the maximum of 400.
const TKindCase KindCases[] = {
    {"NoComponent",
     FormText(Plain, "-"),
     {96},
     "inert",
     TSeverity::Error,
     "",
     "holds no TScalvane"},
    {"ComponentDisabled",
     FormText(Plain, Limits + "    Enabled = False\n"),
     {96},
     "inert",
     TSeverity::Error,
     "Scalvane1",
     "Enabled is False"},
    // Designed at 144 and shown at 96: the library scales the form to two thirds and the
    // component once more.
    {"ScaledFormCorrectedTwice",
     DesignedAt144,
     {96},
     "scaled-twice",
     TSeverity::Error,
     "",
     "text is 0.41x its design size where 0.67x is right (font height 7 px from 17)"},
    // 14 characters fit the button at the design size; at 1.5x the font grows faster
    // than the width.
    {"CaptionClippedAtALargerSize",
     FormText(Control("TButton", "Button1", 100, 100, 75, 25, "    Caption = 'Fourteen chars'\n"),
              Limits),
     {96},
     "text-fit",
     TSeverity::Warning,
     "Button1",
     "short across"},
    {"OverlapThatRoundingMakes",
     FormText(Control("TPanel", "Panel1", 10, 10, 50, 5) +
                  Control("TPanel", "Panel2", 10, 15, 50, 10) + Plain,
              Limits),
     {96},
     "overlap",
     TSeverity::Warning,
     "Panel1, Panel2",
     "Panel1 and Panel2 overlap by"},
    {"ControlLeavesTheClientArea",
     FormText(Control("TPanel", "Panel1", 290, 50, 10, 10) + Plain, Limits),
     {96},
     "leaves-client",
     TSeverity::Warning,
     "Panel1",
     "leaves the client area of the form by 1 px right"},
    // The pass never leaves a control at 0: it goes one pixel in.
    {"ControlNotBackAtItsDesignBounds",
     FormText(Control("TPanel", "Panel1", 0, 50, 40, 40) + Plain, Limits),
     {96},
     "not-back",
     TSeverity::Warning,
     "Panel1",
     "left 1, top 50, 40x40 instead of left 0, top 50, 40x40"},
    {"ExclusionNameWithATypo",
     FormText(Plain, Limits + "    NoResizeCtl = 'Buton1'\n"),
     {96},
     "name-list",
     TSeverity::Warning,
     "Scalvane1",
     "\"Buton1\", which matches no control"},
    {"ExclusionNameWithASpace",
     FormText(Plain, Limits + "    NoResizeCtl = 'Panel9; Button1'\n"),
     {96},
     "name-list",
     TSeverity::Warning,
     "Scalvane1",
     "(the spaces belong to the name)"},
    {"FontExclusionOnAParentFontControl",
     FormText(Plain, Limits + "    NoResizeFntCtl = 'Button1'\n"),
     {96},
     "name-list",
     TSeverity::Warning,
     "Button1",
     "ParentFont is True"},
    {"AutoSizeLabelKeptOutOfTheSizing",
     FormText(Control("TLabel", "Label1", 10, 10, 30, 13, "    Caption = 'Name'\n") + Plain,
              Limits + "    NoResizeCtl = 'Label1'\n"),
     {96},
     "autosize-excluded",
     TSeverity::Warning,
     "Label1",
     "AutoSize still sizes it"},
    {"MinimumAboveTheDesignWindow",
     FormText(Plain, "    FormMinWidth = 500\n    FormMinHeight = 150\n"),
     {96},
     "limits",
     TSeverity::Warning,
     "Scalvane1",
     "FormMinWidth 500 is above the design window's width"},
    // The design window grows with the screen's pixels per inch; the limits do not.
    {"MaximumBelowTheDesignWindowOnALargerScreen",
     FormText(Plain, "    FormMaxWidth = 400\n    FormMaxHeight = 300\n" + Limits),
     {192},
     "limits",
     TSeverity::Warning,
     "Scalvane1",
     "FormMaxWidth 400 is below"},
    {"LimitWithoutItsPartner",
     FormText(Plain, Limits + "    FormMaxWidth = 900\n"),
     {96},
     "limits",
     TSeverity::Warning,
     "Scalvane1",
     "FormMaxWidth is set without FormMaxHeight"},
    {"FixedBorder",
     FormText(Plain, Limits, "  BorderStyle = bsDialog\n  Scaled = False\n  PixelsPerInch = 96\n"),
     {96},
     "fixed-border",
     TSeverity::Note,
     "",
     "only maximizing changes it"},
    // A control with a font of its own keeps at least 1; one that follows the form's
    // font would follow it down to 0.
    {"FontsAtOneAtTheSmallestAllowedWindow",
     FormText(Control("TButton", "Button1", 100, 100, 120, 50,
                      "    Caption = 'OK'\n    ParentFont = False\n    Font.Height = -11\n"),
              "    FormMinWidth = 150\n    FormMinHeight = 80\n"),
     {96},
     "font-floor",
     TSeverity::Warning,
     "Button1",
     "fonts fall to size 1 at the smallest window its FormMin limits allow"},
};

INSTANTIATE_TEST_SUITE_P(Forms, FindingKinds, ::testing::ValuesIn(KindCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(FormCheck, AnUnreadableFileIsAnErrorNamingIt) {
    // The text breaks off after the equals sign, with neither a value nor an end.
    const TFormCheck C = Check("object X: TForm\n  Left = \n");
    // The read error is the only finding, as no form came out of it to check. The count is
    // asserted first because the lines below index the list.
    ASSERT_EQ(C.Findings.size(), 1u);
    EXPECT_EQ(C.Findings[0].Kind, "read");
    EXPECT_EQ(C.Findings[0].Severity, TSeverity::Error);
    EXPECT_NE(C.Findings[0].Message.find("cannot be read"), std::string::npos);
}

TEST_F(FormCheck, EverySeriesStartsAndEndsAtTheDesignSize) {
    TCheckOptions Options;
    // Each resolution gives one row, in this order, which the indexes at the end of the test rely
    // on.
    Options.Dpis = {96, 120};
    Options.Pictures = true;
    const TFormCheck C = Check(FormText(Plain, Limits), Options);
    ASSERT_EQ(C.Rows.size(), 2u);
    // design, 0.5x, 0.75x, 1.5x, 2x, the minimum, two screens maximized, design.
    for (const auto& Row : C.Rows) {
        ASSERT_EQ(Row.size(), 9u);
        // Compares what follows the first comma and blank, so the text before it may differ
        // between the first and the last picture.
        EXPECT_EQ(Row.front().Label.substr(Row.front().Label.find(", ") + 2),
                  Row.back().Label.substr(Row.back().Label.find(", ") + 2));
    }
    EXPECT_NE(C.Rows[0].front().Label.find("design, client 300x200"), std::string::npos);
    // The design size grows with the resolution: 300 x 120/96 = 375 and 200 x 120/96 = 250.
    EXPECT_NE(C.Rows[1].front().Label.find("design, client 375x250"), std::string::npos);
}

TEST(FormCheckReport, StatusFollowsTheWorstFindingAndStrict) {
    std::vector<TFormCheck> Checks(1);
    EXPECT_EQ(TFindingReport::ExitStatus(Checks, true), 0);
    // Findings pile up across the steps, so each status is asked of a list that still holds the
    // milder ones.
    auto Add = [&](TSeverity S) {
        TFinding F;
        F.Severity = S;
        Checks[0].Findings.push_back(F);
    };
    Add(TSeverity::Note);
    // A note leaves the status at 0 even under strict; only a warning is affected by that flag.
    EXPECT_EQ(TFindingReport::ExitStatus(Checks, true), 0);
    Add(TSeverity::Warning);
    EXPECT_EQ(TFindingReport::ExitStatus(Checks, false), 0);
    EXPECT_EQ(TFindingReport::ExitStatus(Checks, true), 1);
    Add(TSeverity::Error);
    // An error gives 1 without strict as well.
    EXPECT_EQ(TFindingReport::ExitStatus(Checks, false), 1);
}

TEST(FormCheckReport, JsonEscapesAndCounts) {
    std::vector<TFormCheck> Checks(1);
    Checks[0].Form = "a\"b.dfm";
    // Severity is left at its default, which the expected output below shows to be a warning.
    TFinding F;
    F.Kind = "text-fit";
    F.Form = "a\"b.dfm";
    F.Dpi = 120;
    F.Control = "Button1";
    // Holds a quote and a tab, two characters that may not stand unescaped in a JSON string.
    F.Message = "text \"Exit\"\tneeds";
    Checks[0].Findings.push_back(F);
    // Comes before writing, since the output is expected to carry number 1.
    TFindingReport::Number(Checks);
    std::ostringstream Out;
    TFindingReport::WriteJson(Checks, Out);
    EXPECT_NE(Out.str().find("\"form\": \"a\\\"b.dfm\""), std::string::npos) << Out.str();
    EXPECT_NE(Out.str().find("\"message\": \"text \\\"Exit\\\"\\tneeds\""), std::string::npos);
    EXPECT_NE(Out.str().find("\"number\": 1, \"severity\": \"warning\""), std::string::npos);
    EXPECT_NE(Out.str().find("\"errors\": 0, \"warnings\": 1, \"notes\": 0"), std::string::npos);
}

} // namespace

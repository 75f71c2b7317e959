// The designer command as a user runs it: info, palette, and edit with its drops,
// sets, client size, screen and locale, saving the form file.
#include "host/HostTest.h"
#include "host/TDesignSession.h"
#include "host/TPalette.h"
#include "rtl/CodePage.h"
#include "rtl/Exception.h"
#include "vcl/classes/InheritedForms.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/controls/TControl.h"
#include "vcl/forms/TCustomForm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace HostTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {
// The lines of the entry of component Name, from its "object" line to its "end".
std::vector<std::string> Entry(const std::vector<std::string>& L, const std::string& Name) {
    auto Begin = std::find_if(L.begin(), L.end(), [&](const std::string& S) {
        return S.find("object " + Name + ": ") != std::string::npos;
    });
    if (Begin == L.end()) return {};
    std::string Indent = Begin->substr(0, Begin->find('o'));
    auto End = std::find(Begin, L.end(), Indent + "end");
    return std::vector<std::string>(Begin, End == L.end() ? End : End + 1);
}

std::vector<std::string> Metrics(int W, int H, int Dpi, const std::string& Indent = "    ") {
    return {Indent + "DesignFrmW = " + std::to_string(W),
            Indent + "DesignFrmH = " + std::to_string(H),
            Indent + "DesignDpiW = " + std::to_string(Dpi),
            Indent + "DesignDpiH = " + std::to_string(Dpi)};
}

std::vector<std::string> Tail(const std::vector<std::string>& Entry, size_t Count) {
    return Entry.size() < Count + 1
               ? Entry
               : std::vector<std::string>(Entry.end() - 1 - Count, Entry.end() - 1);
}

class Designer : public ::testing::Test {
protected:
    std::string Out = TempDir() + "/Out.dfm";
    std::vector<std::string> Saved() const { return Lines(ReadFile(Out)); }
};
} // namespace

TEST_F(Designer, PaletteListsTheRegisteredClass) {
    TRun R = RunDesigner({"palette", PackagePath(OwnPackage())});
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(R.Out, "page QuillonCtrl class TScalvane image 24x24x4\n");
}

TEST_F(Designer, SavingWritesTheDesignMetricsOfTheFormAndScreenOfTheMoment) {
    const struct {
        std::vector<std::string> Options;
        int W, H, Dpi;
    } Cases[] = {
        {{}, 311, 381, 96},
        {{"--client", "400x300"}, 400, 300, 96},
        {{"--dpi", "120"}, 311, 381, 120},
        {{"--client", "400x300", "--dpi", "120", "--package", PackagePath(OwnPackage())},
         400,
         300,
         120},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.W * 1000 + C.Dpi);
        std::vector<std::string> Args = {"edit", SHOWCASE_FORM};
        Args.insert(Args.end(), C.Options.begin(), C.Options.end());
        Args.insert(Args.end(), {"--save", Out});
        TRun R = RunDesigner(Args);
        ASSERT_EQ(R.Status, 0) << R.Err;
        EXPECT_EQ(Tail(Entry(Saved(), "Scalvane1"), 4), Metrics(C.W, C.H, C.Dpi));
        if (C.Options.empty()) {
            EXPECT_EQ(Saved(), Lines(ReadFile(SHOWCASE_FORM)));
        }
    }
}

TEST_F(Designer, ARefusedValueIsShownInTheUsersLanguageAndNothingIsSaved) {
    const struct {
        std::vector<std::string> Options;
        const char* Message;
    } Cases[] = {
        {{"--locale", "ENU"},
         "designer: Scalvane1.FormMaxWidth = -1: Set this value equal to or greater than 0\n"},
        {{"--locale", "JPN"},
         "designer: Scalvane1.FormMaxWidth = -1: 0 以上の値を入れてください\n"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Options[1]);
        std::vector<std::string> Args = {"edit", SHOWCASE_FORM, "--set",
                                         "Scalvane1.FormMaxWidth=-1"};
        Args.insert(Args.end(), C.Options.begin(), C.Options.end());
        Args.insert(Args.end(), {"--save", Out});
        TRun R = RunDesigner(Args);
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Err, C.Message);
        EXPECT_FALSE(std::filesystem::exists(Out));
    }
}

// A form of a class the designer does not know, with a handler: dropping the
// component adds its entry and changes nothing else.
TEST_F(Designer, DroppingAddsOneEntryWithItsDesignMetricsAndNothingElse) {
    const std::string Form = TempDir() + "/Main.dfm";
    const std::vector<std::string> Original = {"object MainForm: TMainForm",
                                               "  Left = 20",
                                               "  Top = 30",
                                               "  Caption = 'Main'",
                                               "  ClientHeight = 240",
                                               "  ClientWidth = 320",
                                               "  Color = clBtnFace",
                                               "  Font.Charset = DEFAULT_CHARSET",
                                               "  Font.Color = clWindowText",
                                               "  Font.Height = -11",
                                               "  Font.Name = 'MS Sans Serif'",
                                               "  Font.Style = []",
                                               "  PixelsPerInch = 96",
                                               "  TextHeight = 13",
                                               "  object Button1: TButton",
                                               "    Left = 8",
                                               "    Top = 8",
                                               "    Width = 75",
                                               "    Height = 25",
                                               "    Caption = 'OK'",
                                               "    TabOrder = 0",
                                               "    OnClick = Button1Click",
                                               "  end",
                                               "end"};
    std::string Text;
    for (const std::string& L : Original)
        Text += L + "\r\n";
    WriteFile(Form, Text);
    TRun R =
        RunDesigner({"edit", Form, "--drop", "TScalvane", "--set", "Scalvane1.FormMinWidth=200",
                     "--set", "Scalvane1.FormMinHeight=150", "--save", Out});
    ASSERT_EQ(R.Status, 0) << R.Err;
    std::vector<std::string> L = Saved();
    std::vector<std::string> Added = Entry(L, "Scalvane1");
    ASSERT_FALSE(Added.empty());
    EXPECT_EQ(Tail(Added, 4), Metrics(320, 240, 96));
    EXPECT_THAT(Added, ::testing::Contains("    FormMinWidth = 200"));
    EXPECT_THAT(Added, ::testing::Contains("    FormMinHeight = 150"));
    auto At = std::search(L.begin(), L.end(), Added.begin(), Added.end());
    L.erase(At, At + static_cast<long>(Added.size()));
    EXPECT_EQ(L, Original);

    // Binary when asked, and the same form once converted back.
    std::string Binary = TempDir() + "/Out.bin";
    ASSERT_EQ(RunDesigner({"edit", Out, "--save", Binary, "--binary"}).Status, 0);
    // As the host's designer saves it: its resource header, then the stream.
    EXPECT_EQ(ReadFile(Binary).substr(0, 3), std::string("\xFF\x0A\x00", 3));
    EXPECT_NE(ReadFile(Binary).find("TPF0"), std::string::npos);
    ASSERT_EQ(RunDesigner({"edit", Binary, "--save", Out, "--text"}).Status, 0);
    EXPECT_EQ(Entry(Saved(), "Scalvane1"), Added);
}

namespace {
// The value of a property of the form's root entry; -1 when the file has none.
int RootValue(const std::vector<std::string>& Form, const std::string& Name) {
    auto It = std::find_if(Form.begin(), Form.end(), [&](const std::string& S) {
        return S.starts_with("  " + Name + " = ");
    });
    return It == Form.end() ? -1 : std::stoi(It->substr(Name.size() + 5));
}

// What dropping the component on a form must give: the form as it was, and one more
// entry with the four design metrics of the form's client size on a 96 dpi screen.
void ExpectOnlyTheDrop(std::vector<std::string> Saved, const std::vector<std::string>& Original) {
    EXPECT_EQ(std::count_if(Saved.begin(), Saved.end(),
                            [](const std::string& S) { return S.ends_with(": TScalvane"); }),
              1);
    std::vector<std::string> Added = Entry(Saved, "Scalvane1");
    ASSERT_GE(Added.size(), 6u);
    const int W = RootValue(Original, "ClientWidth"), H = RootValue(Original, "ClientHeight");
    if (W >= 0 && H >= 0) {
        EXPECT_EQ(Tail(Added, 4), Metrics(W, H, 96));
    } else { // a form stored with its outer size: the screen's metrics still close it
        const std::vector<std::string> Dpi = Metrics(0, 0, 96);
        EXPECT_EQ(Tail(Added, 2), std::vector<std::string>(Dpi.begin() + 2, Dpi.end()));
    }
    auto At = std::search(Saved.begin(), Saved.end(), Added.begin(), Added.end());
    Saved.erase(At, At + static_cast<long>(Added.size()));
    EXPECT_EQ(Saved, Original);
}

std::vector<std::string> CorpusForms() {
    std::vector<std::string> Forms;
    for (const auto& E : std::filesystem::directory_iterator(SCALVANE_CORPUS "/heidisql"))
        if (E.path().extension() == ".dfm") Forms.push_back(E.path().string());
    std::sort(Forms.begin(), Forms.end());
    return Forms;
}
} // namespace

// Real forms from the host's designer, of classes this designer mostly lacks: every
// one opens in design mode, takes the component, and keeps every line it had.
TEST_F(Designer, DroppingOnRealFormsChangesNothingElse) {
    const std::vector<std::string> Forms = CorpusForms();
    ASSERT_GE(Forms.size(), 40u);
    {
        TPalette P;
        P.LoadPackage(PackagePath(OwnPackage()));
        for (const std::string& Form : Forms) {
            SCOPED_TRACE(Form);
            TDesignSession S(Form, P);
            S.Drop(_D("TScalvane"), String());
            ExpectOnlyTheDrop(Lines(S.Save(false)), Lines(ReadFile(Form)));
        }
    }
    // And through the command, as a user runs it.
    TRun R = RunDesigner({"edit", Forms.front(), "--drop", "TScalvane", "--save", Out});
    ASSERT_EQ(R.Status, 0) << R.Err;
    ExpectOnlyTheDrop(Saved(), Lines(ReadFile(Forms.front())));
}

namespace {
// The text as the host's designer writes it, less what editors change of a saved
// file: CR LF line ends, and the indent the designer writes on the line before a
// string it splits, which an editor that trims line ends takes away.
std::string WithoutCarriageReturns(std::string Text) {
    std::erase(Text, '\r');
    std::string Out;
    for (size_t At = 0; At < Text.size();) {
        size_t End = Text.find('\n', At);
        if (End == std::string::npos) End = Text.size();
        std::string_view Line(Text.data() + At, End - At);
        if (Line.find_first_not_of(' ') == std::string_view::npos) Line = {};
        Out.append(Line);
        if (End < Text.size()) Out += '\n';
        At = End + 1;
    }
    return Out;
}
} // namespace

// Opened and saved with no edit, a form file comes back as it was: every form of the
// corpus and every form the fuzzers found losing entries, in the text form (whose
// line ends the designer writes as the host's does, CR LF) and in the binary form
// with and without a resource header. An inherited form is read over its ancestors'
// files and still comes back as it was, in either form.
TEST_F(Designer, OpeningAndSavingGivesEveryFormBack) {
    std::vector<std::string> Forms;
    for (const auto& E : std::filesystem::recursive_directory_iterator(SCALVANE_CORPUS))
        if (E.path().extension() == ".dfm") Forms.push_back(E.path().string());
    ASSERT_GE(Forms.size(), 40u);
    for (const auto& E : std::filesystem::directory_iterator(SCALVANE_CORPUS "/../fuzz-findings"))
        if (const std::string N = E.path().filename().string();
            N.starts_with("keep--") || N.starts_with("scale--"))
            Forms.push_back(E.path().string());
    TPalette P;
    P.LoadPackage(PackagePath(OwnPackage()));
    for (const std::string& Form : Forms) {
        SCOPED_TRACE(Form);
        std::string Bare = TempDir() + "/Bare.dfm", Headed = TempDir() + "/Headed.dfm";
        // An inherited form's binary copies stand among copies of its folder, so that
        // they too are read over their ancestors.
        const bool Inherited = !FindAncestorForms(Form, ReadFile(Form)).Files.empty();
        if (Inherited) {
            const auto Folder = std::filesystem::path(Form).parent_path();
            const std::string Name = std::filesystem::path(Form).filename().string();
            for (std::string* Copy : {&Bare, &Headed}) {
                const std::string Dir = TempDir() + (Copy == &Bare ? "/bare" : "/headed");
                std::filesystem::remove_all(Dir);
                std::filesystem::copy(Folder, Dir);
                *Copy = Dir + "/" + Name;
            }
        }
#ifdef RTL_NARROW_STRING
        // The 8-bit hosts take no component name beyond ASCII: such a form is refused.
        if (Form.ends_with("ours/UnicodeNames.dfm")) {
            EXPECT_THROW(TDesignSession(Form, P, 65001), EReadError);
            continue;
        }
#endif
        const std::string File = ReadFile(Form);
        std::string Binary = File;
        if (!IsBinaryForm(File)) {
            // UTF-8 where the file is, else the code page the file's own charset gives.
            const int CodePage = IsValidUTF8(File) ? 65001 : TextFormCodePage(File);
            const TDesignSession S(Form, P, CodePage);
            if (Inherited) {
                EXPECT_TRUE(std::any_of(S.Notes().begin(), S.Notes().end(), [](const auto& N) {
                    return N.find("read over its ancestor's form file") != std::string::npos;
                }));
            }
            const std::string Text = S.Save(false);
            Binary = ObjectTextToBinary(File, _D("f"), nullptr, CodePage);
            // Text beyond ASCII is written as #nnn codes, as the host's designer writes
            // it: such a file comes back with every value as it was.
            if (std::all_of(File.begin(), File.end(), [](char C) { return C >= 0; }))
                EXPECT_EQ(WithoutCarriageReturns(Text), WithoutCarriageReturns(File));
            else
                EXPECT_EQ(ObjectTextToBinary(Text, _D("f"), nullptr, CodePage), Binary);
        }
        WriteFile(Bare, Binary);
        WriteFile(Headed, WithResourceHeader(Binary, _D("f")));
        EXPECT_EQ(TDesignSession(Bare, P).Save(true), Binary);
        EXPECT_EQ(TDesignSession(Headed, P).Save(true), ReadFile(Headed));
    }
}

// A text form file in an 8-bit code page reads in the one given, as with the other tools.
TEST_F(Designer, ATextFormIsReadInTheCodePageGiven) {
    const std::string In = TempDir() + "/Cyrillic.dfm";
    WriteFile(In, "object Form1: TForm1\r\n  Caption = '\xCF\xF0\xE8'\r\nend\r\n");
    TRun R = RunDesigner({"edit", In, "--codepage", "1251", "--save", Out});
    ASSERT_EQ(R.Status, 0) << R.Err;
    EXPECT_THAT(ReadFile(Out), HasSubstr("  Caption = #1055#1088#1080\r\n"));
    R = RunDesigner({"edit", In, "--codepage", "1", "--save", Out});
    EXPECT_EQ(R.Status, 2);
    EXPECT_THAT(R.Err, HasSubstr("--codepage"));
}

TEST_F(Designer, HelpShowsEveryCommandAndOptionWithStatusZero) {
    TRun R = RunDesigner({"edit", "--help"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    for (const char* Word :
         {"usage: designer info PACKAGE", "usage: designer palette PACKAGE...",
          "usage: designer edit FORMFILE", "--package P", "--drop CLASS[:NAME]",
          "--set COMPONENT.PROPERTY=VALUE", "--client WxH", "--dpi N", "--locale ABBR",
          "--codepage N", "--save OUT", "--text", "--binary", "Exit status"})
        EXPECT_THAT(R.Out, HasSubstr(Word));
}

TEST_F(Designer, BadCommandLinesAndFormsAreRefused) {
    const struct {
        std::vector<std::string> Args;
        int Status;
        const char* Message;
    } Cases[] = {
        {{}, 2, "a command is missing: info, palette or edit"},
        {{"build"}, 2, "unknown command 'build': the commands are info, palette and edit"},
        {{"edit", SHOWCASE_FORM, "--set", "Scalvane1FormMaxWidth"},
         2,
         "bad value for --set: 'Scalvane1FormMaxWidth': COMPONENT.PROPERTY=VALUE must be"},
        {{"edit", SHOWCASE_FORM, "--client", "400"},
         2,
         "bad value for --client: '400': WxH must be two whole numbers from 1 to 16384"},
        {{"edit", SHOWCASE_FORM, "--drop", "T-1"}, 2, "bad value for --drop: 'T-1'"},
        {{"edit", SHOWCASE_FORM, "--dpi", "0"}, 2, "N must be a whole number from 48 to 480"},
        {{"edit"}, 2, "missing operand FORMFILE"},
        {{"palette"}, 2, "missing operand PACKAGE"},
        {{"edit", SHOWCASE_FORM, "--text"}, 2, "--text and --binary go with --save"},
        {{"edit", SHOWCASE_FORM, "--save", "x", "--text", "--binary"},
         2,
         "--text and --binary exclude each other; give one of them"},
        {{"edit", SHOWCASE_FORM, "--save", SHOWCASE_FORM},
         1,
         "refusing to write " SHOWCASE_FORM ": it is the input"},
        {{"edit", SHOWCASE_FORM, "--set", "Scalvane1.FormPos=rpCenter"},
         1,
         "Scalvane1.FormPos: invalid value rpCenter, not one of rpDefault, rpTopLeft, rpTopCenter"},
        {{"edit", SHOWCASE_FORM, "--save", "/nonexistent-dir/Out.dfm"},
         1,
         "cannot write /nonexistent-dir/Out.dfm: No such file or directory"},
        {{"info", "/nonexistent/ScalvanePKD24.bpl"}, 1, "ScalvanePKD24.bpl: cannot open the file"},
        {{"edit", SHOWCASE_FORM, "--drop", "TNoSuchThing"}, 1, "Class TNoSuchThing not found"},
        {{"edit", SHOWCASE_FORM, "--set", "Nobody.Left=1"}, 1, "Component Nobody not found"},
        {{"edit", SHOWCASE_FORM, "--set", "Scalvane1.FormMaxWidth=wide"}, 1, "not a valid integer"},
        {{"edit", SHOWCASE_FORM, "--set", "Scalvane1.FormMaxWidth=99999999999"},
         1,
         "'99999999999' is not a valid integer value"},
        {{"edit", SHOWCASE_FORM, "--set", "Scalvane1.FormMaxWidth=$100000000"},
         1,
         "'$100000000' is not a valid integer value"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Message);
        TRun R = RunDesigner(C.Args);
        EXPECT_EQ(R.Status, C.Status);
        EXPECT_THAT(R.Err, HasSubstr(C.Message));
        EXPECT_TRUE(R.Out.empty());
    }
}

// A form an older designer saved with its window size only: the designer keeps that
// size, writes it back as Width and Height, and its client area (the window less its
// frame and menu bar, as the previewer shows it) is the design size the component
// records.
TEST_F(Designer, AnOlderDesignersFormKeepsItsWindowSize) {
    const std::string Ours = std::string(SCALVANE_CORPUS) + "/ours/";
    TRun R = RunDesigner(
        {"edit", Ours + "WindowSized.dfm", "--drop", "TScalvane", "--save", Out, "--text"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    const std::vector<std::string> Form = Saved();
    EXPECT_EQ(RootValue(Form, "Width"), 400);
    EXPECT_EQ(RootValue(Form, "Height"), 300);
    EXPECT_EQ(RootValue(Form, "ClientWidth"), -1);
    EXPECT_EQ(Tail(Entry(Form, "Scalvane1"), 4), Metrics(400 - 16, 300 - 39 - 20, 96));
    R = RunDesigner(
        {"edit", Ours + "WindowSized.dfm", "--client", "500x200", "--save", Out, "--text"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(RootValue(Saved(), "Width"), 516);
    EXPECT_EQ(RootValue(Saved(), "Height"), 259);
}

// An inherited form is read over its ancestor's form file, as the host's designer
// reads it, and saved as what it changes of its ancestor: a component of the
// ancestor's gets an inherited entry once something of it differs, a value changed
// back to the ancestor's leaves its entry, a dropped component is an entry of its
// own. Whether the host writes an inherited entry for a component nothing changed of
// is not documented: the designer writes one only where the file had it.
TEST_F(Designer, AnInheritedFormIsEditedOverItsAncestorAndSavedAsWhatDiffers) {
    const std::string Ours = std::string(SCALVANE_CORPUS) + "/ours/";
    TRun R =
        RunDesigner({"edit", Ours + "AboutDialog.dfm", "--set", "CancelButton.Caption=Stop",
                     "--set", "OKButton.Caption=OK", "--drop", "TButton:HelpButton", "--set",
                     "HelpButton.Left=8", "--set", "HelpButton.Top=128", "--save", Out, "--text"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    EXPECT_THAT(Lines(R.Err), ElementsAre("designer: " + Ours +
                                          "AboutDialog.dfm: an inherited form, read over its "
                                          "ancestor's form file " +
                                          Ours + "BaseDialog.dfm"));
    EXPECT_THAT(Saved(),
                ElementsAre("inherited AboutDialog: TAboutDialog", "  Caption = 'About'",
                            "  PixelsPerInch = 96", "  TextHeight = 13",
                            "  inherited OKButton: TButton", "  end",
                            "  inherited CancelButton: TButton", "    Caption = 'Stop'", "  end",
                            "  object HelpButton: TButton", "    Left = 8", "    Top = 128",
                            "    Width = 75", "    Height = 25", "    Caption = 'HelpButton'",
                            "    TabOrder = 2", "  end", "  object VersionLabel: TLabel",
                            "    Left = 8", "    Top = 8", "    Width = 60", "    Height = 13",
                            "    Caption = 'Version 1.0'", "  end", "end"));

    // Over a chain of ancestors: the values are the whole chain's, and a value is
    // written where it differs from what the nearest ancestor gives (NameEdit's
    // width back to the oldest one's 121, where the middle one made it 200).
    TPalette P;
    P.LoadPackage(PackagePath(OwnPackage()));
    TDesignSession S(Ours + "EntryFormLater.dfm", P);
    ASSERT_EQ(S.Notes().size(), 1u);
    EXPECT_THAT(S.Notes()[0],
                HasSubstr("read over its ancestor's form file " + Ours + "EntryForm.dfm"));
    auto* NameLabel = DynamicCast<TControl>(S.Form()->FindComponent(_D("NameLabel")));
    auto* NameEdit = DynamicCast<TControl>(S.Form()->FindComponent(_D("NameEdit")));
    auto* Chart = DynamicCast<TControl>(S.Form()->FindComponent(_D("Chart")));
    ASSERT_TRUE(NameLabel && NameEdit && Chart);
    EXPECT_EQ(NameLabel->Caption(), _D("Name:"));
    EXPECT_EQ(NameEdit->Width(), 200);
    EXPECT_EQ(Chart->Height(), 121);
    S.Set(_D("NameEdit"), _D("Width"), _D("121"));
    S.Set(_D("Chart"), _D("Left"), _D("16"));
    S.Set(_D("EntryFormLater"), _D("Caption"), _D("Customer"));
    EXPECT_THAT(Lines(S.Save(false)),
                ElementsAre("inherited EntryFormLater: TEntryFormLater", "  PixelsPerInch = 96",
                            "  TextHeight = 13", "  inherited TopPanel: TPanel",
                            "    inherited NameEdit: TEdit", "      Width = 121", "    end",
                            "    inherited ActiveCheck: TCheckBox", "      Checked = True",
                            "      State = cbChecked", "    end", "  end",
                            "  inherited Chart: TDBChart", "    Left = 16", "  end", "end"));
}

// Without its ancestor's form file an inherited form is edited as its own file holds
// it, and the designer says why; an ancestor's fault names the ancestor's file.
TEST_F(Designer, AnInheritedFormWithoutAGoodAncestorIsSaidSo) {
    const std::string Ours = std::string(SCALVANE_CORPUS) + "/ours/";
    TRun R = RunDesigner({"edit", Ours + "Orphan.dfm", "--save", Out, "--text"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    EXPECT_THAT(R.Err, HasSubstr("Orphan.dfm: an inherited form, edited without what its "
                                 "ancestor gives it: no unit source beside"));
    EXPECT_EQ(Saved(), Lines(ReadFile(Ours + "Orphan.dfm")));

    const std::string Dir = TempDir() + "/BrokenAncestor";
    std::filesystem::create_directories(Dir);
    for (const char* F : {"AboutDialog.dfm", "AboutDialog.pas", "BaseDialog.pas"})
        WriteFile(Dir + "/" + F, ReadFile(Ours + F));
    std::string Base = ReadFile(Ours + "BaseDialog.dfm");
    Base.replace(Base.find("bsDialog"), 8, "bsNothing");
    WriteFile(Dir + "/BaseDialog.dfm", Base);
    R = RunDesigner({"edit", Dir + "/AboutDialog.dfm", "--save", Out});
    EXPECT_EQ(R.Status, 1);
    EXPECT_THAT(R.Err, HasSubstr(Dir + "/BaseDialog.dfm(4): Error reading BaseDialog.BorderStyle: "
                                       "Invalid property value: bsNothing"));
}

// A refusal names the file as the file system has it, whatever the designer's
// string width: an 8-bit string could not hold every name.
TEST_F(Designer, ARefusedPackageIsNamedByItsOwnBytes) {
    const std::string Name = "bad name \xE2\x9C\x93 \xE6\x97\xA5\xE6\x9C\xAC.bpl";
    const std::string Path = TempDir() + "/" + Name;
    WriteFile(Path,
              ReadFile(std::string(FUZZ_FINDINGS) + "/package--nobits-section-names-past-end.bpl"));
    for (const char* Command : {"info", "palette"}) {
        SCOPED_TRACE(Command);
        TRun R = RunDesigner({Command, Path});
        EXPECT_EQ(R.Status, 1);
        EXPECT_THAT(Lines(R.Err),
                    ElementsAre(HasSubstr(Name + ": not a package (the section names are not "
                                                 "in the file)")));
    }
}

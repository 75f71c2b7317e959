// The formcheck program as a CI job runs it: its command line, its exit status,
// its JSON and its sheet.
#include "display/TImageSurface.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// Runs the formcheck executable through the shell and compares what comes back with what a CI job
// relies on. Each test writes its forms through the fixture, which remembers every path for
// removal, and hands the paths and options to the runner. The runner returns the exit status
// together with standard output and standard error in one text. A status of -1 stands for a child
// that did not exit normally, so it matches no expected value.
struct TRun {
    int Status;
    std::string Out;
};

// Wraps the text in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and opens it again: a'b becomes 'a'\''b'. An empty text gives '' and so still counts as an
// argument.
std::string Quote(const std::string& S) {
    std::string R = "'";
    for (char C : S)
        R += C == '\'' ? std::string("'\\''") : std::string(1, C);
    return R + "'";
}

TRun RunFormCheck(const std::vector<std::string>& Args) {
    std::string Cmd = Quote(FORMCHECK_PROGRAM);
    for (const std::string& A : Args)
        Cmd += " " + Quote(A);
    // popen hands back standard output only. The redirection is added unquoted so that the shell
    // acts on it instead of passing it on.
    Cmd += " 2>&1";
    TRun R;
    FILE* P = ::popen(Cmd.c_str(), "r");
    char Buf[4096];
    // Reads to the end of the output before pclose, since closing early could cut the child off
    // while it still writes. N limits each append because Buf has no terminating zero.
    for (size_t N; (N = std::fread(Buf, 1, sizeof Buf, P)) > 0;)
        R.Out.append(Buf, N);
    const int Raw = ::pclose(P);
    // pclose gives a wait status, not the exit code, so it has to be unpacked first.
    R.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
    return R;
}

class FormCheckProgram : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& F : FFiles)
            std::filesystem::remove(F);
    }
    // Without Text the path is only reserved and put down for removal, as the sheet needs. The
    // stream is a temporary that closes at the end of its statement, so the program finds the
    // whole text. The process id keeps parallel runs apart.
    std::string File(const std::string& Name, const std::string& Text = "") {
        const std::string Path = (std::filesystem::temp_directory_path() /
                                  ("formcheck-" + std::to_string(::getpid()) + "-" + Name))
                                     .string();
        if (!Text.empty()) std::ofstream(Path) << Text;
        FFiles.push_back(Path);
        return Path;
    }
    // A form whose only fault is a name in NoResizeCtl that matches no control.
    std::string Form(const std::string& NoResizeCtl) {
        // The count of files so far makes the name unique within a test: form0.dfm, then
        // form1.dfm.
        return File("form" + std::to_string(FFiles.size()) + ".dfm",
                    "object F: TForm\n  ClientWidth = 300\n  ClientHeight = 200\n"
                    "  Scaled = False\n  PixelsPerInch = 96\n"
                    "  object Button1: TButton\n    Left = 100\n    Top = 100\n"
                    "    Width = 120\n    Height = 50\n    Caption = 'OK'\n  end\n"
                    "  object Scalvane1: TScalvane\n    FormMinWidth = 200\n"
                    "    FormMinHeight = 150\n" +
                        (NoResizeCtl.empty() ? "" : "    NoResizeCtl = '" + NoResizeCtl + "'\n") +
                        "    DesignFrmW = 300\n    DesignFrmH = 200\n    DesignDpiW = 96\n"
                        "    DesignDpiH = 96\n  end\nend\n");
    }
    std::vector<std::string> FFiles;
};

TEST_F(FormCheckProgram, AnswersHelpAndVersion) {
    TRun Help = RunFormCheck({"--help"});
    EXPECT_EQ(Help.Status, 0);
    EXPECT_NE(Help.Out.find("--sheet FILE.png"), std::string::npos) << Help.Out;
    TRun Version = RunFormCheck({"--version"});
    EXPECT_EQ(Version.Status, 0);
    EXPECT_EQ(Version.Out.rfind("formcheck ", 0), 0u) << Version.Out;
    // The form itself is clean, so status 2 can come only from the size argument.
    TRun Bad = RunFormCheck({"--sizes", "huge", Form("")});
    EXPECT_EQ(Bad.Status, 2);
    EXPECT_NE(Bad.Out.find("bad size 'huge'"), std::string::npos) << Bad.Out;
}

TEST_F(FormCheckProgram, StatusGatesOnErrorsAndWithStrictOnWarnings) {
    const std::string Clean = Form(""), Warned = Form("Buton1");
    // Without a TScalvane the form is an error by itself; --add-scalvane brings the same file to
    // status 0.
    const std::string NoComponent =
        File("bare.dfm", "object F: TForm\n  ClientWidth = 300\n  ClientHeight = 200\nend\n");
    struct {
        std::vector<std::string> Args;
        int Status;
    } Cases[] = {
        {{Clean, "--strict"}, 0},
        {{Warned}, 0},
        {{Warned, "--strict"}, 1},
        {{Clean, NoComponent}, 1},
        {{NoComponent, "--add-scalvane"}, 0},
    };
    for (const auto& C : Cases) {
        TRun R = RunFormCheck(C.Args);
        EXPECT_EQ(R.Status, C.Status) << C.Args[0] << "\n" << R.Out;
    }
}

TEST_F(FormCheckProgram, JsonNamesEachFindingForTools) {
    TRun R = RunFormCheck({Form("Buton1"), "--dpi", "96", "--format", "json"});
    EXPECT_EQ(R.Status, 0) << R.Out;
    EXPECT_NE(R.Out.find("\"severity\": \"warning\", \"kind\": \"name-list\""), std::string::npos)
        << R.Out;
    EXPECT_NE(R.Out.find("\"errors\": 0, \"warnings\": 1, \"notes\": 0"), std::string::npos);
}

TEST_F(FormCheckProgram, SheetFramesTheFindingsControlInRed) {
    // The button's caption cannot fit: the sheet frames it at every size's picture.
    const std::string Clipped = File(
        "clipped.dfm",
        "object F: TForm\n  ClientWidth = 300\n  ClientHeight = 200\n  Scaled = False\n"
        "  PixelsPerInch = 96\n  object Button1: TButton\n    Left = 100\n    Top = 100\n"
        "    Width = 40\n    Height = 50\n    Caption = 'A caption far too long'\n  end\n"
        "  object Scalvane1: TScalvane\n    FormMinWidth = 200\n    FormMinHeight = 150\n"
        "    DesignFrmW = 300\n    DesignFrmH = 200\n    DesignDpiW = 96\n    DesignDpiH = 96\n"
        "  end\nend\n");
    const std::string Sheet = File("sheet.png");
    TRun R = RunFormCheck({Clipped, "--dpi", "96", "--sizes", "2x", "--sheet", Sheet});
    EXPECT_EQ(R.Status, 0) << R.Out;
    EXPECT_NE(R.Out.find("[1] "), std::string::npos) << R.Out;
    const TImageSurface Image = TImageSurface::ReadPng(Sheet);
    int Red = 0;
    // Only exact matches count: 0.85 of 255 rounds to 217, which is 0xD9.
    for (int Y = 0; Y < Image.Height(); ++Y)
        for (int X = 0; X < Image.Width(); ++X)
            Red += Image.PixelRGB(X, Y) == 0x0000D9; // the frames' 0.85 red
    EXPECT_GT(Red, 20);
}
} // namespace

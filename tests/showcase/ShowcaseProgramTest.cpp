// The showcase program as a user runs it: its command line, its dump, its exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
struct TRun {
    int Status;
    std::string Out, Err;
};

std::string Quote(const std::string& S) {
    std::string R = "'";
    for (char C : S)
        R += C == '\'' ? std::string("'\\''") : std::string(1, C);
    return R + "'";
}

TRun RunShowcase(const std::vector<std::string>& Args) {
    const std::filesystem::path Dir = std::filesystem::temp_directory_path();
    const std::string ErrFile = (Dir / ("showcase-err-" + std::to_string(::getpid()))).string();
    std::string Cmd = Quote(SHOWCASE_PROGRAM);
    for (const std::string& A : Args)
        Cmd += " " + Quote(A);
    Cmd += " 2>" + Quote(ErrFile);
    TRun R;
    FILE* P = ::popen(Cmd.c_str(), "r");
    char Buf[4096];
    for (size_t N; (N = std::fread(Buf, 1, sizeof Buf, P)) > 0;)
        R.Out.append(Buf, N);
    int Raw = ::pclose(P);
    R.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
    std::ifstream E(ErrFile);
    R.Err.assign(std::istreambuf_iterator<char>(E), std::istreambuf_iterator<char>());
    std::filesystem::remove(ErrFile);
    return R;
}

bool HasLine(const std::string& Text, const std::string& Line) {
    std::istringstream In(Text);
    for (std::string L; std::getline(In, L);)
        if (L == Line) return true;
    return false;
}
} // namespace

TEST(ShowcaseProgram, DumpsTheLayoutAfterTheFirstShowAndEveryStep) {
    TRun R = RunShowcase({"--headless", "--dump", "--step", "client 622x762"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    EXPECT_TRUE(HasLine(R.Out, "step 0 show")) << R.Out;
    EXPECT_TRUE(
        HasLine(R.Out, "form Form1 window 796 330 327 420 client 311 381 font 8 state normal"))
        << R.Out;
    EXPECT_TRUE(HasLine(R.Out, "ctl Label1 16 16 33 17 font 8 parentfont 1"));
    EXPECT_TRUE(HasLine(R.Out, "ctl CheckBox1 16 24 85 17 font 8 parentfont 1"));
    EXPECT_TRUE(HasLine(R.Out, "step 1 client 622x762"));
    EXPECT_TRUE(HasLine(R.Out, "ctl Label1 32 32 66 34 font 16 parentfont 1"));
    EXPECT_TRUE(HasLine(R.Out, "ctl CheckBox1 32 48 170 34 font 16 parentfont 1"));
    EXPECT_TRUE(HasLine(R.Out, "ctl Button1 424 664 150 50 font 16 parentfont 1"));
}

TEST(ShowcaseProgram, DesktopOptionsReachTheForm) {
    TRun R = RunShowcase({"--headless", "--dump", "--dpi", "120", "--screen", "1280x1024"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    // Corrected for 120 pixels per inch while loading (Height -11 reads 7 points, 7 / 0.8
    // gives 9); the size change that ends the first show then rescales at the client size
    // the form has, a factor of 1.0 times 96 / 120, which takes the correction back.
    EXPECT_TRUE(
        HasLine(R.Out, "form Form1 window 476 302 327 420 client 311 381 font 7 state normal"))
        << R.Out;
    EXPECT_TRUE(HasLine(R.Out, "ctl Label1 16 16 33 17 font 7 parentfont 1")) << R.Out;
}

TEST(ShowcaseProgram, TheExitButtonEndsTheProgramWithSuccess) {
    TRun R = RunShowcase({"--headless", "--dump", "--step", "click Button1", "--step", "maximize"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(R.Out.find("step 1"), std::string::npos) << "nothing runs after the form has closed";
}

TEST(ShowcaseProgram, BadOptionsAndStepsAreNamedWithStatusTwo) {
    for (const std::vector<std::string>& Args : {std::vector<std::string>{"--bogus"},
                                                 {"--step", "jump 3"},
                                                 {"--dpi", "many"},
                                                 {"--taskbar", "middle:40"},
                                                 {"--step", "click Nothing1"},
                                                 {"--screen"}}) {
        TRun R = RunShowcase(Args);
        EXPECT_EQ(R.Status, 2) << Args.back();
        EXPECT_NE(R.Err.find(Args.back()), std::string::npos) << R.Err;
        EXPECT_EQ(std::count(R.Err.begin(), R.Err.end(), '\n'), 1) << R.Err;
    }
}

TEST(ShowcaseProgram, FormFilesLoadOrFailWithTheirPlace) {
    const auto Dir =
        std::filesystem::temp_directory_path() / ("showcase-forms-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dir);
    const std::string Good = (Dir / "Small.dfm").string(), Bad = (Dir / "Bad.dfm").string();
    std::ofstream(Good) << "object Form1: TForm1\n  ClientHeight = 100\n  ClientWidth = 200\n"
                           "  object Button1: TButton\n    Left = 10\n    Top = 20\n    Width = "
                           "75\n    Height = 25\n"
                           "    Caption = 'Exit'\n    OnClick = Button1Click\n  end\nend\n";
    std::ofstream(Bad) << "object Form1: TForm1\n  ClientHeight = 100\n  Bogus = 1\nend\n";
    TRun R = RunShowcase({"--headless", "--dump", "--form", Good, "--step", "click Button1"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_TRUE(HasLine(R.Out, "ctl Button1 10 20 75 25 font 8 parentfont 1")) << R.Out;
    R = RunShowcase({"--headless", "--form", Bad});
    EXPECT_EQ(R.Status, 1);
    EXPECT_NE(R.Err.find("Bad.dfm(3): Error reading Form1.Bogus: Property Bogus does not exist"),
              std::string::npos)
        << R.Err;
    std::filesystem::remove_all(Dir);
}

TEST(ShowcaseProgram, SnapshotsArePngFilesNumberedByStep) {
    const auto Dir =
        std::filesystem::temp_directory_path() / ("showcase-snap-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dir);
    TRun R = RunShowcase(
        {"--headless", "--step", "client 622x762", "--snapshot", (Dir / "s%d.png").string()});
    ASSERT_EQ(R.Status, 0) << R.Err;
    for (const char* Name : {"s0.png", "s1.png"}) {
        std::ifstream In(Dir / Name, std::ios::binary);
        char Signature[8] = {};
        In.read(Signature, 8);
        EXPECT_EQ(std::string(Signature + 1, 3), "PNG") << Name;
    }
    std::filesystem::remove_all(Dir);
}

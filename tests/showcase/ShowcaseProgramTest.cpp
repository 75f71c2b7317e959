// The showcase program as a user runs it: its command line, its dump, its exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// Status is the exit code, or -1 if the command did not exit normally. Out and Err are kept apart
// because many tests count the lines on stderr or want it empty.
struct TRun {
    int Status;
    std::string Out, Err;
};

// Makes one shell word of any text. Nothing is special inside single quotes but the quote itself,
// so that one closes the string, adds an escaped quote and opens it again: a'b becomes 'a'\''b'.
std::string Quote(const std::string& S) {
    std::string R = "'";
    for (char C : S)
        R += C == '\'' ? std::string("'\\''") : std::string(1, C);
    return R + "'";
}

// Runs a program through the shell and waits for it to end. popen carries one stream, so stdout
// comes through the pipe while stderr goes to a temporary file that is read back afterwards.
TRun RunProgram(const std::string& Program, const std::vector<std::string>& Args) {
    const std::filesystem::path Dir = std::filesystem::temp_directory_path();
    // The process id keeps test processes that run side by side from sharing this file. Within one
    // process the runs follow one another, and each removes the file when done.
    const std::string ErrFile = (Dir / ("showcase-err-" + std::to_string(::getpid()))).string();
    std::string Cmd = Quote(Program);
    for (const std::string& A : Args)
        Cmd += " " + Quote(A);
    // The redirection stays outside the quotes so that the shell acts on it; its path alone is
    // quoted.
    Cmd += " 2>" + Quote(ErrFile);
    TRun R;
    FILE* P = ::popen(Cmd.c_str(), "r");
    char Buf[4096];
    // The pipe is read to its end before pclose. Closing it earlier would cut the output short and
    // could stop the program while it is still writing. The length given to append keeps NUL bytes
    // too.
    for (size_t N; (N = std::fread(Buf, 1, sizeof Buf, P)) > 0;)
        R.Out.append(Buf, N);
    // pclose returns a wait status, not an exit code, so it has to be unpacked. It also waits for
    // the end of the command, and after that the stderr file is complete.
    int Raw = ::pclose(P);
    R.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
    std::ifstream E(ErrFile);
    R.Err.assign(std::istreambuf_iterator<char>(E), std::istreambuf_iterator<char>());
    std::filesystem::remove(ErrFile);
    return R;
}

TRun RunShowcase(const std::vector<std::string>& Args) {
    // The path of the program comes in as a macro from the build.
    return RunProgram(SHOWCASE_PROGRAM, Args);
}

// Compares whole lines, so a search for "step 1" does not succeed on "step 10". The line is given
// without its newline, which getline has taken off.
bool HasLine(const std::string& Text, const std::string& Line) {
    std::istringstream In(Text);
    for (std::string L; std::getline(In, L);)
        if (L == Line) return true;
    return false;
}
} // namespace

TEST(ShowcaseProgram, DumpsTheLayoutAfterTheFirstShowAndEveryStep) {
    // The first show is step 0, so the steps given on the command line count from 1.
    TRun R = RunShowcase({"--headless", "--dump", "--step", "client 622x762"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    EXPECT_TRUE(HasLine(R.Out, "step 0 show")) << R.Out;
    // No --screen is given, so the window is centred on 1920 x 1080: (1920 - 327) / 2 = 796 and
    // (1080 - 420) / 2 = 330.
    EXPECT_TRUE(
        HasLine(R.Out, "form Form1 window 796 330 327 420 client 311 381 font 8 state normal"))
        << R.Out;
    EXPECT_TRUE(HasLine(R.Out, "ctl Label1 16 16 33 17 font 8 parentfont 1"));
    EXPECT_TRUE(HasLine(R.Out, "ctl CheckBox1 16 24 85 17 font 8 parentfont 1"));
    EXPECT_TRUE(HasLine(R.Out, "step 1 client 622x762"));
    EXPECT_TRUE(HasLine(R.Out, "ctl Label1 32 32 66 34 font 16 parentfont 1"));
    // The place inside the group box doubles like any other, from 16, 24 to 32, 48, because the
    // group box itself has doubled around it.
    EXPECT_TRUE(HasLine(R.Out, "ctl CheckBox1 32 48 170 34 font 16 parentfont 1"));
    EXPECT_TRUE(HasLine(R.Out, "ctl Button1 424 664 150 50 font 16 parentfont 1"));
}

TEST(ShowcaseProgram, DesktopOptionsReachTheForm) {
    // The window is centred on the screen asked for: (1280 - 327) / 2 gives 476 and (1024 - 420) /
    // 2 gives 302.
    TRun R = RunShowcase({"--headless", "--dump", "--dpi", "120", "--screen", "1280x1024"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    // Corrected for 120 pixels per inch while loading (Height -11 reads 7 points, 7 / 0.8
    // gives 9); the size change that ends the first show then rescales at the client size
    // the form has, a factor of 1.0 times 96 / 120, which takes the correction back.
    EXPECT_TRUE(
        HasLine(R.Out, "form Form1 window 476 302 327 420 client 311 381 font 7 state normal"))
        << R.Out;
    // The font ends at 9 x 96 / 120 + 0.5 = 7.7, cut to 7, and the label is back at 16 instead of
    // the corrected 20.
    EXPECT_TRUE(HasLine(R.Out, "ctl Label1 16 16 33 17 font 7 parentfont 1")) << R.Out;
}

TEST(ShowcaseProgram, TheExitButtonEndsTheProgramWithSuccess) {
    // The maximize stands after the click to show that steps left over when the form closes are
    // dropped without becoming an error.
    TRun R = RunShowcase({"--headless", "--dump", "--step", "click Button1", "--step", "maximize"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    // The click itself would be step 1, so not even its own dump is written.
    EXPECT_EQ(R.Out.find("step 1"), std::string::npos) << "nothing runs after the form has closed";
}

TEST(ShowcaseProgram, HelpListsEveryOptionAndStepWithStatusZero) {
    TRun R = RunShowcase({"--help"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    // Help that was asked for belongs on stdout, so stderr has to stay empty.
    EXPECT_EQ(R.Err, "");
    // Fragments are searched for, so the help may be laid out anew around them. A new option or
    // step has to be added here by hand to be covered.
    for (const char* Word :
         {"usage: showcase",  "--headless",       "--form FILE",    "--screen WxH",
          "from 200 to 8192", "--dpi N",          "from 48 to 480", "--taskbar EDGE:SIZE",
          "--autohide",       "--os MAJOR.MINOR", "--locale ABBR",  "--no-dwm",
          "--no-composition", "--step ACTION",    "--dump",         "--snapshot PATTERN",
          "client WxH",       "drag EDGE DX DY",  "bottomright",    "Exit status",
          "--look LOOK"})
        EXPECT_NE(R.Out.find(Word), std::string::npos) << Word;
}

// Each bad line is one line on stderr that names the fault and what would do.
TEST(ShowcaseProgram, BadOptionsAndStepsNameWhatIsValidWithStatusTwo) {
    // Each case pairs the arguments with a part of the message. Two limits follow from the screen:
    // half of the default height 1080 allows a taskbar of 540, and half of a width of 800 allows
    // 400. "client 0x100" is width 0 and height 100, not a hexadecimal number, so it is W that is
    // refused.
    const std::pair<std::vector<std::string>, std::string> Cases[] = {
        {{"--bogus"}, "unknown option: --bogus"},
        {{"--screen"},
         "missing value for --screen: WxH must be two whole numbers from 200 to 8192"},
        {{"--screen", "99999x99999"}, "'99999x99999': WxH must be two whole numbers from 200"},
        {{"--dpi", "many"}, "'many': N must be a whole number from 48 to 480"},
        {{"--dpi", "1"}, "'1': N must be a whole number from 48 to 480"},
        {{"--dpi", "20000"}, "'20000': N must be a whole number from 48 to 480"},
        {{"--taskbar", "middle:40"}, "EDGE (left, top, right or bottom)"},
        {{"--taskbar", "bottom:5000"}, "SIZE must be from 0 to 540, half the screen's height"},
        {{"--screen", "800x600", "--taskbar", "left:401"}, "SIZE must be from 0 to 400"},
        {{"--os", "10"}, "MAJOR.MINOR must be two whole numbers from 0 to 99"},
        {{"--locale", "en_US"}, "ABBR must be three letters"},
        {{"--look", "flat"}, "'flat': LOOK must be classic or themed"},
        {{"--step", "jump 3"}, "bad step 'jump 3': a step is client, drag, move, click"},
        {{"--step", "client 2147483647x2147483647"}, "W must be a whole number from 1 to 16384"},
        {{"--step", "client 0x100"}, "W must be a whole number from 1 to 16384"},
        {{"--step", "drag right 2147483647 0"}, "DX must be a whole number from -16384 to 16384"},
        {{"--step", "drag middle 1 1"}, "EDGE must be left, top, right, bottom, topleft"},
        {{"--step", "move 1"}, "write it as move X Y"},
        {{"--step", "maximize now"}, "maximize takes nothing after it"},
        {{"--headless", "--step", "click Nothing1"},
         "bad step 'click Nothing1': the form has no "
         "control of that name"},
        {{"--taskbar", "none", "--taskbar", "top:30"},
         "--taskbar none and --taskbar EDGE:SIZE exclude each other"},
        {{"--taskbar", "none", "--autohide"}, "--taskbar none and --autohide exclude each other"},
    };
    for (const auto& [Args, Message] : Cases) {
        TRun R = RunShowcase(Args);
        // Status 2 means a bad command line. The tests below expect 1 where the command line is
        // good but a file cannot be loaded or written.
        EXPECT_EQ(R.Status, 2) << Message;
        EXPECT_NE(R.Err.find(Message), std::string::npos) << R.Err;
        // Exactly one newline means that the message is a single line and that this line is ended.
        EXPECT_EQ(std::count(R.Err.begin(), R.Err.end(), '\n'), 1) << R.Err;
    }
}

TEST(ShowcaseProgram, ValuesAtTheEdgesOfTheirRangesRun) {
    // The values sit on their limits: 48 is the lowest density, 8192 the widest screen and 200 the
    // lowest height, half of which lets the taskbar take 100. A client of 1x1 is the smallest, and
    // 16384 is the farthest drag or move either way.
    TRun R = RunShowcase({"--headless", "--dump", "--dpi", "48", "--screen", "8192x200",
                          "--taskbar", "bottom:100", "--step", "client 1x1", "--step",
                          "drag right 16384 0", "--step", "move -16384 16384"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    // Keeps the first show alone, because the client size of 1x1 in step 1 shrinks the form far
    // below its design. Without a step 1, find returns npos and First would be the whole output.
    const std::string First = R.Out.substr(0, R.Out.find("step 1"));
    EXPECT_EQ(First.find(" font 0 "), std::string::npos) << First;
    // The third step shows up in the dump, so the two before it were accepted and carried out as
    // well.
    EXPECT_NE(R.Out.find("step 3 move -16384 16384"), std::string::npos) << R.Out;
}

TEST(ShowcaseProgram, FormFilesLoadOrFailWithTheirPlace) {
    // The process id in the name gives each test process a folder of its own, so parallel runs do
    // not delete each other's files.
    const auto Dir =
        std::filesystem::temp_directory_path() / ("showcase-forms-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dir);
    const std::string Good = (Dir / "Small.dfm").string(), Bad = (Dir / "Bad.dfm").string();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the program opens it. A named stream would have to be closed first.
    std::ofstream(Good) << "object Form1: TForm1\n  ClientHeight = 100\n  ClientWidth = 200\n"
                           "  object Button1: TButton\n    Left = 10\n    Top = 20\n    Width = "
                           "75\n    Height = 25\n"
                           "    Caption = 'Exit'\n    OnClick = Button1Click\n  end\nend\n";
    std::ofstream(Bad) << "object Form1: TForm1\n  ClientHeight = 100\n  Caption = 'open\nend\n";
    TRun R = RunShowcase({"--headless", "--dump", "--form", Good, "--step", "click Button1"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_TRUE(HasLine(R.Out, "ctl Button1 10 20 75 25 font 8 parentfont 1")) << R.Out;
    R = RunShowcase({"--headless", "--form", Bad});
    EXPECT_EQ(R.Status, 1);
    EXPECT_NE(R.Err.find("Bad.dfm(3): Unterminated string"), std::string::npos) << R.Err;
    // On POSIX systems a directory can often be opened and fails at the first read, so it gets a
    // message of its own.
    R = RunShowcase({"--headless", "--form", Dir.string()});
    EXPECT_EQ(R.Status, 1);
    EXPECT_NE(R.Err.find("cannot read " + Dir.string() + ": it is a directory"), std::string::npos)
        << R.Err;
    EXPECT_EQ(std::count(R.Err.begin(), R.Err.end(), '\n'), 1) << R.Err;
    std::filesystem::remove_all(Dir);
}

TEST(ShowcaseProgram, SnapshotsArePngFilesNumberedByStep) {
    const auto Dir =
        std::filesystem::temp_directory_path() / ("showcase-snap-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dir);
    // The step number takes the place of %d: s0.png shows the form as first shown, s1.png after
    // the resize.
    TRun R = RunShowcase(
        {"--headless", "--step", "client 622x762", "--snapshot", (Dir / "s%d.png").string()});
    ASSERT_EQ(R.Status, 0) << R.Err;
    for (const char* Name : {"s0.png", "s1.png"}) {
        std::ifstream In(Dir / Name, std::ios::binary);
        // A PNG file starts with the byte 0x89 and then the letters PNG, so the comparison skips
        // one byte. The zeroed buffer makes a missing or short file fail the comparison instead of
        // reading undefined bytes.
        char Signature[8] = {};
        In.read(Signature, 8);
        EXPECT_EQ(std::string(Signature + 1, 3), "PNG") << Name;
    }
    // The themed look draws the same form in other pixels; classic is the default.
    auto Bytes = [&](const char* Name) {
        std::ifstream In(Dir / Name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), {});
    };
    // The look is named outright here, while s0.png came from a run without --look. Equal bytes
    // therefore prove the default, and also that two runs draw and encode the same picture alike.
    for (const char* Look : {"classic", "themed"})
        ASSERT_EQ(RunShowcase({"--headless", "--look", Look, "--snapshot",
                               (Dir / (std::string(Look) + "%d.png")).string()})
                      .Status,
                  0);
    EXPECT_EQ(Bytes("classic0.png"), Bytes("s0.png"));
    EXPECT_NE(Bytes("themed0.png"), Bytes("s0.png"));
    std::filesystem::remove_all(Dir);
}

// The largest pixels per inch the command line takes puts the controls far out and
// their fonts large: the picture is still drawn; beyond it one message, status 2.
TEST(ShowcaseProgram, HugePixelsPerInchDrawOrAreRefusedWithOneMessage) {
    const auto Dir =
        std::filesystem::temp_directory_path() / ("showcase-huge-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dir);
    const std::string Pattern = (Dir / "h%d.png").string();
    // 480 is the top of the accepted range, five times the 96 at which the form was designed.
    TRun R = RunShowcase({"--headless", "--dpi", "480", "--snapshot", Pattern});
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_TRUE(std::filesystem::exists(Dir / "h0.png"));
    // The folder still holds h0.png from the run before, so this run is judged by its status and
    // message and not by the files.
    R = RunShowcase({"--headless", "--dpi", "20000", "--snapshot", Pattern});
    EXPECT_EQ(R.Status, 2);
    EXPECT_EQ(std::count(R.Err.begin(), R.Err.end(), '\n'), 1) << R.Err;
    std::filesystem::remove_all(Dir);
}

// What `make run` does on a machine without a display: headless, with snapshots.
TEST(ShowcaseProgram, WithoutADisplayItRunsHeadlessAndWritesItsSnapshots) {
    const auto Dir =
        std::filesystem::temp_directory_path() / ("showcase-nodisp-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dir);
    const char* Before = std::getenv("DISPLAY");
    // The value is copied because the pointer from getenv need not outlive a change to the
    // environment.
    const std::string Saved = Before ? Before : "";
    ::unsetenv("DISPLAY");
    // --headless is left out on purpose: the program has to choose that mode itself when DISPLAY
    // is not set.
    TRun R = RunShowcase({"--dump", "--step", "client 622x762", "--step", "maximize", "--step",
                          "restore", "--snapshot", (Dir / "showcase-%d.png").string()});
    // Put back before the first check, so that no outcome of the checks changes the environment of
    // later tests. A variable that was not set before stays unset.
    if (Before) ::setenv("DISPLAY", Saved.c_str(), 1);
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_TRUE(HasLine(R.Out, "step 3 restore")) << R.Out;
    // The first show and three steps make four pictures, numbered 0 to 3.
    for (int I = 0; I <= 3; ++I)
        EXPECT_TRUE(std::filesystem::exists(Dir / ("showcase-" + std::to_string(I) + ".png"))) << I;
    std::filesystem::remove_all(Dir);
}

// Every real form of the corpus previews under the component: dropped on at its
// design size, then twice it and maximized, and again at 120 pixels per inch, each
// step painted, and nothing but the placeholder count on stderr.
class CorpusPreview : public testing::TestWithParam<std::string> {};

TEST_P(CorpusPreview, PreviewsWithTheComponentAtEverySize) {
    const std::string Path = std::string(SCALVANE_CORPUS) + "/heidisql/" + GetParam();
    // Binary mode keeps the line ends as they are in the file; the pattern in Root accepts both
    // \r\n and \n.
    std::ifstream In(Path, std::ios::binary);
    const std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    // The root's own values are the ones indented by one level.
    auto Root = [&](const char* Name) {
        std::smatch M;
        // Just two spaces may stand between the line break and the name, so the same property of a
        // nested object, which is indented further, does not match. A value that is absent or not
        // a plain run of digits counts as 0.
        std::regex R(std::string("\n  ") + Name + " = (\\d+)\r?\n");
        return std::regex_search(Text, M, R) ? std::stoi(M[1]) : 0;
    };
    int W = Root("ClientWidth"), H = Root("ClientHeight");
    // A form that gives only Width and Height (an older designer's) gives its window
    // size; a frame's file, which has no TextHeight, the frame's: the client size.
    bool WindowSize = false;
    // One missing value is enough to replace both, so W and H are always measured the same way and
    // never mix a client width with a window height.
    if (W == 0 || H == 0) {
        W = Root("Width"), H = Root("Height");
        WindowSize = Text.find("\n  TextHeight = ") != std::string::npos;
    }
    // With a width of 0 the step built below would be refused as a bad command line, which would
    // hide the real cause.
    ASSERT_GT(W, 0) << Path;
    // The form's name is part of the folder name, so the cases do not share snapshots even within
    // one process.
    const auto Dir = std::filesystem::temp_directory_path() /
                     ("preview-" + std::to_string(::getpid()) + "-" + GetParam());
    std::filesystem::create_directories(Dir);
    const std::string Twice = "client " + std::to_string(2 * W) + "x" + std::to_string(2 * H);
    // The dump tells the sizes, and the pictures s0, s1 and s2 belong to the first show, the
    // doubled size and the maximized window.
    TRun R = RunShowcase({"--headless", "--form", Path, "--add-scalvane", "--dump", "--step", Twice,
                          "--step", "maximize", "--snapshot", (Dir / "s%d.png").string()});
    ASSERT_EQ(R.Status, 0) << R.Err;
    EXPECT_TRUE(R.Err.empty() || R.Err.find("lacks read as") != std::string::npos) << R.Err;
    EXPECT_LE(std::count(R.Err.begin(), R.Err.end(), '\n'), 1) << R.Err;
    EXPECT_TRUE(HasLine(R.Out, "scalvane Scalvane1 active")) << R.Out;
    // Shown at its design size, or larger where the form's own constraints ask for it.
    std::smatch Shown;
    // The search stops at the first match, which is the form as first shown. Shown refers into
    // R.Out, so it has to be used up before R is assigned again for the run at 120.
    ASSERT_TRUE(std::regex_search(
        R.Out, Shown, std::regex(" window -?\\d+ -?\\d+ (\\d+) (\\d+) client (\\d+) (\\d+) ")))
        << R.Out;
    // Groups 1 and 2 hold the window's size, 3 and 4 the client's. Base selects the pair that the
    // file's own numbers describe, and Base + 1 is the height.
    const int Base = WindowSize ? 1 : 3;
    EXPECT_GE(std::stoi(Shown[Base]), W) << R.Out;
    EXPECT_GE(std::stoi(Shown[Base + 1]), H) << R.Out;
    // The width may exceed the design by less than 40, while the height has a lower bound only.
    EXPECT_LT(std::stoi(Shown[Base]), W + 40) << R.Out;
    // Without a step there is one picture, d0.png.
    R = RunShowcase({"--headless", "--form", Path, "--add-scalvane", "--dpi", "120", "--snapshot",
                     (Dir / "d%d.png").string()});
    ASSERT_EQ(R.Status, 0) << R.Err;
    for (const char* Name : {"s0.png", "s1.png", "s2.png", "d0.png"})
        EXPECT_GT(std::filesystem::file_size(Dir / Name), 0u) << Name;
    std::filesystem::remove_all(Dir);
}

// Runs while the cases are being registered, before the first test, so the folder has to exist by
// then: directory_iterator throws if it does not.
std::vector<std::string> CorpusForms() {
    std::vector<std::string> R;
    // Each entry becomes a case whatever its extension, so the folder should hold nothing but form
    // files.
    for (const auto& E :
         std::filesystem::directory_iterator(std::string(SCALVANE_CORPUS) + "/heidisql"))
        R.push_back(E.path().filename().string());
    // The order of a directory listing is unspecified; sorting gives the cases the same order on
    // each machine.
    std::sort(R.begin(), R.end());
    return R;
}

INSTANTIATE_TEST_SUITE_P(Heidisql, CorpusPreview, testing::ValuesIn(CorpusForms()),
                         [](const testing::TestParamInfo<std::string>& I) {
                             // GoogleTest accepts letters, digits and underscores in a case name
                             // and wants each name to be unique. a-b.dfm becomes a_b, so a file
                             // a_b.dfm beside it would clash.
                             std::string N = I.param.substr(0, I.param.find(".dfm"));
                             for (char& C : N)
                                 if (!std::isalnum(static_cast<unsigned char>(C))) C = '_';
                             return N;
                         });

// The previewer on a form of its own: placeholders counted, --strict refusing them,
// a component without its field reported inert, and a form with one left alone.
TEST(ShowcaseProgram, PreviewReportsPlaceholdersAndInertComponents) {
    const auto Dir =
        std::filesystem::temp_directory_path() / ("showcase-pv-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dir);
    const std::string Odd = (Dir / "Odd.dfm").string(), Own = (Dir / "Own.dfm").string();
    std::ofstream(Odd) << "object Odd: TOddForm\n  ClientHeight = 100\n  ClientWidth = 200\n"
                          "  object Gauge1: TGauge\n    Left = 1\n    Top = 2\n    Width = 30\n"
                          "    Height = 40\n  end\nend\n";
    TRun R = RunShowcase({"--headless", "--dump", "--form", Odd, "--add-scalvane"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    EXPECT_NE(R.Err.find("Odd.dfm: 1 entry of classes this program lacks read as a placeholder"),
              std::string::npos)
        << R.Err;
    EXPECT_TRUE(HasLine(R.Out, "scalvane Scalvane1 active")) << R.Out;
    EXPECT_TRUE(HasLine(R.Out, "ctl Gauge1 1 2 30 40 font 8 parentfont 1")) << R.Out;
    // The same file that passed with a notice now fails. The command line is valid, so the status
    // is 1 and not 2.
    R = RunShowcase({"--headless", "--form", Odd, "--strict"});
    EXPECT_EQ(R.Status, 1) << R.Err;
    // TForm1 has no field named Mover: that component stays inert, and --add-scalvane
    // leaves a form that has a TScalvane as it is.
    std::ofstream(Own) << "object Form1: TForm1\n  ClientHeight = 100\n  ClientWidth = 200\n"
                          "  object Mover: TScalvane\n  end\nend\n";
    // --strict lets this file through because both of its classes are known: an inert component is
    // not a placeholder.
    R = RunShowcase({"--headless", "--dump", "--form", Own, "--add-scalvane", "--strict"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    EXPECT_TRUE(HasLine(R.Out, "scalvane Mover inert: no published field Mover in TForm1"))
        << R.Out;
    // Scalvane1 is the name --add-scalvane gives to what it adds, so its absence shows that
    // nothing was added.
    EXPECT_EQ(R.Out.find("Scalvane1"), std::string::npos) << R.Out;
    // --strict without a form file is refused as a bad command line, hence 2.
    R = RunShowcase({"--headless", "--strict"});
    EXPECT_EQ(R.Status, 2);
    std::filesystem::remove_all(Dir);
}

// The corpus's other real forms and the small ones of our own: each previews, and a
// form whose classes are all ours needs no placeholder.
class OtherCorpusPreview : public testing::TestWithParam<std::string> {};

TEST_P(OtherCorpusPreview, PreviewsAndNeedsNoPlaceholderWhereItsClassesAreOurs) {
    const std::string Path = std::string(SCALVANE_CORPUS) + "/" + GetParam();
    // --strict is left out, so placeholders do not change the status. Whether a form needed them
    // is read from stderr below.
    TRun R = RunShowcase({"--headless", "--form", Path, "--add-scalvane", "--dump"});
#ifdef RTL_NARROW_STRING
    // The 8-bit hosts take no component name beyond ASCII: the file is refused where
    // the first such name stands.
    if (GetParam() == "ours/UnicodeNames.dfm") {
        EXPECT_EQ(R.Status, 1);
        EXPECT_NE(R.Err.find("UnicodeNames.dfm(15): "), std::string::npos) << R.Err;
        EXPECT_NE(R.Err.find("is not a valid component name"), std::string::npos) << R.Err;
        // The refusal is all there is to check here; the expectations that follow need a form that
        // was loaded.
        return;
    }
#endif
    ASSERT_EQ(R.Status, 0) << R.Err;
    EXPECT_TRUE(HasLine(R.Out, "scalvane Scalvane1 active")) << R.Out;
    // Ours but for the report bands, the orphan's ancestor and the entry forms' chart.
    const bool Ours = GetParam().starts_with("ours/") &&
                      GetParam().find("Placeholders") == std::string::npos &&
                      GetParam().find("Orphan") == std::string::npos &&
                      GetParam().find("ours/Entry") == std::string::npos;
    if (Ours) {
        EXPECT_EQ(R.Err.find("placeholder"), std::string::npos) << R.Err;
    }
}

// Keeps the folder in front of the file name, because the test tells its cases apart by the prefix
// "ours/". Files without the extension .dfm are passed over.
std::vector<std::string> OtherCorpusForms() {
    std::vector<std::string> R;
    for (const char* Folder : {"ours", "pyparsing"})
        for (const auto& E :
             std::filesystem::directory_iterator(std::string(SCALVANE_CORPUS) + "/" + Folder))
            if (E.path().extension() == ".dfm")
                R.push_back(std::string(Folder) + "/" + E.path().filename().string());
    std::sort(R.begin(), R.end());
    return R;
}

INSTANTIATE_TEST_SUITE_P(Corpus, OtherCorpusPreview, testing::ValuesIn(OtherCorpusForms()),
                         [](const testing::TestParamInfo<std::string>& I) {
                             // The slash turns into an underscore as well: ours/Orphan.dfm becomes
                             // ours_Orphan, so equal file names in the two folders stay distinct.
                             std::string N = I.param.substr(0, I.param.find(".dfm"));
                             for (char& C : N)
                                 if (!std::isalnum(static_cast<unsigned char>(C))) C = '_';
                             return N;
                         });

// What the previewer says of how it read a file: an inherited form on top of its
// ancestor or without it (which --strict refuses), the code page of 8-bit text under
// a locale without a language, and the window size of an older designer's form.
TEST(ShowcaseProgram, PreviewTellsHowTheFileWasRead) {
    const std::string Ours = std::string(SCALVANE_CORPUS) + "/ours/";
    TRun R = RunShowcase({"--headless", "--dump", "--form", Ours + "AboutDialog.dfm"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    EXPECT_NE(R.Err.find("read on top of its ancestor's form file"), std::string::npos) << R.Err;
    // The ancestor's file was not named on the command line; the notice has to tell which one was
    // found and used.
    EXPECT_NE(R.Err.find("BaseDialog.dfm"), std::string::npos) << R.Err;
    EXPECT_TRUE(HasLine(R.Out, "ctl CancelButton 217 128 75 25 font 8 parentfont 1")) << R.Out;
    EXPECT_NE(R.Out.find("client 300 160"), std::string::npos) << "the ancestor's dialog size";
    R = RunShowcase({"--headless", "--form", Ours + "Orphan.dfm"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_NE(R.Err.find("an inherited form, shown without what its ancestor gives it"),
              std::string::npos)
        << R.Err;
    // A missing ancestor is a notice by default and an error under --strict.
    R = RunShowcase({"--headless", "--form", Ours + "Orphan.dfm", "--strict"});
    EXPECT_EQ(R.Status, 1) << R.Err;
    R = RunShowcase({"--headless", "--dump", "--form", Ours + "WindowSized.dfm"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    // The 400 x 300 of this form is expected after "window", not after "client", since its file
    // gives the outer size.
    EXPECT_NE(R.Out.find("window 200 120 400 300 "), std::string::npos) << R.Out;
    EXPECT_TRUE(HasLine(R.Out, "ctl Label1 300 8 40 13 font 8 parentfont 1")) << R.Out;
    R = RunShowcase({"--headless", "--dump", "--form", Ours + "ReportPlaceholders.dfm"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    EXPECT_NE(R.Err.find("TitleBand1 (TQRBand, a placeholder) has no Height (shown 40 high)"),
              std::string::npos)
        << R.Err;
    EXPECT_TRUE(HasLine(R.Out, "ctl QuickRep1 8 8 380 1000 font 8 parentfont 1")) << R.Out;
    const char* Saved = std::getenv("LC_ALL");
    // Copied before setenv, which may invalidate the pointer that getenv returned. LC_ALL
    // overrides LANG and the single LC_ variables, so setting it alone decides the locale the
    // program inherits.
    const std::string Before = Saved ? Saved : "";
    ::setenv("LC_ALL", "C", 1);
    R = RunShowcase({"--headless", "--form", Ours + "Cyrillic1251.dfm"});
    // Put back before the assertion that follows, because a failing ASSERT leaves the test at once
    // and would carry the locale C into later tests.
    Saved ? (void)::setenv("LC_ALL", Before.c_str(), 1) : (void)::unsetenv("LC_ALL");
    ASSERT_EQ(R.Status, 0) << R.Err;
    EXPECT_NE(R.Err.find("read in code page 1251: the locale C names no language"),
              std::string::npos)
        << R.Err;
}

// A damaged file costs one printable line, the same in every tool that reads it: the
// control bytes it quotes (an escape sequence, a NUL) are written as \xNN.
TEST(ShowcaseProgram, ADamagedFormFileGetsTheSameOneLineInEveryTool) {
    const std::string Path =
        std::filesystem::temp_directory_path() / ("damaged-" + std::to_string(::getpid()) + ".dfm");
    // A class name of 8 bytes that holds an escape sequence and a NUL.
    const char Damaged[] = "TPF0\x08\x1b[2J\xff\x00\xfe"
                           "AB\x05Form1\x01";
    // The explicit length carries the NUL inside the name, at which a C string would end; the 1
    // taken off is the literal's own terminator. The literal is split before AB because \xfe would
    // otherwise take those letters as more hexadecimal digits.
    std::ofstream(Path, std::ios::binary) << std::string(Damaged, sizeof Damaged - 1);
    // Each tool gets the same file through its own kind of command line, so what is compared is
    // how the reading fails.
    std::vector<TRun> Runs = {RunProgram(FORMCONV_PROGRAM, {Path, Path + ".txt"}),
                              RunShowcase({"--headless", "--form", Path})};
#ifdef DESIGNER_PROGRAM
    Runs.push_back(RunProgram(DESIGNER_PROGRAM, {"edit", Path}));
#endif
    std::vector<std::string> Messages;
    for (const TRun& R : Runs) {
        EXPECT_EQ(R.Status, 1) << R.Err;
        EXPECT_EQ(std::count(R.Err.begin(), R.Err.end(), '\n'), 1) << R.Err;
        // The range stops before the closing newline, the one control character allowed. Without
        // the cast, bytes from 0x80 up could be negative and count as below 0x20.
        EXPECT_TRUE(std::none_of(R.Err.begin(), R.Err.end() - 1, [](char C) {
            return static_cast<unsigned char>(C) < 0x20 || C == 0x7f;
        })) << R.Err;
        // The doubled backslash looks for the four printed characters \x1B, not for the escape
        // byte itself.
        EXPECT_NE(R.Err.find("\\x1B[2J"), std::string::npos) << R.Err;
        EXPECT_NE(R.Err.find("\\x00"), std::string::npos) << R.Err;
        // Cutting at the first colon drops the program's name, which differs from tool to tool,
        // and keeps the rest for the comparison.
        Messages.push_back(R.Err.substr(R.Err.find(':')));
    }
    for (const std::string& M : Messages)
        EXPECT_EQ(M, Messages[0]);
    std::filesystem::remove(Path);
}

// A snapshot is written whole or not at all, never over the form file it shows, and
// a failure names the file and the system's reason.
TEST(ShowcaseProgram, SnapshotsNeverCostAFile) {
    const std::filesystem::path Dir =
        std::filesystem::temp_directory_path() / ("snapshots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dir);
    const std::string Form = (Dir / "Form.dfm").string();
    const std::string Text =
        "object Form1: TForm1\n  ClientWidth = 100\n  ClientHeight = 80\nend\n";
    std::ofstream(Form) << Text;
    const std::filesystem::path Link = Dir / "link.png";
    // The link gives the form file a second name, so comparing the two paths as text would not
    // show that the output is the input.
    std::filesystem::create_symlink(Form, Link);
    TRun R = RunShowcase({"--headless", "--form", Form, "--snapshot", Link.string()});
    EXPECT_EQ(R.Status, 1);
    EXPECT_NE(R.Err.find("it is the input " + Form), std::string::npos) << R.Err;
    // A file opened for writing would have been cut to nothing, so the unchanged length shows that
    // the refusal came first.
    EXPECT_EQ(std::filesystem::file_size(Form), Text.size());
    // The folder "none" was never created, so the system cannot open the file. The pattern has no
    // %d, and the name is used as it stands.
    R = RunShowcase({"--headless", "--snapshot", (Dir / "none" / "x.png").string()});
    EXPECT_EQ(R.Status, 1);
    // The whole of stderr is compared, so an extra line or a missing system reason fails the test.
    EXPECT_EQ(R.Err, "showcase: cannot write " + (Dir / "none" / "x.png").string() +
                         ": No such file or directory\n");
    std::filesystem::remove_all(Dir);
}

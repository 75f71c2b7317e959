// The command line every tool shares: what --help says and what a bad line is told.
#include "cmdline/TOptionParser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

using testing::HasSubstr;

namespace {
// A tool with one flag, one ranged value and two operands.
struct TTool {
    bool Verbose = false;
    // Outside the 1 to 9 the option accepts, so a 0 after parsing shows that no value was stored.
    int Level = 0;
    std::string In, Out;
    TOptionParser Parser{"tool", "[--verbose] [--level N] IN OUT", "Does a thing."};

    // The callbacks write through this, so the object must stay where it was built: a copy's
    // parser would still fill the original. Fields keep what an earlier parse stored, hence a new
    // TTool for each command line.
    TTool() {
        Parser.AddFlag("--verbose", "say more", [this] { Verbose = true; });
        Parser.AddValue("--level", "N", "how hard to try (1)", "a whole number from 1 to 9",
                        [this](const std::string& V) { Level = ParseIntIn(V, 1, 9); });
        // Operands are filled in the order they are declared: "a b" puts a in In and b in Out.
        Parser.AddOperand("IN", "the input", [this](const std::string& V) { In = V; });
        Parser.AddOperand("OUT", "the output", [this](const std::string& V) { Out = V; });
        Parser.AddNotes("Exit status: 0, 1 or 2.\n");
    }
};

// RunTool over a command line, with what it wrote to stderr.
int RunToolWith(TTool& T, std::vector<std::string> Args, const std::function<void()>& Work,
                std::string& Err) {
    // The pointers lead into Args, taken by value, so they are writable and last until RunTool
    // returns.
    std::vector<char*> Argv{const_cast<char*>("tool")};
    for (std::string& A : Args)
        Argv.push_back(A.data());
    testing::internal::CaptureStderr();
    // Captured only to keep the help out of the test's own output; a test that checks stdout has
    // to call RunTool itself.
    testing::internal::CaptureStdout();
    const int Status = RunTool(T.Parser, static_cast<int>(Argv.size()), Argv.data(), Work);
    testing::internal::GetCapturedStdout();
    Err = testing::internal::GetCapturedStderr();
    return Status;
}
} // namespace

TEST(OptionParser, ReadsFlagsValuesInBothSpellingsAndOperands) {
    TTool T;
    // Options may stand between operands. Without the "--", "-b" would be read as an option.
    ASSERT_TRUE(T.Parser.Parse({"--level=3", "a", "--verbose", "--", "-b"}));
    EXPECT_TRUE(T.Verbose);
    EXPECT_EQ(T.Level, 3);
    EXPECT_EQ(T.In, "a");
    EXPECT_EQ(T.Out, "-b") << "after -- everything is an operand";
    TTool U;
    ASSERT_TRUE(U.Parser.Parse({"--level", "9", "x", "y"}));
    EXPECT_EQ(U.Level, 9);
}

TEST(OptionParser, HelpWinsAndListsEveryOptionWithItsValues) {
    for (const char* Ask : {"--help", "-h"}) {
        TTool T;
        // False means that there is nothing left to run. The unknown option comes first and still
        // must not throw, so the request for help has to take precedence over errors before it.
        EXPECT_FALSE(T.Parser.Parse({"--bogus", Ask})) << "help is given whatever else is there";
    }
    const std::string Help = TTool().Parser.Help();
    EXPECT_THAT(Help, HasSubstr("usage: tool [--verbose] [--level N] IN OUT\n"));
    EXPECT_THAT(Help, HasSubstr("--verbose"));
    EXPECT_THAT(Help, HasSubstr("--level N"));
    EXPECT_THAT(Help, HasSubstr("N is a whole number from 1 to 9"));
    EXPECT_THAT(Help, HasSubstr("IN "));
    EXPECT_THAT(Help, HasSubstr("--help"));
    EXPECT_THAT(Help, HasSubstr("Exit status"));
    // Goes through the help line by line; End - At is a line's length without its newline.
    for (size_t At = 0, End; At < Help.size(); At = End + 1) {
        End = Help.find('\n', At);
        EXPECT_LE(End - At, 79u) << Help.substr(At, End - At);
    }
}

TEST(OptionParser, ALongSynopsisWrapsUnderItsStartKeepingItsOwnBreaks) {
    const std::string Help =
        TOptionParser("tool",
                      "[--first FILE [--second] [--third N]] [desktop options] [--step ACTION]... "
                      "[--dump]\ncommand [--last]",
                      "Does a thing.")
            .Help();
    // "usage: tool " is 12 characters, which sets the indentation of the lines below. The first
    // line stops at 75 because " ACTION]..." would bring it to 86, so a break may fall inside
    // brackets. The newline before "command" is kept although the line above has room.
    EXPECT_THAT(Help, testing::StartsWith("usage: tool [--first FILE [--second] [--third N]] "
                                          "[desktop options] [--step\n"
                                          "            ACTION]... [--dump]\n"
                                          "            command [--last]\n"
                                          "Does a thing.\n"));
}

TEST(OptionParser, UsageErrorsNameTheOptionAndWhatIsValid) {
    struct TCase {
        std::vector<std::string> Args;
        std::string Message;
    };
    // The values probe both ends and the form of a number: 0 is just below the range, 2147483648
    // is one more than a 32-bit int holds and must not wrap round, and 3x has a valid start but a
    // bad tail. Some messages are given only in part, since they are matched as substrings.
    const TCase Cases[] = {
        {{"--bogus", "a", "b"}, "unknown option: --bogus"},
        {{"--level", "0", "a", "b"},
         "bad value for --level: '0': N must be a whole number from 1 to 9"},
        {{"--level=2147483648", "a", "b"}, "'2147483648': N must be a whole number from 1 to 9"},
        {{"--level", "3x", "a", "b"}, "'3x': N must be"},
        {{"a", "b", "--level"}, "missing value for --level: N must be a whole number from 1 to 9"},
        {{"--verbose=1", "a", "b"}, "option --verbose takes no value"},
        {{"a"}, "missing operand OUT"},
        {{"a", "b", "c"}, "unexpected operand 'c'"},
    };
    for (const TCase& C : Cases) {
        TTool T;
        try {
            T.Parser.Parse(C.Args);
            // Reached only when Parse accepts the line. An exception other than EUsage is not
            // caught here and fails the test too.
            ADD_FAILURE() << C.Message;
        } catch (const EUsage& E) {
            EXPECT_THAT(E.what(), HasSubstr(C.Message));
        }
    }
}

TEST(OptionParser, RunToolGivesStatusAndOneLinePerOutcome) {
    std::string Err;
    // Shared by the runs below, so their order matters: it must still be false after the help and
    // the usage error, and only the last run may set it.
    bool Worked = false;
    TTool T;
    EXPECT_EQ(RunToolWith(
                  T, {"--help"}, [&] { Worked = true; }, Err),
              0);
    EXPECT_FALSE(Worked) << "the help is all the work";

    TTool U;
    EXPECT_EQ(RunToolWith(
                  U, {"--level", "12", "a", "b"}, [&] { Worked = true; }, Err),
              2);
    EXPECT_FALSE(Worked);
    // A usage error has status 2 and points to the help; a failure in the work, below, has status
    // 1 and does not.
    EXPECT_EQ(Err, "tool: bad value for --level: '12': N must be a whole number from 1 to 9 "
                   "(see tool --help)\n");

    TTool V;
    EXPECT_EQ(
        RunToolWith(
            V, {"a", "b"}, [] { throw std::runtime_error("a(3): broken\nsecond line"); }, Err),
        1);
    // The newline inside the message has become a space, which keeps the outcome on one line.
    EXPECT_EQ(Err, "tool: a(3): broken second line\n");

    TTool W;
    EXPECT_EQ(RunToolWith(
                  W, {"a", "b"}, [&] { Worked = true; }, Err),
              0);
    EXPECT_TRUE(Worked);
    EXPECT_EQ(Err, "");
}

// A message may quote a file's raw bytes: what reaches the terminal is printable,
// control characters and bytes that are not UTF-8 written as \xNN, text kept.
TEST(OptionParser, RunToolNeverPrintsRawBytes) {
    // Validity alone does not decide: C2 9B is well-formed UTF-8 but encodes a control character,
    // so both its bytes are escaped. FF and FE never occur in UTF-8, and 80 has no lead byte
    // before it. The last case holds a two-byte and a three-byte character that pass unchanged.
    const std::pair<std::string, std::string> Cases[] = {
        {"name '\x1b[31m' found", "tool: name '\\x1B[31m' found\n"},
        {"bytes '\xff\xfe\x80' found", "tool: bytes '\\xFF\\xFE\\x80' found\n"},
        {"C1 '\xc2\x9b' and bell '\x07'", "tool: C1 '\\xC2\\x9B' and bell '\\x07'\n"},
        {"kept: \xc3\x9f \xe6\x97\xa5", "tool: kept: \xc3\x9f \xe6\x97\xa5\n"},
    };
    for (const auto& Case : Cases) {
        TTool T;
        std::string Err;
        EXPECT_EQ(RunToolWith(
                      T, {"a", "b"}, [&] { throw std::runtime_error(Case.first); }, Err),
                  1);
        EXPECT_EQ(Err, Case.second);
    }
}

TEST(OptionParser, VersionIsTheOnlyWorkAndTheHelpNamesIt) {
    TTool T;
    std::string Err;
    bool Worked = false;
    testing::internal::CaptureStdout();
    std::vector<char*> Argv{const_cast<char*>("tool"), const_cast<char*>("--version")};
    // Both operands are missing and the status is still 0, so the version is answered before
    // operands are checked. TTool declares no such option; it comes with the parser.
    EXPECT_EQ(RunTool(T.Parser, 2, Argv.data(), [&] { Worked = true; }), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "tool (Scalvane) " SCALVANE_VERSION "\n");
    EXPECT_FALSE(Worked);
    EXPECT_THAT(T.Parser.Help(), HasSubstr("--version"));
}

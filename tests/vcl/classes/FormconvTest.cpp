/*
 * Runs the built converter as a child process through the shell and judges it by exit status,
 * stderr text and the files it writes. Tests write small inputs under a common path prefix, run
 * the tool, then compare its output with literal text or with the library's own conversion
 * functions. Status 0 means success, 1 a failure to read, convert or write, and 2 a fault in the
 * command line. Stderr holds the messages of the latest run alone, so it must be checked before
 * the next one.
 */
#include "FormFiles.h"

#include "vcl/classes/ObjectConvert.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

using testing::HasSubstr;

namespace {

class Formconv : public testing::Test {
protected:
    // A prefix rather than a directory: Path("a.bin") gives ".../formconv_<pid>_a.bin". The
    // process id keeps test programs running side by side apart, but tests within one process
    // share these names.
    std::string Dir = testing::TempDir() + "formconv_" + std::to_string(getpid()) + "_";
    std::string Stderr;

    std::string Path(const std::string& Name) const { return Dir + Name; }

    // Runs the built tool; its exit status, with stderr kept in Stderr.
    int Run(const std::string& Args) {
        std::string Err = Path("stderr.txt");
        // Args goes to the shell unquoted, so blanks separate operands and a path must not contain
        // any.
        int Status =
            std::system((std::string(FORMCONV) + " " + Args + " 2>" + Err + " >/dev/null").c_str());
        Stderr = ReadFileBytes(Err);
        // The wait status has to be decoded first; -1 stands for no normal exit and matches no
        // status a test expects.
        return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    }
};

} // namespace

TEST_F(Formconv, ConvertsIntoTheOtherFormByDefault) {
    std::string Text = ReadFileBytes(TestData("AllValues.dfm"));
    ASSERT_EQ(Run(TestData("AllValues.dfm") + " " + Path("a.bin")), 0) << Stderr;
    std::string Binary = ReadFileBytes(Path("a.bin"));
    // Without --raw the tool puts the resource header before the stream, so the expected bytes
    // need it too.
    EXPECT_EQ(Binary, WithResourceHeader(ObjectTextToBinary(Text, _D("x")), _D("x")));
    ASSERT_EQ(Run(Path("a.bin") + " " + Path("a.txt")), 0) << Stderr;
    EXPECT_EQ(ReadFileBytes(Path("a.txt")), ObjectBinaryToText(Binary, _D("x")));
}

TEST_F(Formconv, ExplicitDirectionsNormaliseOrCheckTheSameForm) {
    // "X=1 end" on one line with bare LF shows the normalising: the text comes out with spacing,
    // indentation, a line for "end" and CRLF.
    WriteFileBytes(Path("lf.dfm"), "object A: TA\n  X=1 end\n");
    ASSERT_EQ(Run("--to-text " + Path("lf.dfm") + " " + Path("out.dfm")), 0) << Stderr;
    EXPECT_EQ(ReadFileBytes(Path("out.dfm")), "object A: TA\r\n  X = 1\r\nend\r\n");
    ASSERT_EQ(Run("--to-binary " + Path("lf.dfm") + " " + Path("b.bin")), 0) << Stderr;
    ASSERT_EQ(Run("--to-binary " + Path("b.bin") + " " + Path("b2.bin")), 0) << Stderr;
    EXPECT_EQ(ReadFileBytes(Path("b2.bin")), ReadFileBytes(Path("b.bin")));
    ASSERT_EQ(Run("--to-text " + Path("b.bin") + " " + Path("b.txt")), 0) << Stderr;
    EXPECT_EQ(ReadFileBytes(Path("b.txt")), "object A: TA\r\n  X = 1\r\nend\r\n");
}

TEST_F(Formconv, FaultsAreReportedWithLineOrOffsetAndStatusOne) {
    WriteFileBytes(Path("bad.dfm"), "object A: TA\n  S = 'open\nend\n");
    EXPECT_EQ(Run(Path("bad.dfm") + " " + Path("never.bin")), 1);
    EXPECT_THAT(Stderr, HasSubstr("bad.dfm(2): Unterminated string"));
    EXPECT_EQ(access(Path("never.bin").c_str(), F_OK), -1); // nothing half-written

    // The literal is split after \x01 because "\x01A" would be read as one hex escape. The
    // signature takes bytes 0-3, the class name 4-6, the object name 7-8, the property name 9-10
    // and the value's tag 11. The length therefore starts at offset 12, and ff ff ff 7f, low byte
    // first, is 2147483647.
    WriteFileBytes(Path("bad.bin"), std::string("TPF0\x02TA\x01"
                                                "A\x01S\x0c\xff\xff\xff\x7f",
                                                16));
    EXPECT_EQ(Run(Path("bad.bin") + " " + Path("never.txt")), 1);
    EXPECT_THAT(Stderr,
                HasSubstr("bad.bin: offset 12: Length 2147483647 runs past the end of the data"));

    EXPECT_EQ(Run(Path("missing.dfm") + " " + Path("x")), 1);
    EXPECT_THAT(Stderr, HasSubstr("cannot read"));
}

TEST_F(Formconv, HelpExitsZeroAndBadUsageNamesTheFaultWithStatusTwo) {
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_EQ(Run("-h"), 0);
    const std::pair<const char*, const char*> Cases[] = {
        {"", "missing operand IN"},
        {"only-one", "missing operand OUT"},
        {"a b c", "unexpected operand 'c'"},
        {"--to-xml a b", "unknown option: --to-xml"},
        {"--to-text --to-binary a b", "--to-binary and --to-text exclude each other"}};
    for (const auto& [Args, Message] : Cases) {
        EXPECT_EQ(Run(Args), 2) << Args;
        EXPECT_THAT(Stderr, HasSubstr(Message)) << Args;
    }
}

TEST_F(Formconv, ADirectoryAsInputFailsWithOneLine) {
    EXPECT_EQ(Run(testing::TempDir() + " " + Path("x")), 1);
    EXPECT_THAT(Stderr, HasSubstr("it is a directory"));
    EXPECT_EQ(std::count(Stderr.begin(), Stderr.end(), '\n'), 1) << Stderr;
}

// No conversion costs the user a file: an output that is the input, by name or
// through a link, is refused, and a conversion that fails leaves the old output.
TEST_F(Formconv, NeverDestroysAnInputOrAnOldOutput) {
    const std::string Text = "object A: TA\r\n  X = 1\r\nend\r\n";
    WriteFileBytes(Path("in.dfm"), Text);
    ASSERT_EQ(symlink(Path("in.dfm").c_str(), Path("link.dfm").c_str()), 0);
    ASSERT_EQ(link(Path("in.dfm").c_str(), Path("hard.dfm").c_str()), 0);
    // The hard link is a second name for the same file, which comparing resolved paths would not
    // reveal.
    for (const char* Out : {"in.dfm", "link.dfm", "hard.dfm"}) {
        EXPECT_EQ(Run(Path("in.dfm") + " " + Path(Out)), 1) << Out;
        EXPECT_THAT(Stderr, HasSubstr("it is the input")) << Out;
        EXPECT_EQ(ReadFileBytes(Path("in.dfm")), Text) << Out;
    }
    WriteFileBytes(Path("old.bin"), "old");
    WriteFileBytes(Path("bad.dfm"), "object A: TA\n  S = 'open\nend\n");
    EXPECT_EQ(Run(Path("bad.dfm") + " " + Path("old.bin")), 1);
    EXPECT_EQ(ReadFileBytes(Path("old.bin")), "old");
    // Through a link the file it names is replaced, and the link stays.
    ASSERT_EQ(symlink(Path("old.bin").c_str(), Path("out-link.bin").c_str()), 0);
    ASSERT_EQ(Run(Path("in.dfm") + " " + Path("out-link.bin")), 0) << Stderr;
    // 0xFF opens the resource header. Had the link itself been replaced, old.bin would still begin
    // with "old".
    EXPECT_EQ(ReadFileBytes(Path("old.bin")).substr(0, 1), "\xFF");
    std::remove(Path("out-link.bin").c_str());
    // symlink and link fail on a name that exists, so leftovers would break a repeat of this test
    // in the same process.
    for (const char* F : {"in.dfm", "link.dfm", "hard.dfm", "old.bin", "bad.dfm"})
        std::remove(Path(F).c_str());
}

TEST_F(Formconv, DashIsStandardInputAndOutputAndWriteErrorsSayWhy) {
    WriteFileBytes(Path("in.dfm"), "object A: TA\n  X = 1\nend\n");
    const std::string Err = Path("stderr.txt");
    // Run discards standard output; here the command line sets its own redirections for both
    // streams.
    auto Shell = [&](const std::string& Line) {
        const int Status = std::system((Line + " 2>" + Err).c_str());
        Stderr = ReadFileBytes(Err);
        return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    };
    ASSERT_EQ(Shell(std::string(FORMCONV) + " --to-binary --raw - - <" + Path("in.dfm") + " >" +
                    Path("out.bin")),
              0)
        << Stderr;
    EXPECT_EQ(ReadFileBytes(Path("out.bin")).substr(0, 4), "TPF0");
    // Writing to /dev/full fails with "No space left on device", which gives a write error without
    // filling a disk.
    EXPECT_EQ(Shell(std::string(FORMCONV) + " " + Path("in.dfm") + " - >/dev/full"), 1);
    EXPECT_EQ(Stderr, "formconv: cannot write standard output: No space left on device\n");
    EXPECT_EQ(Run(Path("in.dfm") + " /nonexistent-dir/out.bin"), 1);
    EXPECT_EQ(Stderr,
              "formconv: cannot write /nonexistent-dir/out.bin: No such file or directory\n");
    EXPECT_EQ(Run("--version"), 0);
}

// The designer's binary form: 0xFF, type 10, the class name in capitals and 0, flags
// 0x1030, the data's size, then the stream. Converted to text and back it is the same.
TEST_F(Formconv, BinaryFormsCarryTheDesignersResourceHeader) {
    WriteFileBytes(Path("h.dfm"), "object Form1: TForm1\n  Left = 8\nend\n");
    ASSERT_EQ(Run(Path("h.dfm") + " " + Path("h.bin")), 0) << Stderr;
    std::string Bare = ObjectTextToBinary("object Form1: TForm1\n  Left = 8\nend\n", _D("x"));
    std::string Header("\xFF\x0A\x00TFORM1\x00\x30\x10", 12);
    // The size is four bytes, low byte first. This small form fits in the first, so the other
    // three are zero.
    Header += static_cast<char>(Bare.size());
    Header += std::string(3, '\0');
    EXPECT_EQ(ReadFileBytes(Path("h.bin")), Header + Bare);
    ASSERT_EQ(Run(Path("h.bin") + " " + Path("h.txt")), 0) << Stderr;
    EXPECT_EQ(ReadFileBytes(Path("h.txt")), "object Form1: TForm1\r\n  Left = 8\r\nend\r\n");
    ASSERT_EQ(Run(Path("h.txt") + " " + Path("h2.bin")), 0) << Stderr;
    EXPECT_EQ(ReadFileBytes(Path("h2.bin")), ReadFileBytes(Path("h.bin")));
    // The input is already binary, so --to-binary is needed to keep the default from turning it
    // into text. It also shows that an option may follow the operands.
    ASSERT_EQ(Run("--raw " + Path("h.bin") + " " + Path("raw.bin") + " --to-binary"), 0) << Stderr;
    EXPECT_EQ(ReadFileBytes(Path("raw.bin")), Bare);

    // A header whose size runs past the file is refused at the size's offset.
    WriteFileBytes(Path("cut.bin"), Header + Bare.substr(0, 5));
    EXPECT_EQ(Run(Path("cut.bin") + " " + Path("cut.txt")), 1);
    EXPECT_THAT(Stderr, HasSubstr("offset 12: Resource size"));
}

TEST_F(Formconv, TextIsReadInTheGivenCodePage) {
    // In code page 1251 the bytes CF F0 E8 are the Cyrillic letters U+041F, U+0440 and U+0438,
    // written in the text form as #1055#1088#1080.
    WriteFileBytes(Path("ru.dfm"), "object A: TA\n  S = '\xCF\xF0\xE8'\nend\n");
    ASSERT_EQ(Run("--codepage 1251 " + Path("ru.dfm") + " " + Path("ru.txt") + " --to-text"), 0)
        << Stderr;
    EXPECT_EQ(ReadFileBytes(Path("ru.txt")), "object A: TA\r\n  S = #1055#1088#1080\r\nend\r\n");
    EXPECT_EQ(Run("--codepage 1252 " + Path("ru.dfm") + " " + Path("x.txt")), 0);
    // An unsupported code page counts as a usage fault, hence status 2 and not 1.
    EXPECT_EQ(Run("--codepage 42 " + Path("ru.dfm") + " " + Path("x.txt")), 2);
    EXPECT_THAT(Stderr, HasSubstr("--codepage"));
}

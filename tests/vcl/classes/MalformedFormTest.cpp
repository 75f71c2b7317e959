/*
 * Feeds damaged binary and text forms to ObjectBinaryToText and ObjectTextToBinary and checks that
 * they fail with an EReadError whose message names the source and the place. Binary faults are
 * reported by byte offset, text faults by line. Two table tests pin exact messages through
 * ErrorOf, which turns an outcome into a string that can be compared. The nesting tests hold both
 * converters to the limit of 64 levels, and the last test cuts and flips a valid form and accepts
 * no other exception type.
 */
#include "FormFiles.h"

#include "vcl/classes/ObjectConvert.h"

#include "rtl/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::MatchesRegex;

namespace {

// Reduces a conversion to a string: the message of an EReadError, or "no error" if Convert
// returns. Other exception types are not caught here, so they leave the helper and fail the test.
template <class F> std::string ErrorOf(F Convert) {
    try {
        Convert();
    } catch (const EReadError& E) {
        return E.what();
    }
    return "no error";
}

// The converted text is dropped, as only the outcome counts. The expected messages begin with
// "t.dfm", so the name passed here and the tables must change together.
std::string BinaryError(const std::string& Binary) {
    return ErrorOf([&] { ObjectBinaryToText(Binary, _D("t.dfm")); });
}

std::string TextError(const std::string& Text) {
    return ErrorOf([&] { ObjectTextToBinary(Text, _D("t.dfm")); });
}

// The signature and "object A: TA" up to its first property name "S" (offsets 0..10).
const std::string Head("TPF0\x02TA\x01"
                       "A\x01S",
                       11);
// Needed where the data holds a zero byte: a std::string made from a plain literal stops at the
// first one, so "\x00\x00" would give an empty string. N must match the literal's bytes without
// its terminator.
std::string Bytes(const char* S, size_t N) {
    return std::string(S, N);
}
std::string Repeat(const std::string& S, int N) {
    std::string R;
    for (int I = 0; I < N; ++I)
        R += S;
    return R;
}

} // namespace

// Head fills offsets 0 to 10, so after it a value's tag is at 11 and its payload at 12. An unknown
// tag is reported at 11, but a length that is too big at 12, where the length starts and not where
// the data runs out. In the row with no end of the list, tag and byte take 11 and 12, so the
// missing byte is at 13.
TEST(MalformedBinaryForm, EachFaultGivesItsErrorAndOffset) {
    // Some literals are split after a hex escape, because the escape takes in each hex digit that
    // follows: in "\x05For" the F would become part of the number.
    struct TCase {
        const char* Fault;
        // Lengths are stored low byte first, so 00 00 00 80 is 2147483648 units. Doubled, that is
        // 2^32, which a 32-bit size would hold as 0.
        std::string Data;
        // In the last row the zero bytes at 8 and 9 end the property and child lists, so the root
        // is complete and the byte at 10 is left over.
        std::string Message;
    } Cases[] = {
        {"wrong signature", "TPF1\x02TA",
         "t.dfm: offset 0: Invalid stream format (no TPF0 signature)"},
        {"short signature", "TP", "t.dfm: offset 0: Invalid stream format (no TPF0 signature)"},
        {"truncated name",
         Bytes("TPF0\x06TForm1\x05"
               "For",
               15),
         "t.dfm: offset 12: Unexpected end of data"},
        {"truncated integer", Head + "\x04\x01\x02", "t.dfm: offset 12: Unexpected end of data"},
        {"no end of the property list", Head + Bytes("\x02\x01", 2),
         "t.dfm: offset 13: Unexpected end of data"},
        {"long string past the end",
         Head + Bytes("\x0c\xf0\xff\xff\xff"
                      "abc",
                      8),
         "t.dfm: offset 12: Length 4294967280 runs past the end of the data"},
        // Two bytes a unit would overflow a 32-bit size if the count were trusted.
        {"wide string past the end", Head + Bytes("\x12\x00\x00\x00\x80", 5),
         "t.dfm: offset 12: Length 2147483648 runs past the end of the data"},
        {"binary past the end", Head + Bytes("\x0a\xff\xff\xff\xff\x00", 6),
         "t.dfm: offset 12: Length 4294967295 runs past the end of the data"},
        {"short string past the end",
         Head + Bytes("\x06\x10"
                      "ab",
                      4),
         "t.dfm: offset 12: Length 16 runs past the end of the data"},
        {"unknown value type", Head + "\x40",
         "t.dfm: offset 11: Invalid property value: unknown value type 64"},
        {"collection item without its list", Head + Bytes("\x0e\x06\x00", 3),
         "t.dfm: offset 12: Invalid property value: list expected, string found"},
        {"child position without an integer", Bytes("TPF0\xf2\x06", 6),
         "t.dfm: offset 5: Invalid property value: integer expected, string found"},
        {"not a float", Head + Bytes("\x05\x00\x00\x00\x00\x00\x00\x00\xc0\xff\x7f\x00\x00", 13),
         "t.dfm: offset 11: Invalid floating point value"},
        {"data after the root", Bytes("TPF0\x02TA\x00\x00\x00\x00", 11),
         "t.dfm: offset 10: Data after the end of the root object"},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(BinaryError(C.Data), C.Message) << C.Fault;
}

TEST(MalformedBinaryForm, DeepNestingOfTinyValuesGivesTextOfASimilarSize) {
    // One-byte items in lists 63 deep: each item is a line, but its indentation stops growing.
    const int Depth = 63, Items = 20000;
    // 63 list starts, 20000 False values, 63 list ends, then the ends of the property and child
    // lists: 11 + 63 + 20000 + 63 + 2 = 20139 bytes.
    std::string Binary = Head + std::string(Depth, '\x01') + std::string(Items, '\x08') +
                         std::string(Depth, '\x00') + Bytes("\x00\x00", 2);
    std::string Text = ObjectBinaryToText(Binary, _D("t.dfm"));
    // At two spaces for each of 63 levels the items alone would need over 20000 * 126 = 2520000
    // bytes. The bound is 40 * 20139 = 805560, so it holds only while the indentation is capped.
    EXPECT_LT(Text.size(), 40 * Binary.size());
    EXPECT_EQ(ObjectTextToBinary(Text, _D("t.dfm")), Binary);
}

TEST(MalformedBinaryForm, DeepNestingStopsWithAnErrorNotTheStack) {
    // The lists are never closed, so the depth check has to stop the conversion before the end of
    // the data is reached, which would give a different message.
    std::string Lists = Head + std::string(100000, '\x01');
    EXPECT_THAT(BinaryError(Lists),
                MatchesRegex("t\\.dfm: offset [0-9]+: Nesting too deep \\(more than 64 levels\\)"));
    // Objects in objects: each child's entry follows its parent's empty property list.
    std::string Objects = "TPF0" + Repeat(std::string("\x02TA\x01"
                                                      "A\x00",
                                                      6),
                                          100000);
    EXPECT_THAT(BinaryError(Objects), MatchesRegex("t\\.dfm: offset [0-9]+: Nesting too deep.*"));
    // 64 levels are fine.
    std::string Deep = "TPF0\x02TA\x01"
                       "A" +
                       std::string("\x01L", 2) + std::string(63, '\x01') + std::string(63, '\x00') +
                       std::string(2, '\x00');
    // The root object counts as one level and the 63 lists as the rest, which makes exactly 64.
    EXPECT_EQ(BinaryError(Deep), "no error");
}

TEST(MalformedTextForm, EachFaultGivesItsErrorAndLine) {
    struct TCase {
        // Properties come before child objects, so "X = 1" after object B is answered with 'end'
        // expected. #70000 is refused because a UTF-16 unit ends at 65535.
        std::string Text;
        // The class name has a limit of its own. Its length byte in the binary stands where a
        // prefix byte of F0 or more may stand, so a length of 241, which is F1, would be read as a
        // prefix.
        std::string Message;
    } Cases[] = {
        {"object A: TA\n  S = 'abc\nend\n", "t.dfm(2): Unterminated string"},
        {"object A: TA\n  S = 'abc", "t.dfm(2): Unterminated string"},
        {"object A: TA\n  X = @\nend", "t.dfm(2): Invalid character '@'"},
        {"object A: TA\n  X = 1\x01\nend", "t.dfm(2): Invalid character #1"},
        {"object A: TA\n  X = 1\n", "t.dfm(3): 'end' expected but end of file found"},
        {"object A: TA\n  object B: TB\n  end\n", "t.dfm(4): 'end' expected but end of file found"},
        {"object A: TA\n  object B: TB\n  end\n  X = 1\nend",
         "t.dfm(4): 'end' expected but 'X' found"},
        {"object A: TA\nend\nextra", "t.dfm(3): End of file expected but 'extra' found"},
        {"X = 1", "t.dfm(1): 'object' expected but 'X' found"},
        {"object A: TA\n  X 1\nend", "t.dfm(2): '=' expected but number 1 found"},
        {"object A: TA\n  X = )\nend", "t.dfm(2): Property value expected but ')' found"},
        {"object A: TA\n  X = 99999999999999999999\nend",
         "t.dfm(2): Integer out of range: 99999999999999999999"},
        {"object A: TA\n  X = 12abc\nend", "t.dfm(2): Invalid number 12a"},
        {"object A: TA\n  S = #70000\nend", "t.dfm(2): Invalid character code in string"},
        {"object A: TA\n  S = 'a' +\n  1\nend", "t.dfm(3): String expected but number 1 found"},
        {"object A: TA\n  B = {0A0\n}\nend",
         "t.dfm(3): Invalid binary value: odd number of hex digits"},
        {"object A: TA\n  B = {0G}\nend", "t.dfm(2): Invalid binary value: 'G'"},
        {"object A: TA\n  B = {0A\n", "t.dfm(3): '}' expected but end of file found"},
        {"object A: TA\n  C = <\n    X = 1>\nend", "t.dfm(3): 'item' expected but 'X' found"},
        {"object A: TA\n  C = <\n    item\n", "t.dfm(4): 'end' expected but end of file found"},
        {"object A: TA\n  L = (1\n", "t.dfm(3): ')' expected but end of file found"},
        {"object A: TA\n  S = [a b]\nend", "t.dfm(2): ',' expected but 'b' found"},
        {"object A: TA [x]\nend", "t.dfm(1): Child position expected but 'x' found"},
        {"object A: TA\n  " + std::string(300, 'N') + " = 1\nend", "t.dfm(2): Identifier too long"},
        {"object A: T" + std::string(240, 'C') + "\nend", "t.dfm(1): Class name too long"},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(TextError(C.Text), C.Message) << C.Text;
}

TEST(MalformedTextForm, DeepNestingStopsWithAnErrorNotTheStack) {
    EXPECT_EQ(TextError("object A: TA\n  X = " + std::string(100000, '(')),
              "t.dfm(2): Nesting too deep (more than 64 levels)");
    EXPECT_EQ(TextError(Repeat("object A: TA\n", 100000)),
              "t.dfm(65): Nesting too deep (more than 64 levels)");
    EXPECT_EQ(TextError("object A: TA\n  X = " + Repeat("<item X = ", 100000)),
              "t.dfm(2): Nesting too deep (more than 64 levels)");
    EXPECT_EQ(TextError("object A: TA X = " + std::string(63, '(') + std::string(63, ')') + " end"),
              "no error");
}

// Every truncation and many byte flips of a valid binary, and every truncation of
// its text: the converters either succeed or throw EReadError, nothing else.
TEST(MalformedForms, DamagedInputOnlyEverGivesReadErrors) {
    std::string Text = ReadFileBytes(TestData("AllValues.dfm"));
    std::string Binary = ObjectTextToBinary(Text, _D("t.dfm"));
    // True for a normal return and for an EReadError. The handlers are tried in order, so catch
    // (...) has to stay last.
    auto Survives = [](auto Convert) {
        try {
            Convert();
        } catch (const EReadError&) {
        } catch (...) {
            return false;
        }
        return true;
    };
    // Each shorter prefix, the empty one included, must be refused, since the very last byte is
    // the one that closes the root.
    for (size_t N = 0; N < Binary.size(); ++N) {
        std::string Cut = Binary.substr(0, N);
        EXPECT_NE(BinaryError(Cut), "no error") << N;
    }
    for (size_t I = 0; I < Binary.size(); ++I) {
        // The masks flip bit 0, bit 4, the top bit or the whole byte. A length of 5 becomes 4, 21,
        // 133 or 250, so both near misses and large jumps are tried.
        for (unsigned char Flip : {0x01, 0x10, 0x80, 0xFF}) {
            std::string Damaged = Binary;
            Damaged[I] = static_cast<char>(Damaged[I] ^ Flip);
            EXPECT_TRUE(Survives([&] {
                // If the damaged binary still converts, its text goes on to the other converter,
                // which then meets odd but accepted values. If the first call throws, the second
                // is skipped.
                std::string T = ObjectBinaryToText(Damaged, _D("t.dfm"));
                ObjectTextToBinary(T, _D("t.dfm"));
            })) << I;
        }
    }
    // Unlike the binary cuts, these may succeed: a text that lost only its last line break is
    // still a whole form.
    for (size_t N = 0; N < Text.size(); ++N)
        EXPECT_TRUE(Survives([&] { ObjectTextToBinary(Text.substr(0, N), _D("t.dfm")); })) << N;
}

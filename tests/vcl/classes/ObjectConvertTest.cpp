/*
 * Converts forms between text and binary and compares the results exactly where a round trip must
 * lose nothing. Input comes from a sample file, from literals, from binaries built with
 * TValueWriter and from real form files, while TValueReader looks inside the binaries. Reader and
 * writer work in stream order: signature, optional prefix, class name, object name, properties
 * with their end mark, then child objects with theirs. A test that builds or reads a binary has to
 * keep to that order, or names and values are taken for each other.
 */
#include "FormFiles.h"

#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/TTextLineMap.h"
#include "vcl/classes/TValueReader.h"
#include "vcl/classes/TValueWriter.h"

#include "rtl/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

using testing::HasSubstr;

namespace {

const String Source = _D("t.dfm");

std::string ToText(std::string_view Binary) {
    return ObjectBinaryToText(Binary, Source);
}
std::string ToBinary(std::string_view Text) {
    return ObjectTextToBinary(Text, Source);
}

// The root's properties and the tag of each value, straight from the binary.
std::map<std::string, TValueType> RootValueTypes(const std::string& Binary) {
    // The header has to be read first, which leaves the reader at the first property name.
    // EndOfList is asked before each name, so a root without properties gives an empty map.
    TValueReader R(Binary, Source);
    R.ReadSignature();
    int Flags, ChildPos;
    R.ReadPrefix(Flags, ChildPos);
    R.ReadStr();
    R.ReadStr();
    std::map<std::string, TValueType> Types;
    while (!R.EndOfList()) {
        std::string Name = R.ReadStr();
        // NextValue tells the tag and SkipValue then passes over the whole value, nested lists
        // included. Without the skip the value's bytes would be read as the next name.
        Types[Name] = R.NextValue();
        R.SkipValue();
    }
    return Types;
}

} // namespace

TEST(ObjectConvert, EveryValueKindSurvivesTextToBinaryToText) {
    std::string Text = ReadFileBytes(TestData("AllValues.dfm"));
    ASSERT_FALSE(Text.empty());
    std::string Back = ToText(ToBinary(Text));
    EXPECT_EQ(WithLfLineEnds(Back), WithLfLineEnds(Text));
    // The host's line ends, whatever the input had.
    EXPECT_EQ(std::count(Back.begin(), Back.end(), '\n'),
              std::count(Back.begin(), Back.end(), '\r'));
    // The same form with bare LF line ends must give the same output, so the input's line ends
    // have no influence.
    EXPECT_EQ(Back, ToText(ToBinary(WithLfLineEnds(Text))));
}

TEST(ObjectConvert, EveryValueKindSurvivesBinaryToTextToBinary) {
    std::string Binary = ToBinary(ReadFileBytes(TestData("AllValues.dfm")));
    // Comparing binaries shows what a comparison of texts would miss, such as an integer stored in
    // a wider type, which prints the same.
    EXPECT_EQ(ToBinary(ToText(Binary)), Binary);
}

// The text has no mark for the width of an integer or the kind of a string, so tags such as vaInt8
// against vaInt16, or vaString against vaLString, have to be chosen during the conversion. A round
// trip through text alone would not reveal a wrong choice.
TEST(ObjectConvert, TextValuesBecomeTheHostsValueTypes) {
    auto Types = RootValueTypes(ToBinary(ReadFileBytes(TestData("AllValues.dfm"))));
    const std::pair<const char*, TValueType> Expected[] = {
        {"Left", vaInt8},          {"Width", vaInt16},          {"Tag", vaInt32},
        {"Big", vaInt64},          {"Ratio", vaExtended},       {"Scale", vaSingle},
        {"Price", vaCurrency},     {"Stamp", vaDate},           {"Caption", vaString},
        {"Latin", vaString},       {"Wide", vaWString},         {"Long", vaLString},
        {"Align", vaIdent},        {"PopupMenu", vaIdent},      {"Visible", vaTrue},
        {"Enabled", vaFalse},      {"Action", vaNil},           {"Value", vaNull},
        {"Anchors", vaSet},        {"Data", vaBinary},          {"Items", vaList},
        {"Columns", vaCollection}, {"NoColumns", vaCollection},
    };
    for (const auto& [Name, Tag] : Expected)
        EXPECT_EQ(Types[Name], Tag) << Name;
}

// Reads the binary back in the order the text was written, except that the class name comes before
// the object name. $FF gives 255 and -$10 gives -16.
TEST(ObjectConvert, TextNumbersAndStringsReadAsWritten) {
    std::string Binary = ToBinary("object A: TA\n"
                                  "  Hex = $FF\n  NegHex = -$10\n  Plus = +5\n"
                                  "  Single = 5s\n  Money = 3c\n  Text = 'It''s'#$41 +\n  'B'\n"
                                  "end\n");
    TValueReader R(Binary, Source);
    R.ReadSignature();
    int Flags, ChildPos;
    R.ReadPrefix(Flags, ChildPos);
    EXPECT_EQ(R.ReadStr(), "TA");
    EXPECT_EQ(R.ReadStr(), "A");
    EXPECT_EQ(R.ReadStr(), "Hex");
    EXPECT_EQ(R.ReadInteger(), 255);
    EXPECT_EQ(R.ReadStr(), "NegHex");
    EXPECT_EQ(R.ReadInteger(), -16);
    EXPECT_EQ(R.ReadStr(), "Plus");
    EXPECT_EQ(R.ReadInteger(), 5);
    EXPECT_EQ(R.ReadStr(), "Single");
    EXPECT_EQ(R.ReadSingle(), 5.0f);
    EXPECT_EQ(R.ReadStr(), "Money");
    // Currency is stored in ten-thousandths, so 3c reads as 3 * 10000 = 30000.
    EXPECT_EQ(R.ReadCurrency(), 30000);
    EXPECT_EQ(R.ReadStr(), "Text");
    // A doubled quote stands for one, #$41 is the character A, and the + joins the part on the
    // next line, so the pieces make one string.
    EXPECT_EQ(R.ReadString(), _D("It's") _D("AB"));
}

TEST(ObjectConvert, TextIsWrittenInTheHostsLayout) {
    // Loosely written input comes out as the designer writes it.
    struct TCase {
        // The inputs vary case, spacing, number base and line ends, down to a byte order mark and
        // bare CRs.
        const char* In;
        // The closing bracket of a list, collection or binary follows its last entry on the same
        // line. The quote in 'ab'#39 is written as a character code, and a fraction such as 0.5
        // gets eighteen decimals, while 1E300 keeps its exponent.
        const char* Out;
    } Cases[] = {
        {"OBJECT a:TA Left=$10 End", "object a: TA\r\n  Left = 16\r\nend\r\n"},
        {"\xEF\xBB\xBFobject TA\rend\r", "object TA\r\nend\r\n"},
        {"object A: TA\n S = 'a'+\n'b' + #39\n L = (1\n(2 3)\n) end",
         "object A: TA\r\n  S = 'ab'#39\r\n  L = (\r\n    1\r\n    (\r\n      2\r\n      "
         "3))\r\nend\r\n"},
        {"object A: TA C = <item [ 2 ] X = 1 end item end> end",
         "object A: TA\r\n  C = <\r\n    item [2]\r\n      X = 1\r\n    end\r\n    item\r\n    "
         "end>\r\nend\r\n"},
        {"object A: TA\n B = { 0a 0B\n 0c } S = [ a ,b ] end",
         "object A: TA\r\n  B = {\r\n    0A0B0C}\r\n  S = [a, b]\r\nend\r\n"},
        {"object A: TA V = false end", "object A: TA\r\n  V = False\r\nend\r\n"},
        {"object A: TA X = 0.5 Y = -100 Z = 1E300 end",
         "object A: TA\r\n  X = 0.500000000000000000\r\n  Y = -100\r\n  Z = 1E300\r\nend\r\n"},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(ToText(ToBinary(C.In)), C.Out) << C.In;
}

TEST(ObjectConvert, ExtendedValuesOutsideTheFixedNotationStayExact) {
    // The values lie around and beyond what eighteen decimals can hold: 1e-30 would become zero,
    // and 1/3 or 0.00012345678901234567 would lose digits. 1e-4000 is below the range of a double,
    // so it also shows that no step passes through one.
    const long double Values[] = {
        1e-30L,      -2.5e300L, 123456789012345678901.0L, 1e18L, 1e17L, -0.0L, 0.0L,
        1.0L / 3.0L, 1e-4000L,  0.00012345678901234567L};
    for (long double V : Values) {
        TValueWriter W;
        W.WriteSignature();
        W.WriteStr("TA");
        W.WriteStr("A");
        W.WriteStr("X");
        W.WriteFloat(V);
        // The first end closes the property list, the second the list of child objects. Both are
        // needed even when the lists are empty.
        W.WriteListEnd();
        W.WriteListEnd();
        std::string Text = ToText(W.Data());
        SCOPED_TRACE(Text);
        // Bytes are compared and not numbers, because -0.0 == 0.0 would hide a lost sign.
        EXPECT_EQ(ToBinary(Text), W.Data());
    }
}

TEST(ObjectConvert, DoublesComeBackAsExtendedOfTheSameDouble) {
    // The text form has no mark for doubles; their shortest digits keep the value.
    for (double V : {0.1, -2.5e-300, 1e100, 45000.25}) {
        // The header is written by hand: signature, class TA, an empty object name, property X and
        // the tag 0x15 for a double, 11 bytes in all. The eight raw bytes of V and two list ends
        // follow.
        std::string Binary("TPF0\x02TA\x00\x01X\x15", 11);
        Binary.append(reinterpret_cast<const char*>(&V), 8);
        Binary.append(2, '\0');
        std::string Text = ToText(Binary);
        std::string Back = ToBinary(Text);
        TValueReader R(Back, Source);
        R.ReadSignature();
        // Three strings stand before the value: the class name, the empty object name and X.
        R.ReadStr();
        R.ReadStr();
        R.ReadStr();
        EXPECT_EQ(R.NextValue(), vaExtended);
        // The extended nearest to 0.1 is not the double 0.1 widened, as it has more bits to come
        // closer. Rounded back to double, the two must agree.
        EXPECT_EQ(static_cast<double>(R.ReadFloat()), V) << Text;
    }
    EXPECT_THAT(
        ToText(std::string("TPF0\x02TA\x00\x01X\x15\x9a\x99\x99\x99\x99\x99\xb9\x3f\x00\x00", 21)),
        HasSubstr("X = 0.100000000000000000\r\n"));
}

TEST(ObjectConvert, LongStringsBreakEverySixtyFourCharacters) {
    // 63 + 1 + 64 = 128 characters, so the string splits into two runs of 64. The quote is the
    // last character of the first run and counts as one, although it is written as #39.
    std::u16string S = std::u16string(63, u'a') + u"'" + std::u16string(64, u'b');
    TValueWriter W;
    W.WriteSignature();
    W.WriteStr("TA");
    W.WriteStr("");
    W.WriteStr("S");
    W.WriteUnicodeString(S);
    W.WriteStr("L");
    W.WriteListBegin();
    // Exactly 64 characters stay on one line, while 65 are split into 64 and 1. A split string
    // starts on a line of its own, one level deeper, which leaves a line of bare indentation
    // before it in the list.
    W.WriteUnicodeString(std::u16string(64, u'c'));
    W.WriteUnicodeString(std::u16string(65, u'd'));
    W.WriteListEnd();
    W.WriteListEnd();
    W.WriteListEnd();
    std::string A63(63, 'a'), B64(64, 'b'), C64(64, 'c'), D64(64, 'd');
    EXPECT_EQ(ToText(W.Data()), "object TA\r\n"
                                "  S = \r\n"
                                "    '" +
                                    A63 +
                                    "'#39 +\r\n"
                                    "    '" +
                                    B64 +
                                    "'\r\n"
                                    "  L = (\r\n"
                                    "    '" +
                                    C64 +
                                    "'\r\n"
                                    "    \r\n"
                                    "      '" +
                                    D64 +
                                    "' +\r\n"
                                    "      'd')\r\n"
                                    "end\r\n");
}

TEST(ObjectConvert, LineMapNamesTheTextLineOfEachObjectItemAndProperty) {
    std::string Text = "object A: TA\r\n"    // 1
                       "  X = 1\r\n"         // 2
                       "  C = <\r\n"         // 3
                       "    item\r\n"        // 4
                       "      Y = 'two'\r\n" // 5
                       "    end>\r\n"        // 6
                       "  object B: TB\r\n"  // 7
                       "    Z = (\r\n"       // 8
                       "      1)\r\n"        // 9
                       "  end\r\n"           // 10
                       "end\r\n";
    TTextLineMap Lines;
    std::string Binary = ObjectTextToBinary(Text, _D("Unit1.dfm"), &Lines);
    // Gives the offset of the first match. The needles put the length byte before a name, so that
    // "\x01X" finds the property and not some other X.
    auto Offset = [&](std::string_view Needle) { return Binary.find(Needle); };
    EXPECT_EQ(Lines.LineAt(4), 1);
    EXPECT_EQ(Lines.LineAt(Offset("\x01X")), 2);
    // From the name's length byte, +1 is the X, +2 the integer tag and +3 the value, so a
    // property's last byte still maps to its line.
    EXPECT_EQ(Lines.LineAt(Offset("\x01X") + 3), 2);
    EXPECT_EQ(Lines.LineAt(Offset("\x01"
                                  "C")),
              3);
    EXPECT_EQ(Lines.LineAt(Offset("\x01"
                                  "C") +
                           2),
              3);
    EXPECT_EQ(Lines.LineAt(Offset("\x01"
                                  "C") +
                           3),
              4);
    EXPECT_EQ(Lines.LineAt(Offset("two")), 5);
    EXPECT_EQ(Lines.LineAt(Offset("\x02TB")), 7);
    EXPECT_EQ(Lines.LineAt(Offset("\x01Z") + 4), 8);

    // A reader given the map reports a value's fault at the value's line.
    TValueReader R(Binary, _D("Unit1.dfm"), &Lines);
    int Flags, ChildPos;
    R.ReadSignature();
    R.ReadPrefix(Flags, ChildPos);
    R.ReadStr();
    R.ReadStr();
    R.ReadStr();
    R.ReadInteger();
    R.ReadStr();
    // CheckValue takes the collection's tag and ReadListBegin the start of the first item, after
    // which the item's property names follow.
    R.CheckValue(vaCollection);
    R.ReadListBegin();
    EXPECT_EQ(R.ReadStr(), "Y");
    try {
        R.ReadInteger();
        FAIL();
    } catch (const EReadError& E) {
        EXPECT_STREQ(E.what(),
                     "Unit1.dfm(5): Invalid property value: integer expected, string found");
    }
}

// Four signature bytes decide: the first input counts as binary although it ends right after the
// class name, and input shorter than the signature is simply not binary.
TEST(ObjectConvert, IsBinaryFormLooksForTheSignature) {
    EXPECT_TRUE(IsBinaryForm("TPF0\x06TForm1"));
    EXPECT_FALSE(IsBinaryForm("object Form1: TForm1"));
    EXPECT_FALSE(IsBinaryForm("TPF"));
    EXPECT_FALSE(IsBinaryForm(""));
}

// The real form files written by the host's designer.
class CorpusForm : public testing::TestWithParam<std::string> {};

namespace {
// Runs while the tests are being registered. With the error code a missing directory gives an
// empty list and not an exception, and sorting keeps the order of the cases stable, as directory
// order is unspecified.
std::vector<std::string> CorpusFiles() {
    std::vector<std::string> Files;
    std::error_code Ec;
    for (const auto& E : std::filesystem::directory_iterator(SCALVANE_CORPUS "/heidisql", Ec))
        if (E.path().extension() == ".dfm") Files.push_back(E.path().filename().string());
    std::sort(Files.begin(), Files.end());
    return Files;
}
} // namespace

// Without files CorpusForm would have no cases to run and nothing to fail, so this test makes a
// missing corpus visible.
TEST(CorpusForms, AreThere) {
    EXPECT_FALSE(CorpusFiles().empty()) << SCALVANE_CORPUS;
}

TEST_P(CorpusForm, ConvertsBothWaysAndComesBackAsWritten) {
    std::string Text = ReadFileBytes(SCALVANE_CORPUS "/heidisql/" + GetParam());
    String Name = UTF8ToString(GetParam());
    std::string Binary = ObjectTextToBinary(Text, Name);
    std::string Back = ObjectBinaryToText(Binary, Name);
    EXPECT_EQ(ObjectTextToBinary(Back, Name), Binary);
    // EXPECT_TRUE on the comparison keeps a failure short, where EXPECT_EQ would print both forms
    // in full.
    EXPECT_TRUE(WithLfLineEnds(Back) == WithLfLineEnds(Text)) << "the text changed";
}

INSTANTIATE_TEST_SUITE_P(DesignerWritten, CorpusForm, testing::ValuesIn(CorpusFiles()),
                         [](const testing::TestParamInfo<std::string>& I) {
                             // Cuts the four characters of ".dfm" and replaces what gtest does not
                             // accept in a test name, so "a-b.dfm" becomes a_b. The names must
                             // stay distinct after that. The cast is needed because isalnum is
                             // undefined for negative char values.
                             std::string N = I.param.substr(0, I.param.size() - 4);
                             for (char& C : N)
                                 if (!isalnum(static_cast<unsigned char>(C))) C = '_';
                             return N;
                         });

/*
 * Checks the tagged binary encoding of single values: what the writer emits, what the reader
 * accepts, and how its errors name a place. Most tests write values with a TValueWriter, open a
 * reader on its data through ReaderOf, look at the next tag and then read the value back. Others
 * build the bytes by hand, for encodings or damage that the writer calls do not supply, and
 * ReadError returns the message of a failing read. A TTextLineMap changes the place in such a
 * message from a byte offset to a line of the source text.
 */
#include "vcl/classes/TTextLineMap.h"
#include "vcl/classes/TValueReader.h"
#include "vcl/classes/TValueWriter.h"

#include "rtl/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using testing::HasSubstr;

namespace {

// Each call gives a new reader at offset 0, so a test can read the same bytes in more than one
// way.
TValueReader ReaderOf(const TValueWriter& W) {
    return TValueReader(W.Data(), _D("t.dfm"));
}

// Read is a plain function pointer, so the lambdas passed in cannot capture anything. Exceptions
// other than EReadError pass through and fail the test.
std::string ReadError(std::string_view Data, void (*Read)(TValueReader&)) {
    TValueReader R(Data, _D("t.dfm"));
    try {
        Read(R);
    } catch (const EReadError& E) {
        return E.what();
    }
    return "no error";
}

} // namespace

// The size is one tag byte plus 1, 2, 4 or 8 bytes. The cases sit on both sides of each signed
// limit: 127 takes 2 bytes in all, 128 no longer fits a signed byte and takes 3.
TEST(TValueWriter, IntegersTakeTheSmallestTagThatHoldsThem) {
    struct TCase {
        int64_t Value;
        TValueType Tag;
        size_t Size;
    } Cases[] = {
        {0, vaInt8, 2},           {-128, vaInt8, 2},        {127, vaInt8, 2},
        {128, vaInt16, 3},        {-129, vaInt16, 3},       {32767, vaInt16, 3},
        {-32769, vaInt32, 5},     {2147483647, vaInt32, 5}, {INT32_MIN, vaInt32, 5},
        {2147483648, vaInt64, 9}, {INT64_MIN, vaInt64, 9},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Value);
        TValueWriter W;
        W.WriteInteger(C.Value);
        EXPECT_EQ(W.Data().size(), C.Size);
        TValueReader R = ReaderOf(W);
        // NextValue only looks at the tag; the read after it still starts at the same place.
        EXPECT_EQ(R.NextValue(), C.Tag);
        EXPECT_EQ(R.ReadInt64(), C.Value);
        // ReadInteger refuses the vaInt64 tag, so the 32-bit read is tried on the smaller ones
        // alone, with a fresh reader.
        if (C.Tag != vaInt64) {
            TValueReader R32 = ReaderOf(W);
            EXPECT_EQ(R32.ReadInteger(), C.Value);
        }
    }
}

TEST(TValueReader, ReadIntegerRefusesInt64AndNamesTheOffset) {
    TValueWriter W;
    W.WriteInteger(1);
    // The integer before it takes two bytes, tag and value, so this one starts at offset 2, the
    // place named in the message. 2 to the power of 40 needs the Int64 tag.
    W.WriteInteger(int64_t{1} << 40);
    TValueReader R = ReaderOf(W);
    R.ReadInteger();
    try {
        R.ReadInteger();
        FAIL();
    } catch (const EReadError& E) {
        EXPECT_STREQ(E.what(),
                     "t.dfm: offset 2: Invalid property value: integer expected, Int64 found");
    }
}

// Length and content both decide the tag. vaString has one byte for the length, so 255 characters
// fit and 256 do not. In the last case a single U+0100 after 300 Latin-1 characters makes the
// whole string wide, since it does not fit in one byte.
TEST(TValueWriter, StringsTakeTheNarrowestTagThatHoldsThemLosslessly) {
    struct TCase {
        std::u16string Text;
        TValueType Tag;
    } Cases[] = {
        {u"", vaString},
        {u"abc", vaString},
        {std::u16string(255, u'x'), vaString},
        {std::u16string(256, u'x'), vaLString},
        {u"Caf\u00e9", vaString}, // Latin-1 fits in one byte a character
        {u"\u65e5\u672c", vaWString},
        {u"\xd83d\xde00", vaWString}, // a surrogate pair stays two units
        {std::u16string(300, u'\u00ff') + u"\u0100", vaWString},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Text.size());
        TValueWriter W;
        W.WriteUnicodeString(C.Text);
        TValueReader R = ReaderOf(W);
        EXPECT_EQ(R.NextValue(), C.Tag);
        EXPECT_EQ(R.ReadUnicodeString(), C.Text);
        // Shows that the read consumed the value exactly; leftover bytes would be taken for the
        // next tag.
        EXPECT_EQ(R.Position(), W.Data().size());
    }
}

TEST(TValueReader, StringsOfEveryTagReadAsTheBuildsString) {
    // A Japanese text survives in both widths; the narrow build holds it in code page 932.
    const std::string Jp = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"; // 日本語
    TValueWriter W;
    W.WriteString(UTF8ToString(Jp));
    W.WriteString(_D("plain"));
    // Appends a UTF-8 value by hand: the tag, a four-byte length with the low byte first, and the
    // text. The length counts bytes, so three characters of three bytes each give 9.
    std::string Data = W.Data() + char(vaUTF8String) + std::string("\x09\0\0\0", 4) + Jp;
    TValueReader R(Data, _D("t.dfm"));
    EXPECT_EQ(R.NextValue(), vaWString);
    EXPECT_EQ(StringToUTF8(R.ReadString()), Jp);
    EXPECT_EQ(R.ReadString(), _D("plain"));
    EXPECT_EQ(R.NextValue(), vaUTF8String);
    EXPECT_EQ(StringToUTF8(R.ReadString()), Jp);
}

// The four words are recognised in any case and lose their spelling: TRUE comes back as True and
// Nil as nil. Other identifiers, dotted ones included, return as written.
TEST(TValueWriter, IdentsFalseTrueNilNullBecomeTheirOwnTags) {
    struct TCase {
        const Char* Written;
        TValueType Tag;
        const Char* Read;
    } Cases[] = {
        {_D("alClient"), vaIdent, _D("alClient")}, {_D("false"), vaFalse, _D("False")},
        {_D("TRUE"), vaTrue, _D("True")},          {_D("Nil"), vaNil, _D("nil")},
        {_D("null"), vaNull, _D("Null")},          {_D("Other.Menu1"), vaIdent, _D("Other.Menu1")},
    };
    for (const TCase& C : Cases) {
        TValueWriter W;
        W.WriteIdent(C.Written);
        TValueReader R = ReaderOf(W);
        EXPECT_EQ(R.NextValue(), C.Tag);
        EXPECT_EQ(R.ReadIdent(), C.Read);
    }
    TValueWriter W;
    W.WriteBoolean(true);
    W.WriteBoolean(false);
    TValueReader R = ReaderOf(W);
    EXPECT_TRUE(R.ReadBoolean());
    EXPECT_FALSE(R.ReadBoolean());
}

TEST(TValueWriter, FloatsKeepTheirExactValueInEachEncoding) {
    // 1e-4000 and 1e4000 lie outside the range of a double, so a detour through double would turn
    // them into zero and infinity.
    const long double Extended[] = {0.0L, -0.0L, 0.1L, 1.0L / 3.0L, 1e-4000L, 1e4000L, -2.5L};
    for (long double V : Extended) {
        TValueWriter W;
        W.WriteFloat(V);
        EXPECT_EQ(W.Data().size(), 11u); // the tag and ten bytes, in both bitnesses
        TValueReader R = ReaderOf(W);
        long double Back = R.ReadFloat();
        // Compares the ten bytes that carry the value and leaves out the padding of a long double.
        // Unlike ==, it also tells -0.0 from 0.0.
        EXPECT_EQ(std::memcmp(&Back, &V, 10), 0);
    }
    TValueWriter W;
    W.WriteSingle(1.5f);
    W.WriteCurrency(-123456);
    W.WriteDate(45000.25);
    TValueReader R = ReaderOf(W);
    EXPECT_EQ(R.NextValue(), vaSingle);
    EXPECT_EQ(R.ReadSingle(), 1.5f);
    EXPECT_EQ(R.ReadCurrency(), -123456);
    EXPECT_EQ(R.ReadDate(), 45000.25);
}

TEST(TValueReader, ReadFloatTakesExtendedDoubleAndSingle) {
    double D = 0.1;
    float S = 0.25f;
    std::string Data(1, char(vaDouble));
    Data.append(reinterpret_cast<const char*>(&D), 8);
    Data += char(vaSingle);
    Data.append(reinterpret_cast<const char*>(&S), 4);
    Data += char(vaString);
    Data += '\0';
    TValueReader R(Data, _D("t.dfm"));
    // The expected value is the double widened, not 0.1L, which is closer to one tenth and would
    // differ.
    EXPECT_EQ(R.ReadFloat(), static_cast<long double>(D));
    EXPECT_EQ(R.ReadFloat(), 0.25L);
    EXPECT_THROW(R.ReadFloat(), EReadError);
}

// Reads must follow the writes step for step, because most values carry no length that would let
// the reader find its place again.
TEST(TValueStream, SetsBinaryListsCollectionsAndPrefixesRoundTrip) {
    TValueWriter W;
    W.WritePrefix(ffInherited | ffChildPos, 300);
    // With no flags nothing is written and the position 5 is dropped. The matching ReadPrefix
    // returns 0 and must leave the set's tag unread.
    W.WritePrefix(0, 5); // no prefix at all
    W.WriteSet({_D("akLeft"), _D("akTop")});
    W.WriteSet({});
    W.WriteBinary(std::string("\0\x01\xff", 3));
    W.WriteListBegin();
    W.WriteInteger(1);
    W.WriteListEnd();
    W.WriteCollectionBegin();
    W.WriteInteger(7); // the item's order
    W.WriteListBegin();
    W.WriteStr("Width");
    W.WriteInteger(10);
    W.WriteListEnd();
    // Closes the collection; the list end before it closes the item. A collection ends with the
    // same marker as a list.
    W.WriteListEnd();

    TValueReader R = ReaderOf(W);
    int Flags = 0, ChildPos = 0;
    R.ReadPrefix(Flags, ChildPos);
    EXPECT_EQ(Flags, ffInherited | ffChildPos);
    EXPECT_EQ(ChildPos, 300);
    R.ReadPrefix(Flags, ChildPos);
    EXPECT_EQ(Flags, 0);
    EXPECT_EQ(R.ReadSet(), (std::vector<String>{_D("akLeft"), _D("akTop")}));
    EXPECT_TRUE(R.ReadSet().empty());
    EXPECT_EQ(R.ReadBinary(), std::string("\0\x01\xff", 3));
    R.ReadListBegin();
    EXPECT_FALSE(R.EndOfList());
    EXPECT_EQ(R.ReadInteger(), 1);
    EXPECT_TRUE(R.EndOfList());
    R.ReadListEnd();
    // Consumes the collection tag, so the next read gets the item's order.
    R.CheckValue(vaCollection);
    EXPECT_EQ(R.ReadInteger(), 7);
    R.ReadListBegin();
    EXPECT_EQ(R.ReadStr(), "Width");
    EXPECT_EQ(R.ReadInteger(), 10);
    R.ReadListEnd();
    R.ReadListEnd();
    EXPECT_EQ(R.Position(), R.Size());
}

TEST(TValueReader, SkipValuePassesOverEveryKindOfValue) {
    TValueWriter W;
    W.WriteInteger(1);
    W.WriteInteger(int64_t{1} << 50);
    W.WriteFloat(1.5L);
    W.WriteSingle(1);
    W.WriteCurrency(1);
    W.WriteDate(1);
    W.WriteString(_D("s"));
    W.WriteUnicodeString(std::u16string(300, u'x'));
    W.WriteUnicodeString(u"\u65e5");
    W.WriteIdent(_D("alTop"));
    W.WriteIdent(_D("nil"));
    W.WriteBoolean(true);
    W.WriteSet({_D("a")});
    W.WriteBinary("xyz");
    W.WriteListBegin();
    W.WriteListBegin();
    W.WriteString(_D("nested"));
    W.WriteListEnd();
    W.WriteListEnd();
    W.WriteCollectionBegin();
    W.WriteListBegin();
    W.WriteStr("P");
    W.WriteListBegin();
    W.WriteListEnd();
    W.WriteListEnd();
    W.WriteListEnd();
    W.WriteValue(vaTrue); // a marker after everything
    TValueReader R = ReaderOf(W);
    // The count equals the number of top-level values written before the marker: the nested list
    // and the collection are one value each. A value added above needs this raised by one.
    for (int I = 0; I < 16; ++I)
        R.SkipValue();
    EXPECT_EQ(R.NextValue(), vaTrue);
    EXPECT_EQ(R.Position() + 1, R.Size());
}

// The first byte of each case is the tag: 6 string, 2 one-byte integer, 7 identifier, 9 True. 0x16
// is the unknown 22. The empty case checks that looking for a list end also stops at the end of
// the data.
TEST(TValueReader, TypedReadsOnAnotherTagNameWhatWasFound) {
    struct TCase {
        const char* Data;
        size_t Size;
        void (*Read)(TValueReader&);
        const char* Message;
    } Cases[] = {
        {"\x06\x01x", 3, [](TValueReader& R) { R.ReadInteger(); },
         "t.dfm: offset 0: Invalid property value: integer expected, string found"},
        {"\x02\x01", 2, [](TValueReader& R) { R.ReadString(); },
         "t.dfm: offset 0: Invalid property value: string expected, integer found"},
        {"\x07\x01x", 3, [](TValueReader& R) { R.ReadBoolean(); },
         "t.dfm: offset 0: Invalid property value: boolean expected, identifier found"},
        {"\x09", 1, [](TValueReader& R) { R.ReadListBegin(); },
         "t.dfm: offset 0: Invalid property value: list expected, True found"},
        {"\x16", 1, [](TValueReader& R) { R.SkipValue(); },
         "t.dfm: offset 0: Invalid property value: unknown value type 22"},
        {"", 0, [](TValueReader& R) { R.EndOfList(); }, "t.dfm: offset 0: Unexpected end of data"},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(ReadError({C.Data, C.Size}, C.Read), C.Message);
}

TEST(TValueReader, ErrorsNameTheTextLineWhenGivenALineMap) {
    TTextLineMap Lines;
    Lines.Add(0, 3);
    Lines.Add(4, 7);
    std::string Data("\x02\x01\x02\x02\x06\x01x", 7);
    TValueReader R(Data, _D("Unit1.dfm"), &Lines);
    R.ReadInteger();
    R.ReadInteger();
    try {
        R.ReadInteger();
        FAIL();
    } catch (const EReadError& E) {
        EXPECT_THAT(E.what(), HasSubstr("Unit1.dfm(7): Invalid property value"));
    }
}

// Offsets before the first entry, and an empty map, give 0. Of two entries at offset 10 the later
// one wins, hence 3, and the last entry holds for everything after it.
TEST(TTextLineMap, LineAtGivesTheLastEntryAtOrBeforeTheOffset) {
    TTextLineMap Lines;
    EXPECT_EQ(Lines.LineAt(10), 0);
    Lines.Add(4, 1);
    Lines.Add(10, 2);
    Lines.Add(10, 3);
    Lines.Add(20, 5);
    EXPECT_EQ(Lines.LineAt(3), 0);
    EXPECT_EQ(Lines.LineAt(4), 1);
    EXPECT_EQ(Lines.LineAt(9), 1);
    EXPECT_EQ(Lines.LineAt(10), 3);
    EXPECT_EQ(Lines.LineAt(19), 3);
    EXPECT_EQ(Lines.LineAt(1000), 5);
}

// A length of 256 does not fit in one byte. An empty name ends a set in this format, so as an
// element it would cut the set short.
TEST(TValueWriter, RefusesWhatTheFormatCannotHold) {
    TValueWriter W;
    EXPECT_THROW(W.WriteStr(std::string(256, 'x')), EWriteError);
    EXPECT_THROW(W.WriteSet({_D("a"), _D("")}), EWriteError);
}

// Text form files in the desktop's ANSI code page: which one a locale uses, every
// character kept through text -> binary -> text, and bytes a code page lacks refused
// with their line and column.
#include "rtl/CodePage.h"
#include "rtl/Exception.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/TValueReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
// The value of the one string property of "object A: TA  S = ... end".
std::u16string StringOf(const std::string& Binary) {
    TValueReader In(Binary, _D("x"));
    In.ReadSignature();
    In.ReadStr();
    In.ReadStr();
    In.ReadStr();
    return In.ReadUnicodeString();
}

std::string FormWith(const std::string& Bytes) {
    return "object A: TA\n  S = '" + Bytes + "'\nend\n";
}
} // namespace

TEST(CodePages, TheLocaleChoosesTheAnsiCodePage) {
    const std::pair<const char*, int> Cases[] = {
        {"ja_JP.UTF-8", 932},  {"zh_CN.GB2312", 936}, {"zh_TW", 950},  {"ko_KR", 949},
        {"ru_RU.UTF-8", 1251}, {"uk_UA", 1251},       {"bg_BG", 1251}, {"cs_CZ", 1250},
        {"pl_PL", 1250},       {"hu_HU", 1250},       {"sk_SK", 1250}, {"sl_SI", 1250},
        {"hr_HR", 1250},       {"ro_RO", 1250},       {"el_GR", 1253}, {"tr_TR", 1254},
        {"he_IL", 1255},       {"ar_EG", 1256},       {"et_EE", 1257}, {"lv_LV", 1257},
        {"lt_LT", 1257},       {"vi_VN", 1258},       {"th_TH", 874},  {"de_DE.UTF-8", 1252},
        {"en_US", 1252},       {"C", 1252},           {"", 1252}};
    for (const auto& [Locale, CodePage] : Cases)
        EXPECT_EQ(AnsiCodePageOfLocale(Locale), CodePage) << Locale;
    EXPECT_EQ(AnsiCodePageOfLanguage("JPN"), 932);
    EXPECT_EQ(AnsiCodePageOfLanguage("rus"), 1251);
    EXPECT_EQ(AnsiCodePageOfLanguage("ENU"), 1252);
}

TEST(CodePages, EveryCharacterSurvivesTextToBinaryToText) {
    const struct {
        int CodePage;
        std::string Bytes;
        std::u16string Text;
    } Cases[] = {
        {1252, "caf\xE9 \x80 \xDF", u"caf\u00E9 \u20AC \u00DF"},
        {1251, "\xCF\xF0\xE8\xE2\xE5\xF2 \xB8", u"\u041F\u0440\u0438\u0432\u0435\u0442 \u0451"},
        {936, "\xD6\xD0\xCE\xC4 ok", u"\u4E2D\u6587 ok"},
    };
    for (const auto& C : Cases) {
        std::string Binary =
            ObjectTextToBinary(FormWith(C.Bytes), _D("cp.dfm"), nullptr, C.CodePage);
        EXPECT_EQ(StringOf(Binary), C.Text) << C.CodePage;
        // The text form writes them as character codes, which any code page reads back.
        std::string Text = ObjectBinaryToText(Binary, _D("cp.dfm"));
        EXPECT_EQ(ObjectTextToBinary(Text, _D("cp.dfm"), nullptr, 1252), Binary) << Text;
    }
    // A byte order mark makes the file UTF-8 whatever the code page.
    std::string Utf8 = "\xEF\xBB\xBF" + FormWith("\xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(StringOf(ObjectTextToBinary(Utf8, _D("u.dfm"), nullptr, 1251)), u"\u65E5\u672C");
}

TEST(CodePages, BytesTheCodePageLacksAreErrorsAtTheirLineAndColumn) {
    const struct {
        int CodePage;
        std::string Bytes;
        const char* Message;
    } Cases[] = {
        {1252, "a\x81",
         "cp.dfm(2): Invalid character at column 9: byte $81 is not a character "
         "of code page 1252"},
        {1252, "it''s \x8D",
         "cp.dfm(2): Invalid character at column 14: byte $8D is not a "
         "character of code page 1252"},
        {936, "\xD6",
         "cp.dfm(2): Invalid character at column 8: byte $D6 is not a character of "
         "code page 936"},
        {65001, "\xC3(",
         "cp.dfm(2): Invalid character at column 8: byte $C3 is not a character "
         "of code page 65001"},
    };
    for (const auto& C : Cases) {
        try {
            ObjectTextToBinary(FormWith(C.Bytes), _D("cp.dfm"), nullptr, C.CodePage);
            ADD_FAILURE() << C.Message;
        } catch (const EReadError& E) {
            EXPECT_STREQ(E.what(), C.Message);
        }
    }
}

namespace {
// Sets LC_ALL for one test and puts the environment back after it.
class TLocaleScope {
public:
    explicit TLocaleScope(const char* Locale) {
        const char* Was = std::getenv("LC_ALL");
        FHad = Was != nullptr;
        if (Was) FWas = Was;
        ::setenv("LC_ALL", Locale, 1);
    }
    ~TLocaleScope() {
        FHad ? (void)::setenv("LC_ALL", FWas.c_str(), 1) : (void)::unsetenv("LC_ALL");
    }

private:
    bool FHad = false;
    std::string FWas;
};
} // namespace

// Under a locale without a language the file itself decides: valid UTF-8 is UTF-8,
// other 8-bit text takes the code page of its Font.Charset, and the note says so.
TEST(CodePages, ALocaleWithoutALanguageLeavesTheCodePageToTheFile) {
    struct TCase {
        const char* Locale;
        std::string Text;
        int CodePage;
        const char* Note; // a part of the note; nullptr: no note
    } Cases[] = {
        {"C", "object A: TA\n  S = '\xD0\x9F'\nend\n", 65001, "read as UTF-8: the locale C"},
        {"C.UTF-8", "object A: TA\n  Font.Charset = RUSSIAN_CHARSET\n  S = '\xCF'\nend\n", 1251,
         "read in code page 1251: the locale C.UTF-8 names no language, the text is not UTF-8, "
         "and the form's Font.Charset is RUSSIAN_CHARSET"},
        {"POSIX", "object A: TA\n  Font.Charset = 129\n  S = '\xC7\xD1'\nend\n", 949,
         "HANGEUL_CHARSET"},
        {"C", "object A: TA\n  font.charset = GB2312_CHARSET\n  S = '\xC4\xE3'\nend\n", 936,
         "GB2312_CHARSET"},
        {"C", "object A: TA\n  Font.Charset = DEFAULT_CHARSET\n  S = '\xE9'\nend\n", 1252,
         "the desktop's own code page"},
        {"C", "object A: TA\n  Font.Charset = OEM_CHARSET\n  S = '\xE9'\nend\n", 1252,
         "code page 437 this program does not have"},
        {"C", "object A: TA\n  S = '\xE9'\nend\n", 1252, "gives no Font.Charset"},
        {"C", "object A: TA\n  Font.Charset = RUSSIAN_CHARSET\nend\n", 1252, nullptr},
        {"ru_RU.UTF-8", "object A: TA\n  S = '\xD0\x9F'\nend\n", 1251, nullptr},
        {"ja_JP", "object A: TA\n  Font.Charset = RUSSIAN_CHARSET\n  S = '\xCF'\nend\n", 932,
         nullptr},
    };
    for (const TCase& C : Cases) {
        TLocaleScope Scope(C.Locale);
        String Why = _D("stale");
        EXPECT_EQ(TextFormCodePage(C.Text, &Why), C.CodePage) << C.Locale << ": " << C.Text;
        if (C.Note)
            EXPECT_NE(StringToUTF8(Why).find(C.Note), std::string::npos) << StringToUTF8(Why);
        else
            EXPECT_TRUE(Why.empty()) << StringToUTF8(Why);
    }
    // And the converter reads the text so: the Cyrillic letter arrives as itself.
    TLocaleScope Scope("C");
    EXPECT_EQ(StringOf(ObjectTextToBinary(
                  "object A: TA\n  S = '\xCF'\n  Font.Charset = RUSSIAN_CHARSET\nend\n", _D("x"))),
              u"\u041F");
    EXPECT_EQ(StringOf(ObjectTextToBinary(FormWith("\xD0\x9F"), _D("x"))), u"\u041F");
}

TEST(CodePages, Utf8IsCheckedStrictly) {
    for (const char* Good : {"", "abc", "\xD0\x9F", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"})
        EXPECT_TRUE(IsValidUTF8(Good)) << Good;
    for (const char* Bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xD0",
                            "\xE2\x82", "\x80", "\xFF"})
        EXPECT_FALSE(IsValidUTF8(Bad)) << Bad;
}

// The converters of 1255 and 1258 hold a letter back until they know that no mark
// follows to compose with it; an invalid byte after it must not swallow it.
TEST(CodePages, WhatCameBeforeAnInvalidByteIsKept) {
    const struct {
        int CodePage;
        std::string Bytes;
        std::u16string Before;
        size_t Bad;
    } Cases[] = {
        {1255, "\xE0\xFF", u"\u05D0", 1}, // alef, then an undefined byte
        {1255, "a\xE0\xE1\xDB", u"a\u05D0\u05D1", 3},
        {1258, "A\x8A", u"A", 1},            // a letter that could take a tone mark
        {1258, "xe\xEC\x81", u"x\u00E9", 3}, // e and a combining acute make one
        {1252, "ab\x81", u"ab", 2},
        // A pair the system's 949 table lacks, which its converter steps past before it
        // refuses it (found by fuzzing).
        {949, ";\xA2\xE8", u";", 1},
        {949, "\xB0\xA1\xA2\xE8z", u"\uAC00", 2},
    };
    for (const auto& C : Cases) {
        std::u16string Out;
        size_t Bad = 0;
        EXPECT_FALSE(CodePageToUTF16(C.CodePage, C.Bytes, Out, Bad)) << C.CodePage;
        EXPECT_EQ(Out, C.Before) << C.CodePage << " " << C.Bytes;
        EXPECT_EQ(Bad, C.Bad) << C.CodePage << " " << C.Bytes;
    }
}

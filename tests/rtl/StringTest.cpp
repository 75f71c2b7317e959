#include "rtl/String.h"
#include "rtl/Exception.h"
#include "rtl/SysUtils.h"

#include <gtest/gtest.h>

TEST(String, Utf8RoundTripKeepsJapaneseText) {
    const std::string Jp = "0 以上の値を入れてください";
    String S = UTF8ToString(Jp);
    EXPECT_EQ(StringToUTF8(S), Jp);
#ifdef RTL_NARROW_STRING
    // The narrow build holds Japanese text in code page 932: two bytes a character.
    EXPECT_EQ(S.size(), 2u + 12u * 2u);
    EXPECT_EQ(static_cast<unsigned char>(S[2]), 0x88); // 以 is 0x88 0xC8
#else
    EXPECT_EQ(S.size(), 14u);
#endif
}

TEST(String, Cp932ConversionBothWays) {
    EXPECT_EQ(UTF8ToCP932("ｱ"), "\xB1"); // half-width katakana is one byte
    EXPECT_EQ(CP932ToUTF8("\x93\xfa\x96\x7b"), "日本");
    EXPECT_EQ(CP932ToUTF8("A\x81"),
              "A?"); // a lead byte without its trail byte is marked, not dropped silently
}

TEST(String, Utf16ForFormFilesWhateverTheWidth) {
    EXPECT_EQ(UTF8ToUTF16("aé日"), u"aé日");
    EXPECT_EQ(UTF16ToUTF8(u"aé日"), "aé日");
}

TEST(SysUtils, TrimRemovesBlanksAndControlCharacters) {
    EXPECT_EQ(Trim(_D(" \t Button1 \r\n")), _D("Button1"));
    EXPECT_EQ(Trim(_D("   ")), _D(""));
    EXPECT_EQ(Trim(_D("a b")), _D("a b"));
}

TEST(SysUtils, UpperCaseFollowsLettersOnly) {
    EXPECT_EQ(AnsiUpperCase(_D("jpn-1")), _D("JPN-1"));
    EXPECT_TRUE(SameText(_D("Button1"), _D("bUTTON1")));
    EXPECT_FALSE(SameText(_D("Button1"), _D("Button1 ")));
#ifdef RTL_NARROW_STRING
    // The trail byte 0x61 ('a') of a double-byte character must not be upper-cased.
    EXPECT_EQ(AnsiUpperCase("\x81\x61"
                            "a"),
              "\x81\x61"
              "A");
#else
    EXPECT_EQ(AnsiUpperCase(u"éa"), u"ÉA");
#endif
}

TEST(SysUtils, StrToInt64AcceptsDecimalAndRefusesTheRest) {
    EXPECT_EQ(StrToInt64(_D("-2147483648")), -2147483648LL);
    EXPECT_EQ(StrToInt64(_D("+17")), 17);
    for (const Char* Bad : {_D(""), _D("-"), _D("12a"), _D("99999999999999999999")})
        EXPECT_THROW(StrToInt64(Bad), EConvertError) << StringToUTF8(Bad);
}

/*
 * Compares whole results of Format: integer precision, text mixed with %d, %s, %x and %%, and the
 * EConvertError raised when directives and arguments do not agree.
 */
#include "rtl/Exception.h"
#include "rtl/SysUtils.h"

#include <gtest/gtest.h>

TEST(Format, PrecisionPadsIntegersWithZeros) {
    // The precision is a minimum number of digits, not of characters: -5 gets four digits plus its
    // sign, and 10000 keeps all five.
    struct Case {
        int Value;
        const char* Expected;
    } Cases[] = {{1, "0001"},      {42, "0042"}, {9999, "9999"},
                 {10000, "10000"}, {0, "0000"},  {-5, "-0005"}};
    for (const Case& C : Cases)
        EXPECT_EQ(StringToUTF8(Format(_D("%.4d"), {C.Value})), C.Expected) << C.Value;
}

TEST(Format, MixesTextAndDirectives) {
    EXPECT_EQ(Format(_D("ScalvaneAdd%.4d"), {3}), _D("ScalvaneAdd0003"));
    EXPECT_EQ(Format(_D("%s at %d%%"), {String(_D("x")), 5}), _D("x at 5%"));
    EXPECT_EQ(Format(_D("%x"), {255}), _D("ff"));
}

TEST(Format, RefusesMissingOrMismatchedArguments) {
    EXPECT_THROW(Format(_D("%d %d"), {1}), EConvertError);
    EXPECT_THROW(Format(_D("%d"), {String(_D("x"))}), EConvertError);
    EXPECT_THROW(Format(_D("%"), {}), EConvertError);
    EXPECT_THROW(Format(_D("%q"), {1}), EConvertError);
}

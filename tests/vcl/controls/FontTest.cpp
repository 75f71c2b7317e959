/*
 * Checks a font that can be sized by pixel height or by points, converted at the screen's pixels
 * per inch, along with copying, change reports and text measures. A test that needs another
 * resolution sets it before making the font that is to use it.
 */
#include "support/DesktopFixture.h"
#include "vcl/graphics/TFont.h"

#include <gtest/gtest.h>

using FontTest = DesktopFixture;

TEST_F(FontTest, HeightReadsAsPointsAtTheScreensPixelsPerInch) {
    // Points are -Height * 72 / Dpi, rounded to the nearest: 11 * 72 / 96 = 8.25 gives 8, while 11
    // * 72 / 120 = 6.6 gives 7.
    struct {
        int Dpi, Height, Size;
    } Cases[] = {{96, -11, 8}, {120, -11, 7}, {96, -21, 16}, {96, -13, 10}, {144, -16, 8}};
    for (const auto& C : Cases) {
        SetScreenDpi(C.Dpi);
        TFont F;
        F.SetHeight(C.Height);
        EXPECT_EQ(F.Size(), C.Size) << C.Dpi << " dpi, height " << C.Height;
    }
}

TEST_F(FontTest, SizeSetsTheHeightAndNegativeSizesRoundTrip) {
    TFont F;
    F.SetSize(16);
    EXPECT_EQ(F.Height(), -21);
    // A negative size gives a positive height: 8 * 96 / 72 = 10.67 rounds to 11, which reads back
    // as -8.
    F.SetSize(-8);
    EXPECT_EQ(F.Height(), 11);
    EXPECT_EQ(F.Size(), -8);
    F.SetSize(0);
    EXPECT_EQ(F.Size(), 0);
}

TEST_F(FontTest, AssignCopiesEverythingAndKeepsPointsAcrossPixelsPerInch) {
    TFont A;
    A.SetName(_D("Arial"));
    A.SetSize(12);
    A.SetStyle({fsBold, fsItalic});
    A.SetColor(clRed);
    A.SetCharset(SHIFTJIS_CHARSET);
    SetScreenDpi(120);
    TFont B;
    B.Assign(&A);
    EXPECT_EQ(B.Name(), _D("Arial"));
    EXPECT_EQ(B.Size(), 12);
    // 12 points are 12 * 120 / 72 = 20 pixels here but 16 at 96, so copying A's pixel height
    // unchanged would shrink the text.
    EXPECT_EQ(B.Height(), -20);
    EXPECT_TRUE(B.Style().Contains(fsItalic));
    EXPECT_EQ(B.Color(), clRed);
    EXPECT_EQ(B.Charset(), SHIFTJIS_CHARSET);
}

TEST_F(FontTest, ChangesAreReportedOncePerChange) {
    TFont F;
    int Changes = 0;
    F.SetOnChange([&] { ++Changes; });
    F.SetSize(9);
    F.SetSize(9); // no change, no report
    F.SetName(_D("Tahoma"));
    F.SetStyle({fsBold});
    EXPECT_EQ(Changes, 3);
    TFont Copy;
    Copy.Assign(&F);
    F.Assign(&Copy); // an equal font is no change
    EXPECT_EQ(Changes, 3);
}

TEST_F(FontTest, TextMetricsAreDeterministic) {
    TFont F; // "MS Sans Serif", Height -11
    EXPECT_EQ(F.Name(), _D("MS Sans Serif"));
    EXPECT_EQ(F.TextHeight(), 13);
    EXPECT_EQ(F.TextWidth(_D("Label1")), 6 * 5);
    F.SetSize(16);
    EXPECT_GT(F.TextHeight(), 13);
}

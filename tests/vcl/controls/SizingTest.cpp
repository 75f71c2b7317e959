// Sizes that controls choose for themselves: the combo box and edit heights that
// follow the font, the label that fits its caption, the scroll bar's default size.
#include "vcl/controls/TWinControl.h"
#include "vcl/stdctrls/TComboBox.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TLabel.h"
#include "vcl/stdctrls/TScrollBar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks sizes that controls work out from text metrics fixed for the tests, so exact pixels can
// be expected. Edits and combo boxes come out as the text height plus 8, while labels take the
// text height per line and an average character width per character. The cases pair a font height
// with the text height it gives, and the parameterized tests run once for each pair. The remaining
// tests cover what switches this sizing off, or changes its input.
struct TFontHeightCase {
    // As in Windows fonts, a negative value is the height of the characters alone and a positive
    // one that of the whole cell. So -11 gives a taller text of 13, while 20 gives exactly 20.
    int FontHeight;
    int TextHeight; // as the deterministic metrics give it
};

class FontHeightTest : public testing::TestWithParam<TFontHeightCase> {};

TEST_P(FontHeightTest, ComboBoxHeightFollowsItsFontWhateverItIsGiven) {
    TComboBox Combo(nullptr);
    Combo.Font()->SetHeight(GetParam().FontHeight);
    const int Expected = GetParam().TextHeight + 8;
    EXPECT_EQ(Combo.Height(), Expected);
    // 21 is the right height for the -11 font only. Whatever height is asked for, the other three
    // bounds must still be taken.
    for (int Asked : {1, 21, 42, 500}) {
        Combo.SetBounds(3, 4, 129, Asked);
        EXPECT_EQ(Combo.Height(), Expected) << "asked " << Asked;
        EXPECT_EQ(Combo.Left(), 3);
        EXPECT_EQ(Combo.Top(), 4);
        EXPECT_EQ(Combo.Width(), 129);
    }
    Combo.SetHeight(Expected * 2);
    EXPECT_EQ(Combo.Height(), Expected);
}

TEST_P(FontHeightTest, EditHeightFollowsItsFontButNotItsBounds) {
    TEdit Edit(nullptr);
    Edit.Font()->SetHeight(GetParam().FontHeight);
    EXPECT_EQ(Edit.Height(), GetParam().TextHeight + 8);
    // Bounds set after the font are taken as they are.
    Edit.SetBounds(0, 0, 209, 50);
    EXPECT_EQ(Edit.Height(), 50);
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontHeightTest,
                         testing::Values(TFontHeightCase{-11, 13}, TFontHeightCase{-13, 16},
                                         TFontHeightCase{-21, 25}, TFontHeightCase{20, 20}),
                         [](const testing::TestParamInfo<TFontHeightCase>& I) {
                             // GoogleTest allows no minus sign in a test name, so -11 becomes
                             // Height_minus11 and 20 becomes Height20.
                             const int H = I.param.FontHeight;
                             return (H < 0 ? "Height_minus" : "Height") +
                                    std::to_string(std::abs(H));
                         });

TEST(ComboBoxTest, DefaultFontGivesTheHostsHeightOf21) {
    TComboBox Combo(nullptr);
    EXPECT_EQ(Combo.Font()->Name(), _D("MS Sans Serif"));
    EXPECT_EQ(Combo.Font()->Height(), -11);
    Combo.SetBounds(140, 88, 129, 42);
    EXPECT_EQ(Combo.Height(), 21);
}

TEST(ComboBoxTest, SimpleStyleTakesAnyHeightAndLeavingItRestoresTheFontHeight) {
    TComboBox Combo(nullptr);
    Combo.SetStyle(csSimple);
    Combo.SetHeight(120);
    EXPECT_EQ(Combo.Height(), 120);
    // Leaving the simple style must discard the 120 at once, without waiting for a font change.
    Combo.SetStyle(csDropDownList);
    EXPECT_EQ(Combo.Height(), 21);
}

TEST(ComboBoxTest, HeightFollowsTheParentFont) {
    TWinControl Form(nullptr);
    TComboBox* Combo = new TComboBox(nullptr);
    Combo->SetParent(&Form);
    Form.Font()->SetHeight(-21);
    EXPECT_TRUE(Combo->ParentFont());
    // The combo box has no font of its own, so the form's -21 reaches it and gives 25 + 8 = 33.
    EXPECT_EQ(Combo->Height(), 25 + 8);
}

TEST(EditTest, AutoSizeOffKeepsTheHeightThroughFontChangesAndOnAgainFitsIt) {
    TEdit Edit(nullptr);
    EXPECT_TRUE(Edit.AutoSize());
    EXPECT_EQ(Edit.Height(), 21);
    Edit.SetAutoSize(false);
    // Set while AutoSize is off, so 40 has to survive the font change that follows. Turning
    // AutoSize on again measures at once: 16 + 8 = 24.
    Edit.SetHeight(40);
    Edit.Font()->SetHeight(-13);
    EXPECT_EQ(Edit.Height(), 40);
    Edit.SetAutoSize(true);
    EXPECT_EQ(Edit.Height(), 16 + 8);
}

// Average character width of the default font: (13 * 2 + 2) / 5.
constexpr int CharWidth = 5;

TEST(LabelTest, AutoSizeFitsTheCaptionAndFollowsTheFont) {
    TLabel Label(nullptr);
    Label.SetBounds(16, 16, 200, 50);
    Label.SetCaption(_D("Label1"));
    // The 200 by 50 given before is replaced: six characters of 5 make 30.
    EXPECT_EQ(Label.Width(), 6 * CharWidth);
    EXPECT_EQ(Label.Height(), 13);
    Label.Font()->SetHeight(-21);
    EXPECT_EQ(Label.Height(), 25);
    // Integer division gives (50 + 2) / 5 = 10 for a character, so 60 in all.
    EXPECT_EQ(Label.Width(), 6 * ((25 * 2 + 2) / 5));
    EXPECT_EQ(Label.Left(), 16);
    EXPECT_EQ(Label.Top(), 16);
}

TEST(LabelTest, AutoSizeMeasuresWhatIsShown) {
    struct {
        const Char* Caption;
        int Width, Height;
    } Cases[] = {
        {_D(""), CharWidth, 13},                 // an empty caption keeps one blank
        {_D("&File"), 4 * CharWidth, 13},        // the accelerator mark takes no room
        {_D("A && B"), 5 * CharWidth, 13},       // a doubled mark shows one '&'
        {_D("one\r\nthree"), 5 * CharWidth, 26}, // lines stack, the widest counts
        {_D("a\nbb\ncccc"), 4 * CharWidth, 39},
    };
    for (const auto& C : Cases) {
        TLabel Label(nullptr);
        // Setting another caption first makes the empty case a real change, not a repeat of what a
        // new label may already hold.
        Label.SetCaption(_D("x"));
        Label.SetCaption(C.Caption);
        EXPECT_EQ(Label.Width(), C.Width) << StringToUTF8(C.Caption);
        EXPECT_EQ(Label.Height(), C.Height) << StringToUTF8(C.Caption);
    }
}

TEST(LabelTest, AutoSizeOffKeepsTheBounds) {
    TLabel Label(nullptr);
    Label.SetAutoSize(false);
    Label.SetBounds(16, 16, 33, 17);
    Label.SetCaption(_D("A much longer caption"));
    Label.Font()->SetHeight(-30);
    EXPECT_EQ(Label.Width(), 33);
    EXPECT_EQ(Label.Height(), 17);
    Label.SetAutoSize(true);
    // The caption has 21 characters. Text 36 high gives (72 + 2) / 5 = 14 for each, so the width
    // becomes 294.
    EXPECT_EQ(Label.Width(), 21 * ((36 * 2 + 2) / 5));
}

TEST(LabelTest, RightJustifiedLabelKeepsItsRightEdge) {
    TLabel Label(nullptr);
    Label.SetAlignment(taRightJustify);
    Label.SetCaption(_D("abcd"));
    // Fixes the right edge at 100 + 20 = 120. Eight characters need 40, so the label must grow to
    // the left and start at 80.
    Label.SetBounds(100, 0, 4 * CharWidth, 13);
    Label.SetCaption(_D("abcdefgh"));
    EXPECT_EQ(Label.Left() + Label.Width(), 100 + 4 * CharWidth);
    EXPECT_EQ(Label.Width(), 8 * CharWidth);
}

TEST(ScrollBarTest, NewBarsHaveTheHostsSizeAndTurningSwapsIt) {
    TScrollBar Bar(nullptr);
    EXPECT_EQ(Bar.Kind(), sbHorizontal);
    EXPECT_EQ(Bar.Width(), 121);
    EXPECT_EQ(Bar.Height(), 17);
    // Only the two sizes change places: 121 by 17 becomes 17 by 121. The range values checked
    // below are the defaults.
    Bar.SetKind(sbVertical);
    EXPECT_EQ(Bar.Width(), 17);
    EXPECT_EQ(Bar.Height(), 121);
    EXPECT_EQ(Bar.Min(), 0);
    EXPECT_EQ(Bar.Max(), 100);
    EXPECT_EQ(Bar.Position(), 0);
    EXPECT_EQ(Bar.PageSize(), 0);
    EXPECT_EQ(Bar.SmallChange(), 1);
    EXPECT_EQ(Bar.LargeChange(), 1);
}

} // namespace

// The themed look against the classic one on the same controls: flat one-pixel
// frames, a single-line group frame, 13-pixel glyphs, the default button's blue.
#include "PaintFixture.h"
#include "display/TCairoCanvas.h"
#include "vcl/stdctrls/TButton.h"
#include "vcl/stdctrls/TCheckBox.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TGroupBox.h"
#include "vcl/stdctrls/TRadioButton.h"

#include <gtest/gtest.h>

namespace {

class ThemedLook : public PaintFixture {
protected:
    TImageSurface RenderIn(TLook Look) const {
        return TPainter(96, Look).Render(Form.get(), Form->ClientWidth(), Form->ClientHeight());
    }
};

TEST_F(ThemedLook, TextControlsHaveOneFlatPixelOfFrameWhereClassicSinksTwo) {
    Add<TEdit>(10, 10, 100, 21)->SetText(_D(""));
    const TImageSurface Classic = RenderIn(lkClassic), Themed = RenderIn(lkThemed);
    EXPECT_EQ(Themed.PixelRGB(10, 20), Rgb(ThemedFrame));
    EXPECT_EQ(Themed.PixelRGB(109, 20), Rgb(ThemedFrame)) << "the same grey all round";
    EXPECT_EQ(Themed.PixelRGB(11, 20), Rgb(clWindow));
    EXPECT_EQ(Classic.PixelRGB(10, 20), Rgb(clBtnShadow));
    EXPECT_EQ(Classic.PixelRGB(11, 20), Rgb(ClassicDarkShadow));
    EXPECT_EQ(Classic.PixelRGB(109, 20), Rgb(clBtnHighlight));
}

TEST_F(ThemedLook, AGroupBoxHasASingleLineAndTheDefaultButtonABlueFrame) {
    Add<TGroupBox>(10, 10, 60, 50)->SetCaption(_D(""));
    TButton* B = Add<TButton>(80, 10, 75, 25);
    B->SetCaption(_D(""));
    B->SetDefault(true);
    const TImageSurface I = RenderIn(lkThemed);
    const int Line = 10 + Form->Font()->TextHeight() / 2;
    EXPECT_EQ(I.PixelRGB(30, Line), Rgb(ThemedGroupLine));
    EXPECT_EQ(I.PixelRGB(30, Line + 1), Rgb(Form->Color())) << "one line, not etched";
    EXPECT_EQ(I.PixelRGB(80, 20), Rgb(ThemedDefaultFrame));
    EXPECT_EQ(I.PixelRGB(81, 20), Rgb(ThemedDefaultFrame));
    EXPECT_EQ(I.PixelRGB(82, 20), Rgb(ThemedButtonFace));
    B->SetDefault(false);
    EXPECT_EQ(RenderIn(lkThemed).PixelRGB(80, 20), Rgb(ThemedButtonFrame));
}

TEST_F(ThemedLook, CheckAndRadioGlyphsAreThirteenPixels) {
    TCheckBox* Check = Add<TCheckBox>(10, 10, 80, 17);
    Check->SetCaption(_D(""));
    Check->SetChecked(true);
    TRadioButton* Radio = Add<TRadioButton>(10, 40, 80, 17);
    Radio->SetCaption(_D(""));
    const TImageSurface I = RenderIn(lkThemed);
    auto Glyph = [&](const RECT& Area) {
        return Extent(I, Area, [&](uint32_t C) { return C != Rgb(Form->Color()); });
    };
    const auto Box = Glyph({10, 10, 90, 27}), Ring = Glyph({10, 40, 90, 57});
    ASSERT_TRUE(Box && Ring);
    EXPECT_EQ(Box->right - Box->left, 13);
    EXPECT_EQ(Box->bottom - Box->top, 13);
    EXPECT_EQ(Ring->right - Ring->left, 13);
    EXPECT_EQ(I.PixelRGB(10, 20), Rgb(ThemedGlyph)) << "the box's dark frame";
}

} // namespace

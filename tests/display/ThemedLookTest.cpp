// The themed look against the classic one on the same controls: flat one-pixel
// frames, a single-line group frame, 13-pixel glyphs, the default button's blue,
// white page interiors.
#include "PaintFixture.h"
#include "display/TCairoCanvas.h"
#include "vcl/classes/ReadComponentRes.h"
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

// A themed page is white inside its line, and so is what shows the page's colour (a
// label, a check box); what has a colour of its own keeps it. The classic page is
// the face colour throughout. Whether the host's themed labels and check boxes take
// the page's white this way for every release is not documented: Windows 10's do.
TEST_F(ThemedLook, PagesAreWhiteInsideWhereClassicOnesAreTheFace) {
    Form = std::make_unique<TForm>(nullptr);
    ReadComponentFromFormFile(R"(object F: TForm
  Left = 0
  Top = 0
  ClientWidth = 240
  ClientHeight = 140
  object Pages: TPageControl
    Left = 10
    Top = 10
    Width = 220
    Height = 120
    ActivePage = Sheet
    TabOrder = 0
    object Sheet: TTabSheet
      Caption = 'Sheet'
      object Plain: TLabel
        Left = 8
        Top = 8
        Width = 40
        Height = 13
        AutoSize = False
      end
      object Yellow: TLabel
        Left = 8
        Top = 30
        Width = 40
        Height = 13
        AutoSize = False
        Color = clYellow
        ParentColor = False
      end
      object Check: TCheckBox
        Left = 8
        Top = 50
        Width = 80
        Height = 17
        TabOrder = 0
      end
    end
  end
end
)",
                              _D("Pages.dfm"), Form.get());
    // Near the bottom right of a control, in the form's client area.
    auto At = [&](const char* Name) {
        const auto* C = DynamicCast<TControl>(Form->FindComponent(UTF8ToString(Name)));
        int X = C->Width() - 3, Y = C->Height() - 3;
        for (const TControl* P = C; P && P != Form.get(); P = P->Parent()) {
            X += P->Left();
            Y += P->Top();
        }
        return std::pair{X, Y};
    };
    const TImageSurface Themed = RenderIn(lkThemed), Classic = RenderIn(lkClassic);
    const struct {
        const char* Name;
        TColor Themed, Classic;
    } Cases[] = {
        {"Sheet", clWindow, clBtnFace},
        {"Plain", clWindow, clBtnFace},
        {"Yellow", clYellow, clYellow},
        {"Check", clWindow, clBtnFace},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const auto [X, Y] = At(C.Name);
        EXPECT_EQ(Themed.PixelRGB(X, Y), Rgb(C.Themed));
        EXPECT_EQ(Classic.PixelRGB(X, Y), Rgb(C.Classic));
    }
    // The pane round the page, between the page and the line, is white too.
    auto* Sheet = DynamicCast<TControl>(Form->FindComponent(_D("Sheet")));
    const int PaneX = 10 + Sheet->Left() - 1, PaneY = 10 + Sheet->Top() + 20;
    EXPECT_EQ(Themed.PixelRGB(PaneX, PaneY), Rgb(clWindow));
    EXPECT_EQ(Themed.PixelRGB(PaneX - 1, PaneY), Rgb(ThemedTabLine));
}

} // namespace

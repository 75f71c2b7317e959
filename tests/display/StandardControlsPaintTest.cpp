// How the standard controls of real forms are drawn: every one of them from its
// form file, the active page alone, a bar's share of its range, list marks.
#include "PaintFixture.h"
#include "support/StandardControlForms.h"
#include "vcl/checklst/TCheckListBox.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/comctrls/TPageControl.h"
#include "vcl/comctrls/TProgressBar.h"
#include "vcl/extctrls/TPanel.h"
#include "vcl/grids/TStringGrid.h"
#include "vcl/stdctrls/TLabel.h"

#include <gtest/gtest.h>

namespace {

class StandardControlsPaint : public PaintFixture {
protected:
    void Read(const std::string& Text) {
        Form = std::make_unique<TForm>(nullptr);
        ReadComponentFromFormFile(Text, _D("Test.dfm"), Form.get());
    }
    static RECT BoundsOf(const TControl* C) {
        return {C->Left(), C->Top(), C->Left() + C->Width(), C->Top() + C->Height()};
    }
};

TEST_F(StandardControlsPaint, EachControlDrawsItselfWhereItLies) {
    for (const TControlEntry& E : StandardControlEntries()) {
        SCOPED_TRACE(E.ClassName);
        Read(FormWith(E.Entry));
        auto* C = DynamicCast<TControl>(Form->FindComponent(_D("C")));
        if (!C) continue; // menus, timers, actions and image lists have nothing to show
        const TImageSurface I = Render();
        EXPECT_GT(CountOther(I, BoundsOf(C), Rgb(clBtnFace)), 0);
        // Nothing of it spills beyond its bounds.
        const RECT Outside{0, 0, I.Width(), I.Height()};
        const int All = CountOther(I, Outside, Rgb(clBtnFace));
        EXPECT_EQ(All, CountOther(I, BoundsOf(C), Rgb(clBtnFace)));
    }
}

TEST_F(StandardControlsPaint, OnlyTheActivePageIsDrawn) {
    Read(FormWith(R"(  object Pages: TPageControl
    Left = 10
    Top = 10
    Width = 200
    Height = 100
    ActivePage = Second
    TabOrder = 0
    object First: TTabSheet
      Caption = 'First'
      object Red: TPanel
        Left = 0
        Top = 0
        Width = 50
        Height = 50
        BevelOuter = bvNone
        Color = clRed
        TabOrder = 0
      end
    end
    object Second: TTabSheet
      Caption = 'Second'
      object Blue: TPanel
        Left = 0
        Top = 0
        Width = 50
        Height = 50
        BevelOuter = bvNone
        Color = clBlue
        TabOrder = 0
      end
    end
  end
)"));
    TImageSurface I = Render();
    const RECT All{0, 0, I.Width(), I.Height()};
    auto Colour = [&](TColor C) { return Extent(I, All, [C](uint32_t P) { return P == Rgb(C); }); };
    ASSERT_TRUE(Colour(clBlue));
    EXPECT_FALSE(Colour(clRed));
    // The page lies inside the frame, below the row of tabs.
    EXPECT_EQ(Colour(clBlue)->left, 10 + 4);
    EXPECT_GT(Colour(clBlue)->top, 10 + Form->Font()->TextHeight());
    Form->SetDesigning(true);
    I = Render();
    EXPECT_FALSE(Colour(clRed)) << "not even the designer shows a page behind another";
}

TEST_F(StandardControlsPaint, AProgressBarFillsItsShareOfTheRange) {
    for (int Position : {0, 25, 50, 100}) {
        Form = std::make_unique<TForm>(nullptr);
        auto* Bar = new TProgressBar(Form.get());
        Bar->SetParent(Form.get());
        Bar->SetBounds(10, 10, 102, 20);
        Bar->SetSmooth(true);
        Bar->SetPosition(Position);
        const TImageSurface I = Render();
        const auto Filled =
            Extent(I, BoundsOf(Bar), [](uint32_t P) { return P == Rgb(clHighlight); });
        // Inside the one-pixel frame and a pixel's gap, 98 pixels make the whole range.
        const int Width = Filled ? Filled->right - Filled->left : 0;
        EXPECT_EQ(Width, Position * 98 / 100) << Position;
        if (Filled) {
            EXPECT_EQ(Filled->left, 12) << Position;
        }
    }
}

TEST_F(StandardControlsPaint, CheckListMarksAndGridCellsShowWhereTheyBelong) {
    auto* List = Add<TCheckListBox>(10, 10, 100, 60);
    List->Items()->Add(_D("on"));
    List->Items()->Add(_D("off"));
    List->SetChecked(0, true);
    auto* Grid = Add<TStringGrid>(10, 80, 140, 30);
    Grid->SetColCount(2);
    Grid->SetRowCount(1);
    Grid->SetFixedCols(0);
    Grid->SetFixedRows(0);
    Grid->SetDefaultColWidth(60);
    Grid->SetCells(1, 0, _D("cell"));
    const TImageSurface I = Render();
    const int Pitch = List->ItemHeight();
    auto Dark = [](uint32_t P) { return P == Rgb(clWindowText); };
    // The mark lies in the box at the start of the checked item's line only.
    EXPECT_TRUE(Extent(I, {12, 12, 27, 12 + Pitch}, Dark));
    EXPECT_FALSE(Extent(I, {12, 12 + Pitch, 27, 12 + 2 * Pitch}, Dark));
    // The text lies in the second column, past the first's 60 pixels and its line.
    auto Ink = [](uint32_t P) { return P != Rgb(clWindow) && P != Rgb(clBtnFace); };
    EXPECT_FALSE(Extent(I, {13, 83, 71, 105}, Ink));
    const auto Text = Extent(I, {73, 83, 133, 105}, Ink);
    ASSERT_TRUE(Text);
    EXPECT_GE(Text->left, 75);
}

} // namespace

namespace {

// A label, check box or group box takes its parent's colour unless given its own:
// a white label on a navy panel is drawn on navy, not on a grey box.
TEST_F(StandardControlsPaint, ControlsWithParentColorAreDrawnInTheirParentsColour) {
    Read(R"(object F: TForm
  Left = 0
  Top = 0
  ClientWidth = 200
  ClientHeight = 100
  object P: TPanel
    Left = 0
    Top = 0
    Width = 200
    Height = 100
    BevelOuter = bvNone
    Color = clNavy
    TabOrder = 0
    object White: TLabel
      Left = 8
      Top = 8
      Width = 60
      Height = 13
      AutoSize = False
      Caption = 'Welcome'
      Font.Color = clWhite
      ParentFont = False
    end
    object Red: TLabel
      Left = 8
      Top = 40
      Width = 60
      Height = 13
      AutoSize = False
      Color = clRed
    end
    object Box: TCheckBox
      Left = 100
      Top = 8
      Width = 90
      Height = 17
      Caption = 'Remember'
      TabOrder = 0
    end
  end
end
)");
    auto* White = DynamicCast<TLabel>(Form->FindComponent(_D("White")));
    auto* Red = DynamicCast<TLabel>(Form->FindComponent(_D("Red")));
    ASSERT_TRUE(White && Red);
    EXPECT_TRUE(White->ParentColor());
    EXPECT_FALSE(Red->ParentColor()) << "a colour of its own switches ParentColor off";
    const TImageSurface I = Render();
    EXPECT_EQ(I.PixelRGB(66, 19), Rgb(clNavy)) << "the label's box";
    EXPECT_EQ(I.PixelRGB(188, 22), Rgb(clNavy)) << "the check box's";
    EXPECT_EQ(I.PixelRGB(60, 50), Rgb(clRed));
    // The panel's own colour followed when it changes.
    DynamicCast<TPanel>(Form->FindComponent(_D("P")))->SetColor(clGreen);
    EXPECT_EQ(Render().PixelRGB(66, 19), Rgb(clGreen));
}

} // namespace

namespace {

// Wrapped captions break at word ends into lines that fit: an auto-sized label
// keeps its width and grows in height, a check box's lines stand one below the other.
TEST_F(StandardControlsPaint, WordWrapBreaksCaptionsIntoLinesThatFit) {
    Read(R"(object F: TForm
  Left = 0
  Top = 0
  ClientWidth = 200
  ClientHeight = 100
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  object L: TLabel
    Left = 8
    Top = 8
    Width = 60
    Height = 13
    Caption = 'Use the default settings'
    WordWrap = True
  end
  object Box: TCheckBox
    Left = 100
    Top = 8
    Width = 90
    Height = 40
    Caption = 'Remember my choice next time'
    TabOrder = 0
    WordWrap = True
  end
end
)");
    auto* L = DynamicCast<TLabel>(Form->FindComponent(_D("L")));
    ASSERT_TRUE(L && L->WordWrap());
    EXPECT_EQ(L->Width(), 60);
    const int Line = L->Font()->TextHeight();
    EXPECT_GE(L->Height(), 2 * Line) << "the caption is wider than 60 pixels";
    const TImageSurface I = Render();
    const auto LabelInk =
        Extent(I, {8, 8, 68, 8 + L->Height()}, [](uint32_t C) { return C != Rgb(clBtnFace); });
    ASSERT_TRUE(LabelInk);
    EXPECT_GT(LabelInk->bottom - LabelInk->top, Line) << "more than one line drawn";
    EXPECT_LE(LabelInk->right, 68);
    const auto BoxInk =
        Extent(I, {120, 8, 190, 48}, [](uint32_t C) { return C != Rgb(clBtnFace); });
    ASSERT_TRUE(BoxInk);
    EXPECT_GT(BoxInk->bottom - BoxInk->top, Line) << "the check box's caption on two lines";
}

} // namespace

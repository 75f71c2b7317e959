// How the standard controls are drawn: their 3-D edges, check and radio marks,
// pictures, scroll bars, lists and combo boxes.
#include "PaintFixture.h"
#include "display/TScrollBarLayout.h"
#include "vcl/extctrls/TImage.h"
#include "vcl/extctrls/TPanel.h"
#include "vcl/filectrl/TDirectoryListBox.h"
#include "vcl/stdctrls/TButton.h"
#include "vcl/stdctrls/TCheckBox.h"
#include "vcl/stdctrls/TComboBox.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TGroupBox.h"
#include "vcl/stdctrls/TListBox.h"
#include "vcl/stdctrls/TRadioButton.h"
#include "vcl/stdctrls/TScrollBar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using ControlsTest = PaintFixture;

// Four controls with different edges are drawn once and then read at the same places, so a row of
// the table says all that sets one edge apart from another. The edit and the button have an edge
// two pixels deep, so their second pixel has a shade of its own; the panels' bevel is one pixel,
// so their second pixel is already the face.
TEST_F(ControlsTest, EdgesAreLitAndShadedAsTheClassicThemeHasThem) {
    TEdit* Edit = Add<TEdit>(10, 10, 60, 21);
    TButton* Button = Add<TButton>(80, 10, 60, 25);
    TPanel* Raised = Add<TPanel>(10, 50, 60, 30);
    TPanel* Lowered = Add<TPanel>(80, 50, 60, 30);
    Lowered->SetBevelOuter(bvLowered);
    Edit->SetText(_D("Edit"));
    const TImageSurface I = Render();
    const uint32_t Light = Rgb(clBtnHighlight), Shadow = Rgb(clBtnShadow), Dark = 0x696969;
    struct {
        const char* What;
        TControl* C;
        uint32_t TopLeft, Inner, BottomRight;
    } Cases[] = {
        {"edit, sunken", Edit, Shadow, Dark, Light},
        {"button, raised", Button, Light, 0xE3E3E3, Dark},
        {"panel, raised bevel", Raised, Light, Rgb(clBtnFace), Shadow},
        {"panel, lowered bevel", Lowered, Shadow, Rgb(clBtnFace), Light},
    };
    for (const auto& C : Cases) {
        // R and B are the last pixels inside the control, not the first beyond it: the edit at 10
        // and 60 wide gives R = 10 + 60 - 1 = 69. The samples lie 5 along from the corners, where
        // two sides meet and either colour could win.
        const int L = C.C->Left(), T = C.C->Top(), R = L + C.C->Width() - 1,
                  B = T + C.C->Height() - 1;
        EXPECT_EQ(I.PixelRGB(L, T + 5), C.TopLeft) << C.What;
        EXPECT_EQ(I.PixelRGB(L + 5, T), C.TopLeft) << C.What;
        EXPECT_EQ(I.PixelRGB(L + 1, T + 5), C.Inner) << C.What;
        EXPECT_EQ(I.PixelRGB(R, T + 5), C.BottomRight) << C.What;
        EXPECT_EQ(I.PixelRGB(L + 5, B), C.BottomRight) << C.What;
    }
    EXPECT_EQ(I.PixelRGB(65, 25), Rgb(clWindow)) << "the edit's inside";
    // The area is the edit less its two-pixel edge, 10 + 2 to 10 + 60 - 2 across and 12 to 29
    // down. With the edge left in, its shadow would count as text and the bounds below would hold
    // for an empty edit.
    const auto Text = Extent(I, {12, 12, 68, 29}, [](uint32_t P) { return P != Rgb(clWindow); });
    ASSERT_TRUE(Text) << "the edit's text";
    EXPECT_LE(Text->left, 15);
    EXPECT_LE(Text->top, 16);
    EXPECT_EQ(I.PixelRGB(110, 30), Rgb(clBtnFace)) << "the button's face";
}

TEST_F(ControlsTest, AGroupBoxIsFramedWithItsCaptionInTheTopLine) {
    Form->SetColor(clBtnFace);
    TGroupBox* Box = Add<TGroupBox>(10, 10, 100, 60);
    Box->SetCaption(_D("Group"));
    const TImageSurface I = Render();
    // An etched line, shadow then highlight, down the left, and along the top
    // through the middle of the caption's line of 13.
    EXPECT_EQ(I.PixelRGB(10, 40), Rgb(clBtnShadow));
    // The top line runs at 10 + 13 / 2 = 16, with its highlight one below at 17. X = 90 is well to
    // the right of the short caption, where the line has resumed.
    EXPECT_EQ(I.PixelRGB(11, 40), Rgb(clBtnHighlight));
    EXPECT_EQ(I.PixelRGB(90, 16), Rgb(clBtnShadow));
    EXPECT_EQ(I.PixelRGB(90, 17), Rgb(clBtnHighlight));
    // The caption interrupts the line, beginning 8 in.
    const auto Text = Extent(I, {12, 10, 100, 24}, [](uint32_t P) {
        // The frame's two colours are left out besides the face, or the etched line itself would
        // be taken for the caption and stretch the extent across the box.
        return P != Rgb(clBtnFace) && P != Rgb(clBtnShadow) && P != Rgb(clBtnHighlight);
    });
    ASSERT_TRUE(Text);
    EXPECT_GE(Text->left, 18);
    EXPECT_LE(Text->left, 20);
    // The extent's right is exclusive, hence the < in the loop. One highlit pixel in row 17 under
    // the caption would mean that the line had been drawn through it.
    for (int X = Text->left; X < Text->right; ++X)
        EXPECT_NE(I.PixelRGB(X, 17), Rgb(clBtnHighlight)) << X;
}

TEST_F(ControlsTest, CaptionsAreCentredOnButtonsAndPanels) {
    TButton* Button = Add<TButton>(10, 10, 80, 30);
    Button->SetCaption(_D("&Exit"));
    TPanel* Panel = Add<TPanel>(10, 60, 120, 40);
    Panel->SetCaption(_D("Panel"));
    const TImageSurface I = Render();
    // The casts give both list elements one type; without them a list of TButton* and TPanel* has
    // no common type for the loop to deduce.
    for (TControl* C : {static_cast<TControl*>(Button), static_cast<TControl*>(Panel)}) {
        // Three pixels are cut from each side so that the lit and shaded edges, which also differ
        // from the face, are not measured as ink.
        const RECT Inside{C->Left() + 3, C->Top() + 3, C->Left() + C->Width() - 3,
                          C->Top() + C->Height() - 3};
        const auto Ink = Extent(I, Inside, [](uint32_t P) { return P != Rgb(clBtnFace); });
        ASSERT_TRUE(Ink);
        EXPECT_NEAR((Ink->left + Ink->right) / 2, C->Left() + C->Width() / 2, 2)
            << StringToUTF8(C->Caption());
        // What is measured is the ink and not the line of text. Neither caption has a letter below
        // the baseline, so its ink can sit a little off the line's middle, and the height is
        // allowed 3 where the width is allowed 2.
        EXPECT_NEAR((Ink->top + Ink->bottom) / 2, C->Top() + C->Height() / 2, 3)
            << StringToUTF8(C->Caption());
    }
}

// The inside of a check box's box or a radio button's circle, and how much of it is marked.
struct TMarkCase {
    // Used both in failure messages and to build the test's name, so it must hold just letters,
    // digits and spaces, and differ from case to case.
    const char* What;
    bool Radio;
    bool Checked;
};

// Joins the painting fixture to a parameter, so that TEST_P can use Add and Render beside
// GetParam.
class ControlMark : public PaintFixture, public ::testing::WithParamInterface<TMarkCase> {};

TEST_P(ControlMark, ShowsTheMarkOnlyWhenChecked) {
    const TMarkCase P = GetParam();
    // The two controls are set up through their own types, then handled through this shared base,
    // so the caption and the checks further down are written once.
    TWinControl* C;
    if (P.Radio) {
        auto* R = Add<TRadioButton>(10, 10, 100, 17);
        R->SetChecked(P.Checked);
        C = R;
    } else {
        auto* B = Add<TCheckBox>(10, 10, 100, 17);
        B->SetChecked(P.Checked);
        C = B;
    }
    C->SetCaption(_D("Caption"));
    const TImageSurface I = Render();
    // A box of 13 or a circle of 12 at the left, centred in the height: the box's
    // inside lies within its two-pixel edge, the circle's dot around its centre.
    const RECT Inside = P.Radio ? RECT{14, 16, 18, 20} : RECT{12, 14, 21, 23};
    // Counts pixels that are not the window colour. For the radio button the area is 4 by 4 round
    // the centre at (16, 18), 16 pixels, so the 12 asked for still lets a round dot miss the four
    // corners. For the box it is 9 by 9, of which a tick covers a part.
    const int Dark = CountOther(I, Inside, Rgb(clWindow));
    if (P.Checked)
        EXPECT_GE(Dark, 12) << P.What;
    else
        EXPECT_EQ(Dark, 0) << P.What;
    // The colour is checked as well as the count: the dot is black at its very centre, while the
    // box's inner corner keeps the window colour even when checked, as the tick does not reach it.
    if (P.Radio)
        EXPECT_EQ(I.PixelRGB(16, 18), P.Checked ? Rgb(clBlack) : Rgb(clWindow)) << P.What;
    else
        EXPECT_EQ(I.PixelRGB(12, 14), Rgb(clWindow)) << P.What;
    // The caption begins beside the mark.
    const auto Text = Extent(I, {24, 10, 110, 27}, [](uint32_t X) { return X != Rgb(clBtnFace); });
    // The search starts at 24, just past a 13-pixel box that ends at 23, so the mark cannot be
    // mistaken for the caption.
    ASSERT_TRUE(Text) << P.What;
    EXPECT_LE(Text->left, 29) << P.What;
}

INSTANTIATE_TEST_SUITE_P(States, ControlMark,
                         ::testing::Values(TMarkCase{"checked box", false, true},
                                           TMarkCase{"unchecked box", false, false},
                                           TMarkCase{"checked radio button", true, true},
                                           TMarkCase{"unchecked radio button", true, false}),
                         [](const ::testing::TestParamInfo<TMarkCase>& I) {
                             // "checked radio button" -> "CheckedRadioButton"
                             std::string Name;
                             // Starts true so that the first letter is raised too. Spaces are
                             // dropped because googletest accepts no spaces in a test's name.
                             bool Up = true;
                             for (const char* C = I.param.What; *C; ++C) {
                                 if (*C == ' ') {
                                     Up = true;
                                     continue;
                                 }
                                 Name += Up ? static_cast<char>(std::toupper(*C)) : *C;
                                 Up = false;
                             }
                             return Name;
                         });

TEST_F(ControlsTest, AGreyedCheckBoxShowsAGreyMarkOnTheFace) {
    TCheckBox* B = Add<TCheckBox>(10, 10, 100, 17);
    B->SetAllowGrayed(true);
    B->SetState(cbGrayed);
    const TImageSurface I = Render();
    // The ground inside the box is the button face here, where a checked or unchecked box has the
    // window colour; the count that follows is therefore taken against the face.
    EXPECT_EQ(I.PixelRGB(12, 14), Rgb(clBtnFace));
    EXPECT_GT(CountOther(I, {12, 14, 21, 23}, Rgb(clBtnFace)), 12);
    // Not one black pixel may be found: this tells the grey mark from the ordinary tick, which
    // would pass the count above just as well.
    EXPECT_EQ(Extent(I, {12, 14, 21, 23}, [](uint32_t P) { return P == Rgb(clBlack); }),
              std::nullopt);
}

// Pictures: a 4 x 3 bitmap whose corners have colours of their own.
class ImagePlacement : public PaintFixture {
protected:
    // Written in the order PixelRGB returns, red in the lowest byte: 0x0000FF is red and 0xFF0000
    // is blue. They can thus be compared with a pixel directly, without Rgb.
    static constexpr uint32_t TopLeft = 0x0000FF, TopRight = 0x00FF00, BottomLeft = 0xFF0000,
                              BottomRight = 0x00FFFF, Middle = 0x808080;
    // Adds an image holding the test bitmap and returns it, so that a test can set stretching,
    // centring or transparency before it renders. Y = 0 is the top row as drawn; whatever is not a
    // corner is Middle, including the whole of row 1.
    TImage* Picture(int Left, int Top, int Width, int Height) {
        TImage* Image = Add<TImage>(Left, Top, Width, Height);
        TBitmap B;
        B.LoadFromBytes(Bmp24(4, 3, [](int X, int Y) {
            if (Y == 0) return X == 0 ? TopLeft : X == 3 ? TopRight : Middle;
            if (Y == 2) return X == 0 ? BottomLeft : X == 3 ? BottomRight : Middle;
            return Middle;
        }));
        Image->Picture()->Assign(&B);
        return Image;
    }
};

TEST_F(ImagePlacement, StretchedCornersAreTheBitmapsCorners) {
    // 137 and 97 are not multiples of 4 and 3, so the bitmap's pixels cannot all scale to the same
    // whole size. The outermost pixels must still be the pure corner colours: the last column is
    // 10 + 137 - 1 = 146 and the last row 20 + 97 - 1 = 116.
    Picture(10, 20, 137, 97)->SetStretch(true);
    const TImageSurface I = Render();
    EXPECT_EQ(I.PixelRGB(10, 20), TopLeft);
    EXPECT_EQ(I.PixelRGB(146, 20), TopRight);
    EXPECT_EQ(I.PixelRGB(10, 116), BottomLeft);
    EXPECT_EQ(I.PixelRGB(146, 116), BottomRight);
    EXPECT_EQ(I.PixelRGB(78, 68), Middle);
    // The first column past the control, where the form's own colour must be untouched.
    EXPECT_EQ(I.PixelRGB(147, 68), Rgb(clWhite));
}

TEST_F(ImagePlacement, UnstretchedSitsAtTheTopLeftOrInTheCentre) {
    TImage* Image = Picture(10, 20, 40, 30);
    TImageSurface I = Render();
    EXPECT_EQ(I.PixelRGB(10, 20), TopLeft);
    // The fourth column and third row of the bitmap, 10 + 3 and 20 + 2. The two checks after it
    // look one pixel further right and down, so a picture enlarged by even one pixel fails.
    EXPECT_EQ(I.PixelRGB(13, 22), BottomRight);
    EXPECT_EQ(I.PixelRGB(14, 20), Rgb(clWhite));
    EXPECT_EQ(I.PixelRGB(10, 23), Rgb(clWhite));
    Image->SetCenter(true);
    I = Render();
    // (40 - 4) / 2 and (30 - 3) / 2 in from the control's corner.
    EXPECT_EQ(I.PixelRGB(28, 33), TopLeft);
    EXPECT_EQ(I.PixelRGB(31, 35), BottomRight);
    // The old corner is the form's colour again, so the picture has moved and has not been drawn
    // in both places.
    EXPECT_EQ(I.PixelRGB(10, 20), Rgb(clWhite));
}

TEST_F(ImagePlacement, ProportionalStretchKeepsTheShape) {
    TImage* Image = Picture(10, 20, 80, 80);
    Image->SetStretch(true);
    Image->SetProportional(true);
    const TImageSurface I = Render();
    // 4 x 3 in 80 x 80: 80 x 60 at the top.
    EXPECT_EQ(I.PixelRGB(89, 79), BottomRight);
    // The scale is the smaller of 80 / 4 = 20 and 80 / 3 = 26.7, which gives 60 rows, 20 to 79.
    // Row 80 is still inside the control but must stay blank.
    EXPECT_EQ(I.PixelRGB(50, 80), Rgb(clWhite));
}

TEST_F(ImagePlacement, ATransparentPictureLeavesOutItsBottomLeftColour) {
    TImage* Image = Picture(10, 20, 4, 3);
    Image->SetTransparent(true);
    // A form colour unlike the bitmap's blue bottom left corner, so that leaving out that pixel
    // shows: at (10, 22), 20 + 2 down, the form comes through.
    Form->SetColor(clYellow);
    const TImageSurface I = Render();
    EXPECT_EQ(I.PixelRGB(10, 22), Rgb(clYellow));
    EXPECT_EQ(I.PixelRGB(13, 22), BottomRight);
}

// Scroll bars: the thumb moves along the track with the position.
struct TThumbCase {
    bool Vertical;
    // From 0 to 100, the range given to the layout in the test.
    int Position;
    int ThumbStart; // along the bar, from its start
};

// A parameter picks the direction and the position, and the one test body serves both directions
// by swapping its coordinates.
class ScrollThumb : public PaintFixture, public ::testing::WithParamInterface<TThumbCase> {};

TEST_P(ScrollThumb, LiesAtThePositionsShareOfTheTrack) {
    const TThumbCase P = GetParam();
    // 134 long, 17 thick: arrows of 17, a track of 100 and a thumb of 17.
    const RECT Bounds = P.Vertical ? RECT{0, 0, 17, 134} : RECT{0, 0, 134, 17};
    // The arguments after the direction are the lowest and highest position, the position, the
    // page and the shortest thumb allowed. A thumb of 17 leaves 100 - 17 = 83 of the track to move
    // in: position 50 gives 41.5, rounded to 42, and with the arrow before it 17 + 42 = 59.
    const TScrollBarLayout L(Bounds, P.Vertical, 0, 100, P.Position, 0, 8);
    ASSERT_TRUE(L.HasThumb());
    const RECT Expected = P.Vertical ? RECT{0, P.ThumbStart, 17, P.ThumbStart + 17}
                                     : RECT{P.ThumbStart, 0, P.ThumbStart + 17, 17};
    EXPECT_EQ(L.Thumb(), Expected);

    // The vertical bar reaches from 10 to 144, so the form needs this height for the far end of
    // the bar to be drawn and read.
    Form->SetClientHeight(150);
    TScrollBar* Bar = Add<TScrollBar>(10, 10, 10, 10);
    if (P.Vertical) Bar->SetKind(sbVertical);
    // Set after the kind, so that the bar ends with these bounds whatever a change of direction
    // does to its size.
    Bar->SetBounds(10, 10, Bounds.right, Bounds.bottom);
    Bar->SetPosition(P.Position);
    const TImageSurface I = Render();
    // The thumb: lit at its start, its face, shaded at its end; past it the track.
    const int X = 10 + Expected.left, Y = 10 + Expected.top;
    // Reads a pixel D along the bar from the thumb's start, in the middle of its thickness of 17,
    // clear of the edges that run lengthwise.
    auto Along = [&](int D) {
        return P.Vertical ? I.PixelRGB(X + 8, Y + D) : I.PixelRGB(X + D, Y + 8);
    };
    EXPECT_EQ(Along(0), Rgb(clBtnHighlight));
    EXPECT_EQ(Along(8), Rgb(clBtnFace));
    EXPECT_EQ(Along(16), 0x696969u);
    // At position 100 the thumb ends at 117, where the second arrow begins, so there is no track
    // after it to look at. Elsewhere the track may show either of two colours at a given pixel,
    // and both are accepted.
    if (P.Position < 100) {
        const uint32_t Track = Along(18);
        EXPECT_TRUE(Track == Rgb(clBtnHighlight) || Track == Rgb(clBtnFace)) << std::hex << Track;
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, ScrollThumb,
                         ::testing::Values(TThumbCase{false, 0, 17}, TThumbCase{false, 50, 59},
                                           TThumbCase{false, 100, 100}, TThumbCase{true, 0, 17},
                                           TThumbCase{true, 25, 38}, TThumbCase{true, 100, 100}),
                         [](const ::testing::TestParamInfo<TThumbCase>& I) {
                             return std::string(I.param.Vertical ? "Vertical" : "Horizontal") +
                                    "At" + std::to_string(I.param.Position);
                         });

TEST(ScrollBarLayoutTest, APageSizesTheThumbAndEndsTheRangeEarlier) {
    const RECT Bounds{0, 0, 17, 234}; // a track of 200
    // Positions 0 to 99 are 100 in number, so a page of 10 takes a tenth of 200, a thumb of 20
    // from 17 to 37.
    const TScrollBarLayout Start(Bounds, true, 0, 99, 0, 10, 8);
    ASSERT_TRUE(Start.HasThumb());
    EXPECT_EQ(Start.Thumb(), (RECT{0, 17, 17, 37})) << "a tenth of the track";
    // With a page of 10 the last position is 99 - 10 + 1 = 90, which shows 90 to 99. The thumb
    // then ends with the track at 17 + 200 = 217.
    const TScrollBarLayout End(Bounds, true, 0, 99, 90, 10, 8);
    EXPECT_EQ(End.Thumb(), (RECT{0, 197, 17, 217}))
        << "the last position a page allows ends the track";
    // A position beyond the last is held at it, so 500 lies where 90 does.
    EXPECT_EQ(TScrollBarLayout(Bounds, true, 0, 99, 500, 10, 8).Thumb(), End.Thumb());
    // One position in 10000 would make a thumb of 0.02 pixels; the shortest length given, 8, takes
    // over.
    EXPECT_EQ(TScrollBarLayout(Bounds, true, 0, 9999, 0, 1, 8).Thumb(), (RECT{0, 17, 17, 25}))
        << "never below 8";
}

TEST(ScrollBarLayoutTest, NoThumbWithoutRangeOrRoomAndArrowsShareAShortBar) {
    // At 100 long there is room for a thumb between the arrows, so here and in the next check it
    // is the range that rules it out.
    EXPECT_FALSE(TScrollBarLayout({0, 0, 100, 17}, false, 5, 5, 5, 0, 8).HasThumb());
    EXPECT_FALSE(TScrollBarLayout({0, 0, 100, 17}, false, 0, 9, 0, 10, 8).HasThumb())
        << "the page holds it all";
    // Two arrows of 17 need 34 and the bar has 20, so they take 10 each and leave no track.
    const TScrollBarLayout Short({0, 0, 17, 20}, true, 0, 100, 0, 0, 8);
    EXPECT_EQ(Short.FirstArrow(), (RECT{0, 0, 17, 10}));
    EXPECT_EQ(Short.SecondArrow(), (RECT{0, 10, 17, 20}));
    EXPECT_FALSE(Short.HasThumb());
}

// Lists: items ItemHeight apart from the top, the selected one highlighted and in view.
using ListItems = PaintFixture;

TEST_F(ListItems, LieItemHeightApartWithTheSelectedOneHighlighted) {
    // 84 high is four items of 20 and the two-pixel edge above and below, an exact fit: with one
    // pixel less the list would no longer hold them.
    TListBox* L = Add<TListBox>(10, 10, 120, 84);
    L->SetItemHeight(20);
    L->Items()->SetText(_D("Item1\nItem2\nItem3\nItem4"));
    L->SetItemIndex(1);
    const TImageSurface I = Render();
    // Inside the two-pixel edge: bands of 20 from y 12.
    EXPECT_EQ(I.PixelRGB(120, 25), Rgb(clWindow));
    EXPECT_EQ(I.PixelRGB(120, 35), Rgb(clHighlight));
    // The last row of the second band, 12 + 2 * 20 - 1 = 51; the next check takes the first row of
    // the third. Together they fix the band's lower end to the pixel.
    EXPECT_EQ(I.PixelRGB(120, 51), Rgb(clHighlight));
    EXPECT_EQ(I.PixelRGB(120, 52), Rgb(clWindow));
    std::vector<int> Tops;
    for (int B = 0; B < 4; ++B) {
        const int Top = 12 + 20 * B;
        // The text is found as whatever differs from its band's ground, so the selected item has
        // to be compared with the highlight.
        const uint32_t Ground = B == 1 ? Rgb(clHighlight) : Rgb(clWindow);
        const auto R =
            Extent(I, {12, Top, 110, Top + 20}, [Ground](uint32_t P) { return P != Ground; });
        ASSERT_TRUE(R) << "item " << B;
        Tops.push_back(R->top - Top);
    }
    EXPECT_EQ(Tops, std::vector<int>(4, Tops[0])) << "every item at the same place in its band";
    // Searches the 17 columns inside the right edge, 128 - 17 = 111 onwards, where a scroll bar
    // would lie.
    EXPECT_EQ(Extent(I, {111, 12, 128, 92}, [](uint32_t P) { return P == Rgb(clBtnFace); }),
              std::nullopt)
        << "all items fit: no scroll bar";
}

TEST_F(ListItems, ScrollToTheSelectedItemAndShowAScrollBarWhenTheyDoNotFit) {
    TListBox* L = Add<TListBox>(10, 10, 120, 44); // two items of 20 fit
    L->SetItemHeight(20);
    L->Items()->SetText(_D("Item1\nItem2\nItem3\nItem4"));
    // With two items in view, showing the last means that the list starts at the third: item 2
    // fills rows 12 to 31 and item 3 rows 32 to 51.
    L->SetItemIndex(3);
    const TImageSurface I = Render();
    EXPECT_EQ(I.PixelRGB(100, 35), Rgb(clHighlight)) << "the last item shows in the second band";
    EXPECT_EQ(I.PixelRGB(100, 25), Rgb(clWindow));
    // The scroll bar, 17 wide inside the right edge; the items end where it begins.
    EXPECT_EQ(I.PixelRGB(111, 12), Rgb(clBtnHighlight)) << "its first arrow's lit corner";
    EXPECT_EQ(I.PixelRGB(125, 25), Rgb(clBtnFace));
    // 110 is the last column before the scroll bar, so the highlight must reach right up to it;
    // the next check, inside the bar, sees that it goes no further.
    EXPECT_EQ(I.PixelRGB(110, 35), Rgb(clHighlight));
    EXPECT_NE(I.PixelRGB(113, 40), Rgb(clHighlight));
}

TEST_F(ListItems, ADirectoryListIndentsEachStepOfThePathAndTheSubdirectories) {
    namespace fs = std::filesystem;
    std::string Pattern = (fs::temp_directory_path() / "paintertest-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in the buffer it is given, so Pattern must be
    // a string of our own and Root can be taken from it only afterwards.
    ASSERT_NE(mkdtemp(Pattern.data()), nullptr);
    const fs::path Root = Pattern;
    fs::create_directories(Root / "a" / "b");
    fs::create_directories(Root / "a" / "c");
    TDirectoryListBox* D = Add<TDirectoryListBox>(0, 0, 160, 120);
    D->SetItemHeight(16);
    D->SetDirectory(UTF8ToString((Root / "a").string()));
    const int Count = D->Items()->Count();
    const int Current = D->ItemIndex();
    ASSERT_EQ(D->Items()->Strings(Current), _D("a"));
    // The items are the steps of the path down to the current directory, then its subdirectories.
    // Steps 0 to Current and the two directories b and c make Current + 3.
    ASSERT_EQ(Count, Current + 3);
    // The number of steps depends on where the system keeps temporary files, so the heights are
    // worked out from the count: 16 for an item and 4 for the edges. Then no item is scrolled out
    // of view.
    Form->SetClientHeight(4 + 16 * Count);
    D->SetHeight(4 + 16 * Count);
    const TImageSurface I = Render();
    std::vector<int> Lefts;
    for (int Item = 0; Item < Count; ++Item) {
        const int Top = 2 + 16 * Item;
        const uint32_t Ground = Item == Current ? Rgb(clHighlight) : Rgb(clWindow);
        const auto R =
            Extent(I, {2, Top, 158, Top + 16}, [Ground](uint32_t P) { return P != Ground; });
        ASSERT_TRUE(R) << "item " << Item;
        Lefts.push_back(R->left);
    }
    // Runs to Current + 1, so the step from the current directory to its first subdirectory is
    // included.
    for (int Item = 1; Item <= Current + 1; ++Item)
        EXPECT_GT(Lefts[Item], Lefts[Item - 1]) << "item " << Item << " lies a step deeper";
    EXPECT_EQ(Lefts[Current + 2], Lefts[Current + 1]) << "the subdirectories lie side by side";
    fs::remove_all(Root);
}

TEST_F(ControlsTest, AComboBoxShowsItsTextAndTheDropDownButton) {
    TComboBox* C = Add<TComboBox>(10, 10, 120, 21);
    C->Items()->SetText(_D("First\nSecond"));
    C->SetItemIndex(1);
    // The coordinates below rest on this height, so the test stops here if the combo box has taken
    // another.
    ASSERT_EQ(C->Height(), 21);
    const TImageSurface I = Render();
    // Ends at 110, just before the button at 10 + 120 - 2 - 17 = 111, or the button's face would
    // count as text.
    const auto Text = Extent(I, {12, 12, 110, 29}, [](uint32_t P) { return P != Rgb(clWindow); });
    ASSERT_TRUE(Text);
    EXPECT_LE(Text->left, 16);
    // The button: 17 wide inside the edge, raised, with a black arrow in its middle.
    EXPECT_EQ(I.PixelRGB(111, 12), Rgb(clBtnHighlight));
    EXPECT_EQ(I.PixelRGB(113, 14), Rgb(clBtnFace));
    const auto Arrow = Extent(I, {111, 12, 128, 29}, [](uint32_t P) { return P == Rgb(clBlack); });
    ASSERT_TRUE(Arrow);
    // Centred in the button's 17 by 17: (17 - 7) / 2 = 5 in from 111, and (17 - 4) / 2 = 6 down
    // from 12.
    EXPECT_EQ(*Arrow, (RECT{116, 18, 123, 22})) << "seven across, four down";
}

} // namespace

namespace {

// The glyph's frame, drawn in the shadow colour along its top and left: whole when
// one row and one column of it run as long as the glyph is wide.
int ShadowRun(const TImageSurface& I, const RECT& Area) {
    // The longest unbroken stretch of shadow colour in any one row; columns are not followed.
    // Pixels of shadow, shadow, face, shadow give 2, and an area without the colour gives 0.
    int Best = 0;
    // The rows are held to the image, so an area may reach below it; the columns are used as they
    // are given and must lie within it. The int in max and min is spelled out because RECT's
    // fields may be of another integer type.
    for (int Y = std::max<int>(Area.top, 0); Y < std::min<int>(Area.bottom, I.Height()); ++Y) {
        int Run = 0;
        for (int X = Area.left; X < Area.right; ++X) {
            Run = I.PixelRGB(X, Y) == Rgb(clBtnShadow) ? Run + 1 : 0;
            Best = std::max(Best, Run);
        }
    }
    return Best;
}

TEST_F(ControlsTest, CheckBoxGlyphsGrowWithTheirCaptionAndKeepTheirFrameInsideTheControl) {
    struct TCase {
        // Font size in points, the control's height, and the bounds within which the frame's run
        // must fall. They are bounds and not one number because a corner pixel may belong to the
        // neighbouring side, as in 12 or 13 for a box of 13.
        int Size, Height, MinRun, MaxRun;
    } Cases[] = {
        {8, 17, 12, 13},  // the system's 13 pixels
        {24, 44, 30, 40}, // a caption three times as large: the box as high as its text
        {8, 8, 7, 8},     // a control lower than the box: the box shrinks into it
    };
    for (const TCase& T : Cases) {
        // Removes the check box of the round before, so that its frame cannot be the one measured.
        Form->DestroyComponents();
        TCheckBox* B = Add<TCheckBox>(10, 10, 140, T.Height);
        B->Font()->SetSize(T.Size);
        B->SetCaption(_D("Box"));
        const TImageSurface I = Render();
        // 50 columns wide, more than the longest run allowed, so a box that grows too large is
        // seen as such and not cut off at 40.
        const int Run = ShadowRun(I, {10, 10, 60, 10 + T.Height});
        EXPECT_GE(Run, T.MinRun) << T.Size << " points, " << T.Height << " high";
        EXPECT_LE(Run, T.MaxRun) << T.Size << " points, " << T.Height << " high";
    }
}

TEST_F(ControlsTest, ALargeRadioButtonKeepsItsRingAndTheCaptionBesideIt) {
    TRadioButton* R = Add<TRadioButton>(10, 10, 140, 44);
    R->Font()->SetSize(24);
    R->SetChecked(true);
    R->SetCaption(_D("Radio"));
    const TImageSurface I = Render();
    const auto Ring =
        Extent(I, {10, 10, 150, 54}, [](uint32_t P) { return P == Rgb(clBtnShadow); });
    ASSERT_TRUE(Ring);
    // At the ordinary size the whole circle is 12 across, so its shaded part alone could not be 14
    // high unless the ring had grown.
    EXPECT_GE(Ring->bottom - Ring->top, 14) << "the ring's shaded upper half grows with the text";
    const auto Dot = Extent(I, {10, 10, 60, 54}, [](uint32_t P) { return P == Rgb(clBlack); });
    ASSERT_TRUE(Dot);
    EXPECT_GE(Dot->right - Dot->left, 8);
}

// A control far larger than the form, as at a huge pixels-per-inch: only the part
// that can be seen is drawn, so the drawing never needs an image cairo cannot make.
TEST_F(ImagePlacement, AHugeStretchedPictureDrawsOnlyWhatCanBeSeen) {
    // The picture's middle lies on the form's corner and most of it is out of sight. At 40000 it
    // is wider than the 32767 pixels that a cairo image can have.
    Picture(-20000, -15000, 40000, 30000)->SetStretch(true);
    // Declared before the assertion, since ASSERT_NO_THROW runs its statement in a block of its
    // own and a variable made there would be gone by the next line.
    TImageSurface I(1, 1);
    ASSERT_NO_THROW(I = Render());
    // One bitmap pixel now covers 10000 by 10000, so (80, 60) is 20080 across and 15060 down, in
    // column 2 and row 1, which is Middle.
    EXPECT_EQ(I.PixelRGB(80, 60), Middle);
}

} // namespace

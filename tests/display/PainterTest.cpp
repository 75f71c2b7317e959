// The painter's walk through the control tree (places, clipping, visibility,
// scale, determinism), shapes, and text in the controls' fonts.
#include "PaintFixture.h"
#include "rtl/SysUtils.h"
#include "vcl/extctrls/TPanel.h"
#include "vcl/extctrls/TShape.h"
#include "vcl/forms/TFrame.h"
#include "vcl/stdctrls/TButton.h"
#include "vcl/stdctrls/TCheckBox.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TGroupBox.h"
#include "vcl/stdctrls/TLabel.h"
#include "vcl/stdctrls/TListBox.h"
#include "vcl/stdctrls/TRadioButton.h"

#include <gtest/gtest.h>

namespace {

using PainterTest = PaintFixture;

TEST_F(PainterTest, FillsTheWholeClientAreaWithTheFormsColour) {
    Form->SetColor(clTeal);
    const TImageSurface Image = Render();
    ASSERT_EQ(Image.Width(), 160);
    ASSERT_EQ(Image.Height(), 120);
    EXPECT_EQ(CountOther(Image, {0, 0, 160, 120}, Rgb(clTeal)), 0);
}

struct TPenCase {
    int PenWidth;
    TBrushStyle Brush;
};

class ShapeOutline : public PaintFixture, public ::testing::WithParamInterface<TPenCase> {};

TEST_P(ShapeOutline, LiesOnTheBoundsAsWideAsThePenAndTheBrushFillsOnlyWhenSolid) {
    const TPenCase P = GetParam();
    TShape* S = Add<TShape>(20, 10, 40, 30);
    S->Pen()->SetColor(clRed);
    S->Pen()->SetWidth(P.PenWidth);
    S->Brush()->SetStyle(P.Brush);
    S->Brush()->SetColor(clBlue);
    const TImageSurface Image = Render();
    const uint32_t Red = Rgb(clRed), White = Rgb(clWhite);
    const int W = std::max(P.PenWidth, 1);
    for (int K = 0; K < W; ++K) {
        EXPECT_EQ(Image.PixelRGB(20 + K, 25), Red) << "left edge, column " << K;
        EXPECT_EQ(Image.PixelRGB(59 - K, 25), Red) << "right edge, column " << K;
        EXPECT_EQ(Image.PixelRGB(40, 10 + K), Red) << "top edge, row " << K;
        EXPECT_EQ(Image.PixelRGB(40, 39 - K), Red) << "bottom edge, row " << K;
    }
    EXPECT_EQ(Image.PixelRGB(19, 25), White);
    EXPECT_EQ(Image.PixelRGB(60, 25), White);
    EXPECT_EQ(Image.PixelRGB(40, 9), White);
    EXPECT_EQ(Image.PixelRGB(40, 40), White);
    const uint32_t Inside = P.Brush == bsSolid ? Rgb(clBlue) : White;
    EXPECT_EQ(Image.PixelRGB(20 + W, 25), Inside);
    EXPECT_EQ(Image.PixelRGB(40, 25), Inside);
    EXPECT_EQ(CountOther(Image, {20 + W, 10 + W, 60 - W, 40 - W}, Inside), 0);
}

INSTANTIATE_TEST_SUITE_P(Pens, ShapeOutline,
                         ::testing::Values(TPenCase{1, bsClear}, TPenCase{3, bsClear},
                                           TPenCase{1, bsSolid}, TPenCase{0, bsSolid},
                                           TPenCase{4, bsSolid}),
                         [](const ::testing::TestParamInfo<TPenCase>& I) {
                             return "Width" + std::to_string(I.param.PenWidth) +
                                    (I.param.Brush == bsSolid ? "Solid" : "Clear");
                         });

// Each figure in a control of 80 x 40 with a lime brush: its box (the bounds, or
// the largest square centred in them) and whether its outline reaches the corner.
struct TFigureCase {
    TShapeType Kind;
    RECT Box;
    bool ReachesCorner;
};

class ShapeFigure : public PaintFixture, public ::testing::WithParamInterface<TFigureCase> {};

TEST_P(ShapeFigure, KeepsToItsBoxAndRoundsOnlyWhereItShould) {
    const TFigureCase P = GetParam();
    TShape* S = Add<TShape>(10, 10, 80, 40);
    S->SetShape(P.Kind);
    S->Brush()->SetColor(clLime);
    const TImageSurface Image = Render();
    const auto Ink = Extent(Image, {0, 0, 160, 120}, [](uint32_t C) { return C != Rgb(clWhite); });
    ASSERT_TRUE(Ink);
    EXPECT_EQ(*Ink, P.Box);
    const int MidX = (P.Box.left + P.Box.right) / 2, MidY = (P.Box.top + P.Box.bottom) / 2;
    EXPECT_EQ(Image.PixelRGB(MidX, MidY), Rgb(clLime)) << "the brush inside";
    EXPECT_LT(Image.PixelRGB(P.Box.left, MidY) & 0xFF, 0x20u) << "the pen at the left";
    EXPECT_LT(Image.PixelRGB(MidX, P.Box.top) & 0xFF, 0x20u) << "the pen at the top";
    EXPECT_EQ(Image.PixelRGB(P.Box.left, P.Box.top) == Rgb(clWhite), !P.ReachesCorner);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShapeFigure,
                         ::testing::Values(TFigureCase{stRectangle, {10, 10, 90, 50}, true},
                                           TFigureCase{stSquare, {30, 10, 70, 50}, true},
                                           TFigureCase{stRoundRect, {10, 10, 90, 50}, false},
                                           TFigureCase{stRoundSquare, {30, 10, 70, 50}, false},
                                           TFigureCase{stEllipse, {10, 10, 90, 50}, false},
                                           TFigureCase{stCircle, {30, 10, 70, 50}, false}),
                         ([](const ::testing::TestParamInfo<TFigureCase>& I) {
                             const char* Names[] = {"Rectangle",   "Square",  "RoundRect",
                                                    "RoundSquare", "Ellipse", "Circle"};
                             return std::string(Names[I.param.Kind]);
                         }));

TEST_F(PainterTest, ChildrenLieInTheirParentAndAreClippedToIt) {
    TGroupBox* Box = Add<TGroupBox>(20, 30, 60, 50);
    Box->SetCaption(String());
    TShape* S = Add<TShape>(10, 20, 80, 20, Box); // runs past the box's right edge
    S->Pen()->SetColor(clRed);
    S->Brush()->SetStyle(bsClear);
    const TImageSurface Image = Render();
    const auto Red = Extent(Image, {0, 0, 160, 120}, [](uint32_t C) { return C == Rgb(clRed); });
    ASSERT_TRUE(Red);
    EXPECT_EQ(*Red, (RECT{30, 50, 80, 70}))
        << "from the child's place in the box to the box's right edge";
}

TEST_F(PainterTest, HiddenControlsAndTheirChildrenAreNotDrawn) {
    TGroupBox* Box = Add<TGroupBox>(10, 10, 60, 60);
    TShape* Inner = Add<TShape>(10, 20, 20, 20, Box);
    TShape* Outer = Add<TShape>(100, 10, 20, 20);
    Inner->Brush()->SetColor(clRed);
    Outer->Brush()->SetColor(clRed);
    Box->SetVisible(false);
    Outer->SetVisible(false);
    EXPECT_EQ(CountOther(Render(), {0, 0, 160, 120}, Rgb(clWhite)), 0);
    Box->SetVisible(true);
    EXPECT_EQ(Render().PixelRGB(30, 40), Rgb(clRed));
}

TEST_F(PainterTest, LaterControlsLieOnTopAndWindowedOnesOverGraphicOnes) {
    TButton* Button = Add<TButton>(10, 10, 40, 40);
    TShape* Under = Add<TShape>(20, 20, 40, 40); // a graphic control, created after the button
    TShape* Over = Add<TShape>(40, 40, 40, 40);
    Under->Brush()->SetColor(clRed);
    Over->Brush()->SetColor(clBlue);
    (void)Button;
    const TImageSurface Image = Render();
    EXPECT_EQ(Image.PixelRGB(30, 30), Rgb(clBtnFace)) << "the button covers the shape";
    EXPECT_EQ(Image.PixelRGB(55, 55), Rgb(clBlue)) << "the later shape covers the earlier";
    EXPECT_EQ(Image.PixelRGB(55, 25), Rgb(clRed));
}

// Everything at twice its place and size, the client area too, is drawn at twice the place.
TEST_F(PainterTest, TwiceThePlaceIsDrawnAtTwiceThePlace) {
    Form->SetColor(clTeal);
    auto Build = [this](int F) {
        Form->DestroyComponents();
        Form->SetClientWidth(160 * F);
        Form->SetClientHeight(120 * F);
        TShape* S = Add<TShape>(10 * F, 20 * F, 30 * F, 25 * F);
        S->Pen()->SetColor(clRed);
        S->Brush()->SetStyle(bsClear);
        TEdit* E = Add<TEdit>(60 * F, 10 * F, 50 * F, 21 * F);
        E->SetColor(clYellow);
        return Render();
    };
    const TImageSurface One = Build(1);
    const TImageSurface Two = Build(2);
    EXPECT_EQ(Two.Width(), 320);
    EXPECT_EQ(Two.Height(), 240);
    auto Of = [](const TImageSurface& I, TColor C) {
        return Extent(I, {0, 0, I.Width(), I.Height()}, [C](uint32_t P) { return P == Rgb(C); });
    };
    auto Twice = [](const RECT& R) {
        return RECT{2 * R.left, 2 * R.top, 2 * R.right, 2 * R.bottom};
    };
    const auto ShapeOne = Of(One, clRed), ShapeTwo = Of(Two, clRed);
    ASSERT_TRUE(ShapeOne && ShapeTwo);
    EXPECT_EQ(*ShapeOne, (RECT{10, 20, 40, 45}));
    EXPECT_EQ(*ShapeTwo, Twice(*ShapeOne));
    auto EditOf = [](const TImageSurface& I, int F) {
        return Extent(I, {55 * F, 0, I.Width(), I.Height()},
                      [](uint32_t P) { return P != Rgb(clTeal); });
    };
    const auto EditOne = EditOf(One, 1), EditTwo = EditOf(Two, 2);
    ASSERT_TRUE(EditOne && EditTwo);
    EXPECT_EQ(*EditOne, (RECT{60, 10, 110, 31}));
    EXPECT_EQ(*EditTwo, Twice(*EditOne));
}

TEST_F(PainterTest, TheSameTreeGivesTheSamePixels) {
    Add<TLabel>(5, 5, 60, 17)->SetCaption(_D("Determinism"));
    Add<TEdit>(70, 5, 80, 21)->SetText(_D("Text"));
    Add<TCheckBox>(5, 30, 90, 17)->SetChecked(true);
    TListBox* L = Add<TListBox>(5, 50, 80, 60);
    L->Items()->SetText(_D("one\ntwo\nthree"));
    TShape* S = Add<TShape>(100, 40, 50, 50);
    S->SetShape(stEllipse);
    const TImageSurface A = Render();
    const TImageSurface B = Render();
    EXPECT_TRUE(A.SamePixels(B));
    EXPECT_GT(CountOther(A, {0, 0, 160, 120}, Rgb(clWhite)), 1000);
}

// The painter leaves out what a later control hides; that is only sound for controls
// that draw every pixel of their bounds, in both looks and at every size, whatever
// their state.
struct TWholeBoundsCase {
    const char* Name;
    std::function<TControl*(PaintFixture&, TForm*)> Make;
};

class WholeBounds : public PaintFixture,
                    public ::testing::WithParamInterface<std::tuple<TWholeBoundsCase, TLook>> {
public:
    template <class T> static TControl* Make(TForm* Form, const std::function<void(T*)>& Set) {
        T* C = new T(Form);
        C->SetParent(Form);
        Set(C);
        return C;
    }
};

TEST_P(WholeBounds, TheControlsThatSayTheyCoverTheirBoundsLeaveNoPixelOfWhatLiesBeneath) {
    const auto& [Case, Look] = GetParam();
    Form->SetColor(clFuchsia); // a colour no control draws
    TControl* Control = Case.Make(*this, Form.get());
    Control->SetColor(clBtnFace); // not the form's, which a control may take as its own
    EXPECT_TRUE(TPainter::PaintsWholeBounds(Control));
    for (const POINT Size :
         {POINT{1, 1}, POINT{3, 2}, POINT{5, 5}, POINT{75, 25}, POINT{150, 110}}) {
        Control->SetBounds(4, 6, Size.x, Size.y);
        // Painted over a picture already of the form's colour: the painter fills no
        // background beneath a control that covers its bounds, so a pixel the control
        // leaves would keep that colour.
        const TImageSurface Image(Form->ClientWidth(), Form->ClientHeight());
        cairo_t* Cr = cairo_create(Image.Surface());
        cairo_set_source_rgb(Cr, 1, 0, 1);
        cairo_paint(Cr);
        TPainter(96, Look).Paint(Form.get(), Cr, Form->ClientWidth(), Form->ClientHeight());
        cairo_destroy(Cr);
        cairo_surface_flush(Image.Surface());
        EXPECT_EQ(CountOther(Image, RECT{4, 6, 4 + Size.x, 6 + Size.y}, Rgb(clFuchsia)),
                  Size.x * Size.y)
            << Case.Name << " at " << Size.x << " x " << Size.y;
    }
}

const TWholeBoundsCase WholeBoundsCases[] = {
    {"Button",
     [](PaintFixture&, TForm* F) {
         return WholeBounds::Make<TButton>(F, [](TButton* B) {
             B->SetCaption(_D("&Default"));
             B->SetDefault(true);
         });
     }},
    {"DisabledEdit",
     [](PaintFixture&, TForm* F) {
         return WholeBounds::Make<TEdit>(F, [](TEdit* E) {
             E->SetText(_D("Text"));
             E->SetEnabled(false);
         });
     }},
    {"Panel",
     [](PaintFixture&, TForm* F) {
         return WholeBounds::Make<TPanel>(F, [](TPanel* P) {
             P->SetCaption(_D("Panel"));
             P->SetBevelInner(bvLowered);
         });
     }},
    {"GroupBox",
     [](PaintFixture&, TForm* F) {
         return WholeBounds::Make<TGroupBox>(F, [](TGroupBox* G) { G->SetCaption(_D("Group")); });
     }},
    {"CheckBox",
     [](PaintFixture&, TForm* F) {
         return WholeBounds::Make<TCheckBox>(F, [](TCheckBox* C) {
             C->SetCaption(_D("Check"));
             C->SetState(cbGrayed);
         });
     }},
    {"RadioButton",
     [](PaintFixture&, TForm* F) {
         return WholeBounds::Make<TRadioButton>(F, [](TRadioButton* R) {
             R->SetCaption(_D("Radio"));
             R->SetChecked(true);
         });
     }},
    {"OpaqueLabel",
     [](PaintFixture&, TForm* F) {
         return WholeBounds::Make<TLabel>(F, [](TLabel* L) {
             L->SetAutoSize(false);
             L->SetTransparent(false);
             L->SetCaption(_D("Label"));
         });
     }},
    {"Frame",
     [](PaintFixture&, TForm* F) {
         return WholeBounds::Make<TFrame>(F, [](TFrame* Fr) { Fr->SetName(_D("Frame1")); });
     }},
};

INSTANTIATE_TEST_SUITE_P(
    Controls, WholeBounds,
    ::testing::Combine(::testing::ValuesIn(WholeBoundsCases),
                       ::testing::Values(lkClassic, lkThemed)),
    [](const ::testing::TestParamInfo<std::tuple<TWholeBoundsCase, TLook>>& I) {
        return std::string(std::get<0>(I.param).Name) +
               (std::get<1>(I.param) == lkThemed ? "Themed" : "Classic");
    });

TEST_F(PainterTest, OtherControlsDoNotSayTheyCoverTheirBounds) {
    TLabel* Transparent = Add<TLabel>(0, 0, 10, 10);
    Transparent->SetTransparent(true);
    EXPECT_FALSE(TPainter::PaintsWholeBounds(Transparent));
    EXPECT_FALSE(TPainter::PaintsWholeBounds(Add<TShape>(0, 0, 10, 10)));
    EXPECT_FALSE(TPainter::PaintsWholeBounds(Add<TListBox>(0, 0, 10, 10)));
}

// What a later control hides is left out; what shows past it, or past one that does
// not cover its bounds or is not drawn, is drawn.
TEST_F(PainterTest, OnlyWhatALaterControlHidesWhollyIsLeftOut) {
    struct TCase {
        const char* Name;
        RECT Cover;
        bool CoverShown, CoverTransparentLabel;
        bool ShapeShows; // on the shape's left edge
    };
    const TCase Cases[] = {
        {"covered wholly", {10, 10, 60, 60}, true, false, false},
        {"covered exactly", {20, 20, 40, 40}, true, false, false},
        {"covered but one pixel", {21, 20, 60, 60}, true, false, true},
        {"under a hidden cover", {10, 10, 60, 60}, false, false, true},
        {"under a transparent label", {10, 10, 60, 60}, true, true, true},
    };
    for (const TCase& C : Cases) {
        Form->DestroyComponents();
        TShape* Shape = Add<TShape>(20, 20, 20, 20);
        Shape->Brush()->SetColor(clRed);
        Shape->Pen()->SetColor(clRed);
        TControl* Cover = nullptr;
        if (C.CoverTransparentLabel) {
            auto* L = Add<TLabel>(0, 0, 1, 1);
            L->SetAutoSize(false);
            L->SetTransparent(true);
            Cover = L;
        } else {
            Cover = Add<TButton>(0, 0, 1, 1);
        }
        Cover->SetBounds(C.Cover.left, C.Cover.top, C.Cover.right - C.Cover.left,
                         C.Cover.bottom - C.Cover.top);
        Cover->SetVisible(C.CoverShown);
        const TImageSurface Image = Render();
        EXPECT_EQ(Image.PixelRGB(20, 30) == Rgb(clRed), C.ShapeShows) << C.Name;
    }
}

// A control heaped under many others in a parent of many: the picture is the one
// drawn of the top ones alone.
TEST_F(PainterTest, AHeapOfControlsShowsAsItsTopControls) {
    Form->SetClientWidth(300);
    Form->SetClientHeight(200);
    auto Heap = [this](bool All) {
        Form->DestroyComponents();
        for (int Layer = 0; Layer < 6; ++Layer)
            for (int I = 0; I < 40; ++I) {
                if (!All && Layer < 5) continue;
                const int X = 5 + I % 8 * 36, Y = 5 + I / 8 * 36;
                TControl* C = I % 3 == 0   ? static_cast<TControl*>(Add<TButton>(X, Y, 30, 30))
                              : I % 3 == 1 ? static_cast<TControl*>(Add<TEdit>(X, Y, 30, 30))
                                           : static_cast<TControl*>(Add<TLabel>(X, Y, 30, 30));
                if (auto* L = DynamicCast<TLabel>(C)) {
                    L->SetAutoSize(false);
                    L->SetTransparent(false);
                    L->SetColor(Layer == 5 ? clYellow : clRed);
                }
                C->SetBounds(X, Y, 30, 30); // the edit's height follows its font when it may
            }
        return Render();
    };
    EXPECT_TRUE(Heap(true).SamePixels(Heap(false)));
}

// A background is not filled beneath the controls that will cover it, where the painter
// fills the image's pixels itself; through a group, cairo fills every background whole.
// Both pictures are the same: nothing that shows past, through or around a covering
// control, nor the background of a container inside one, goes missing.
class CoveredBackground;
struct TCoveredScene {
    const char* Name;
    std::function<void(CoveredBackground&)> Build;
};

class CoveredBackground : public PaintFixture,
                          public ::testing::WithParamInterface<std::tuple<TCoveredScene, TLook>> {
public:
    using PaintFixture::Add;
    void Widen(int Width, int Height) {
        Form->SetClientWidth(Width);
        Form->SetClientHeight(Height);
    }
    TLabel* SeeThrough(int L, int T, int W, int H, TWinControl* In = nullptr) {
        TLabel* Label = Add<TLabel>(L, T, W, H, In);
        Label->SetAutoSize(false);
        Label->SetTransparent(true);
        Label->SetCaption(_D("Across the edge"));
        return Label;
    }
    TShape* Ring(int L, int T, int W, int H, TWinControl* In = nullptr) {
        TShape* Shape = Add<TShape>(L, T, W, H, In);
        Shape->SetShape(stEllipse);
        Shape->Brush()->SetStyle(bsClear);
        Shape->Pen()->SetColor(clRed);
        return Shape;
    }

protected:
    TImageSurface Paint(TLook Look, bool ThroughGroup) const {
        TImageSurface Image(Form->ClientWidth(), Form->ClientHeight());
        cairo_t* Cr = cairo_create(Image.Surface());
        if (ThroughGroup) cairo_push_group(Cr);
        TPainter(96, Look).Paint(Form.get(), Cr, Image.Width(), Image.Height());
        if (ThroughGroup) {
            cairo_pop_group_to_source(Cr);
            cairo_paint(Cr);
        }
        cairo_destroy(Cr);
        cairo_surface_flush(Image.Surface());
        return Image;
    }
};

TEST_P(CoveredBackground, IsThePictureOfEveryBackgroundFilledWhole) {
    const auto& [Scene, Look] = GetParam();
    Form->SetColor(clFuchsia);
    Scene.Build(*this);
    const TImageSurface Direct = Paint(Look, false);
    EXPECT_TRUE(Direct.SamePixels(Paint(Look, true))) << Scene.Name;
}

const TCoveredScene CoveredScenes[] = {
    // What does not cover its bounds lies across a covering control's edge, over it, and
    // before it; a covering one not drawn hides nothing.
    {"ThroughAndAroundACover",
     [](CoveredBackground& F) {
         F.Ring(4, 4, 90, 60); // drawn before the button, partly under it
         F.Add<TButton>(20, 20, 100, 70)->SetCaption(_D("Cover"));
         F.SeeThrough(90, 50, 70, 40);
         F.Ring(60, 40, 30, 30);
         F.Add<TEdit>(0, 0, 160, 120)->SetVisible(false);
     }},
    // Covers that overlap, reach past their parent, and are themselves containers
    // whose own backgrounds are covered in part.
    {"NestedAndOverlapping",
     [](CoveredBackground& F) {
         TPanel* Outer = F.Add<TPanel>(10, 8, 140, 104);
         Outer->SetColor(clTeal);
         Outer->SetCaption(_D("Outer"));
         TPanel* Inner = F.Add<TPanel>(-6, 20, 100, 70, Outer);
         Inner->SetColor(clOlive);
         F.Add<TEdit>(8, 8, 80, 30, Inner)->SetText(_D("Inner edit"));
         F.SeeThrough(70, 30, 60, 30, Inner);
         TLabel* Opaque = F.Add<TLabel>(60, 50, 90, 70, Outer);
         Opaque->SetAutoSize(false);
         Opaque->SetTransparent(false);
         Opaque->SetColor(clYellow);
         Opaque->SetCaption(_D("Past the parent"));
         F.Ring(40, 40, 60, 50, Outer);
         F.Add<TButton>(110, 2, 0, 40, Outer); // empty: drawn nowhere
     }},
    // A group box's frame and caption, a check box and a radio button inside it; the
    // box itself covered in part by a later sibling.
    {"InAGroupBox",
     [](CoveredBackground& F) {
         TGroupBox* Box = F.Add<TGroupBox>(4, 4, 150, 110);
         Box->SetCaption(_D("Group"));
         F.Add<TCheckBox>(8, 18, 100, 30, Box)->SetCaption(_D("Check"));
         F.Add<TRadioButton>(40, 40, 100, 40, Box)->SetCaption(_D("Radio"));
         F.SeeThrough(2, 70, 140, 20, Box);
         F.Add<TPanel>(100, 60, 70, 70)->SetColor(clAqua);
     }},
    // Every kind that says it covers its bounds, in the states that draw least of them,
    // at sizes round the narrowest that the background goes round; a ring beneath each.
    {"EveryCoveringKind",
     [](CoveredBackground& F) {
         F.Widen(420, 260);
         for (int I = 0; I < 16; ++I) {
             const int L = 4 + I % 4 * 104, T = 4 + I / 4 * 64, W = 30 + I % 5 * 17,
                       H = 12 + I % 3 * 22;
             F.Ring(L, T, W + 4, H + 4);
             TControl* C = nullptr;
             switch (I % 8) {
             case 0: {
                 auto* B = F.Add<TButton>(L, T, W, H);
                 B->SetDefault(true);
                 B->SetCaption(_D("&Default"));
                 C = B;
                 break;
             }
             case 1: {
                 auto* E = F.Add<TEdit>(L, T, W, H);
                 E->SetText(_D("Text"));
                 E->SetEnabled(false);
                 C = E;
                 break;
             }
             case 2: {
                 auto* P = F.Add<TPanel>(L, T, W, H);
                 P->SetBevelInner(bvLowered);
                 P->SetCaption(_D("Panel"));
                 C = P;
                 break;
             }
             case 3:
                 C = F.Add<TGroupBox>(L, T, W, H);
                 static_cast<TGroupBox*>(C)->SetCaption(_D("Group"));
                 break;
             case 4: {
                 auto* Ch = F.Add<TCheckBox>(L, T, W, H);
                 Ch->SetCaption(_D("Check"));
                 Ch->SetState(cbGrayed);
                 C = Ch;
                 break;
             }
             case 5: {
                 auto* R = F.Add<TRadioButton>(L, T, W, H);
                 R->SetCaption(_D("Radio"));
                 R->SetChecked(true);
                 C = R;
                 break;
             }
             case 6: {
                 auto* La = F.Add<TLabel>(L, T, W, H);
                 La->SetAutoSize(false);
                 La->SetTransparent(false);
                 La->SetCaption(_D("Label"));
                 C = La;
                 break;
             }
             default:
                 C = F.Add<TFrame>(L, T, W, H);
                 C->SetName(_D("Frame") + IntToStr(I));
                 break;
             }
             C->SetBounds(L, T, W, H); // the edit's height follows its font when it may
             ASSERT_TRUE(TPainter::PaintsWholeBounds(C));
         }
     }},
};

INSTANTIATE_TEST_SUITE_P(Scenes, CoveredBackground,
                         ::testing::Combine(::testing::ValuesIn(CoveredScenes),
                                            ::testing::Values(lkClassic, lkThemed)),
                         [](const ::testing::TestParamInfo<std::tuple<TCoveredScene, TLook>>& I) {
                             return std::string(std::get<0>(I.param).Name) +
                                    (std::get<1>(I.param) == lkThemed ? "Themed" : "Classic");
                         });

// Text: clipped to its control, in its font's colour, size and style.
class LabelText : public PaintFixture {
protected:
    TLabel* Label(const String& Caption, int Left = 10, int Top = 10, int Width = 60,
                  int Height = 30) {
        TLabel* L = Add<TLabel>(Left, Top, Width, Height);
        L->SetAutoSize(false);
        L->SetTransparent(true);
        L->SetCaption(Caption);
        return L;
    }
    static std::optional<RECT> Ink(const TImageSurface& I) {
        return Extent(I, {0, 0, I.Width(), I.Height()},
                      [](uint32_t C) { return C != Rgb(clWhite); });
    }
};

TEST_F(LabelText, InksOnlyInsideTheLabelsBounds) {
    Label(_D("WWWWWWWWWWWWWWWW"), 20, 30, 50, 12); // far wider than the label
    const TImageSurface Image = Render();
    const auto R = Ink(Image);
    ASSERT_TRUE(R);
    EXPECT_GE(R->left, 20);
    EXPECT_GE(R->top, 30);
    EXPECT_LE(R->right, 70);
    EXPECT_LE(R->bottom, 42);
    EXPECT_GT(CountOther(Image, {20, 30, 70, 42}, Rgb(clWhite)), 100);
    // The same text in a wide label runs on past where the narrow one was cut.
    Form->DestroyComponents();
    Label(_D("WWWWWWWWWWWWWWWW"), 20, 30, 140, 12);
    EXPECT_GT(Ink(Render())->right, 90);
}

TEST_F(LabelText, TakesTheFontsColourAndAnOpaqueLabelItsOwnBackground) {
    TLabel* L = Label(_D("Hello"));
    L->Font()->SetColor(clRed);
    // Outlines with strokes wide enough to cover whole pixels (a bitmap face scaled
    // to this size would blur them).
    L->Font()->SetName(_D("Arial"));
    L->Font()->SetSize(16);
    TImageSurface Image = Render();
    // Grey antialiasing blends red with white: full red, equal green and blue.
    int Pure = 0;
    for (int Y = 10; Y < 40; ++Y)
        for (int X = 10; X < 70; ++X) {
            const uint32_t C = Image.PixelRGB(X, Y);
            EXPECT_EQ(C & 0xFF, 0xFFu);
            EXPECT_EQ(C >> 8 & 0xFF, C >> 16 & 0xFF);
            Pure += C == Rgb(clRed);
        }
    EXPECT_GT(Pure, 10);
    L->SetTransparent(false);
    L->SetColor(clYellow);
    Image = Render();
    EXPECT_EQ(Image.PixelRGB(68, 38), Rgb(clYellow));
    EXPECT_EQ(Image.PixelRGB(70, 38), Rgb(clWhite));
}

TEST_F(LabelText, SizeFollowsThePointSizeAndTheScreensPixelsPerInch) {
    TLabel* L = Label(_D("H"), 10, 10, 100, 100);
    auto InkHeight = [&](int Size, int Dpi) {
        L->Font()->SetSize(Size);
        const auto R = Ink(Render(Dpi));
        return R ? R->bottom - R->top : 0;
    };
    const int Small = InkHeight(10, 96);
    const int Large = InkHeight(20, 96);
    EXPECT_NEAR(Large, 2 * Small, 2);
    // 10 points at twice the pixels per inch are as many pixels as 20 points.
    EXPECT_EQ(InkHeight(10, 192), Large);
    // A capital of a 20-point font: about 0.73 of 20 * 96 / 72 pixels.
    EXPECT_NEAR(Large, 19, 2);
}

TEST_F(LabelText, BoldInksMoreAndItalicLeans) {
    TLabel* L = Label(_D("IIII"));
    auto Count = [&](TFontStyles Style) {
        L->Font()->SetStyle(Style);
        return CountOther(Render(), {0, 0, 160, 120}, Rgb(clWhite));
    };
    const int Regular = Count({});
    EXPECT_GT(Count(TFontStyles{fsBold}), Regular * 5 / 4);
    // An upright I has the same columns top and bottom; a slanted one does not:
    // Arial's own italic, and MS Sans Serif's bitmaps slanted as the host slants them.
    L->Font()->SetStyle(TFontStyles{fsItalic});
    L->SetCaption(_D("I"));
    for (auto [Face, Height] : {std::pair{_D("Arial"), -27}, std::pair{_D("MS Sans Serif"), -16}}) {
        SCOPED_TRACE(StringToUTF8(Face));
        L->Font()->SetName(Face);
        L->Font()->SetHeight(Height);
        const TImageSurface Image = Render();
        const auto All = Ink(Image);
        ASSERT_TRUE(All);
        const int Mid = (All->top + All->bottom) / 2;
        auto Columns = [&](int Top, int Bottom) {
            return Extent(Image, {0, Top, 160, Bottom},
                          [](uint32_t C) { return C != Rgb(clWhite); });
        };
        EXPECT_GT(Columns(All->top, Mid)->left, Columns(Mid, All->bottom)->left);
    }
}

TEST_F(LabelText, FollowsAlignmentLayoutAndLineBreaks) {
    TLabel* L = Label(_D("ab"), 10, 10, 100, 60);
    L->SetAlignment(taRightJustify);
    L->SetLayout(tlBottom);
    auto R = Ink(Render());
    ASSERT_TRUE(R);
    EXPECT_GE(R->right, 105);
    EXPECT_GE(R->bottom, 64);
    L->SetAlignment(taLeftJustify);
    L->SetLayout(tlTop);
    const int OneLine = Ink(Render())->bottom - Ink(Render())->top;
    L->SetCaption(_D("ab\r\nab"));
    R = Ink(Render());
    EXPECT_GT(R->bottom - R->top, 2 * OneLine) << "the second line below the first";
    EXPECT_LE(R->left, 12);
}

} // namespace

namespace {

using TextFit = LabelText;

// An auto-sized label is as wide as the text metrics say; a face that draws wider
// is narrowed so that the caption is never cut.
TEST_F(TextFit, AnAutoSizedLabelShowsItsWholeCaption) {
    TLabel* L = Label(_D("Your name: WW mmm"), 10, 10, 10, 10);
    L->SetAutoSize(true);
    ASSERT_EQ(L->Width(), L->Font()->TextWidth(L->Caption()));
    const auto R = Ink(Render());
    ASSERT_TRUE(R);
    EXPECT_LE(R->right, 10 + L->Width());
    EXPECT_GE(R->right, 10 + L->Width() - 3) << "the last m reaches the label's end";
}

// Japanese captions in a western face are drawn with a face that has the glyphs:
// different characters give different ink, where missing glyphs would all be boxes.
TEST_F(TextFit, JapaneseCaptionsAreDrawnWithRealGlyphs) {
    EXPECT_FALSE(TFontMapping::CoveringFamily("日本語").empty()) << "no Japanese font installed";
    TLabel* L = Label(_D(""), 10, 10, 140, 40);
    L->Font()->SetSize(16);
    auto Draw = [&](const char* Utf8) {
        L->SetCaption(UTF8ToString(Utf8));
        return Render();
    };
    const TImageSurface A = Draw("日本"), B = Draw("木本");
    EXPECT_FALSE(A.SamePixels(B));
    EXPECT_GT(CountOther(A, {10, 10, 150, 50}, Rgb(clWhite)), 40);
}

// Chinese, Japanese and Korean forms name the host's East Asian faces: their text is
// drawn at the height the host draws it (a 9-point face, Height -12, inks about 12
// pixels and has a cell of 12), with a face that has the glyphs.
TEST_F(TextFit, EastAsianFacesDrawTheirTextAtTheHostsSize) {
    struct {
        const char* Face;
        const char* Text;
        bool Korean; // not in the 8-bit flavour's code page, as on a host that is not Korean
    } Cases[] = {
        {"ＭＳ Ｐゴシック", "日本語", false},
        {"MS UI Gothic", "漢字", false},
        {"宋体", "中文字体", false},
        {"굴림", "한국어", true},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Face);
        if (C.Korean && sizeof(Char) == 1) continue;
        EXPECT_FALSE(TFontMapping::CoveringFamily(C.Text).empty()) << "no face has these glyphs";
        TLabel* L = Label(UTF8ToString(C.Text), 10, 10, 140, 40);
        L->Font()->SetName(UTF8ToString(C.Face));
        L->Font()->SetHeight(-12);
        EXPECT_EQ(L->Font()->TextHeight(), 12);
        const auto R = Ink(Render());
        ASSERT_TRUE(R);
        EXPECT_GE(R->bottom - R->top, 10);
        EXPECT_LE(R->bottom - R->top, 13);
        delete L;
    }
}

// The painter's faces answering through a measure the canvas does not know as its own,
// which it must ask.
class TForwardingMeasure : public TTextMeasure {
public:
    explicit TForwardingMeasure(const TTextMeasure& To) : FTo(To) {}
    int TextHeight(const TFont& Font) const override { return FTo.TextHeight(Font); }
    int TextWidth(const TFont& Font, const String& Text) const override {
        return FTo.TextWidth(Font, Text);
    }

private:
    const TTextMeasure& FTo;
};

// Text is narrowed to, aligned by and underlined across the width the measure in force
// gives, whether the canvas asks the measure or knows its answer; at pixels per inch
// other than the screen's, the measure's answer is the screen's.
TEST_F(TextFit, WidthsAreTheMeasuresWhetherAskedOrKnown) {
    TLabel* Right = Label(_D("Right-aligned text, underlined"), 4, 4, 150, 30);
    Right->SetAlignment(taRightJustify);
    Right->Font()->SetStyle(TFontStyles{fsUnderline, fsBold});
    Label(_D("WWWWWWWWWWWWWWWWWWWW"), 4, 40, 60, 20); // far wider than the label
    TButton* Button = Add<TButton>(4, 70, 150, 40);
    Button->SetCaption(_D("Centred caption"));
    for (const int Dpi : {96, 144}) {
        const TImageSurface Known = Render(Dpi);
        const TForwardingMeasure Forwarding(Measure);
        const TTextMeasure* Previous = TTextMeasure::Install(&Forwarding);
        const TImageSurface Asked = Render(Dpi);
        TTextMeasure::Install(Previous);
        EXPECT_TRUE(Known.SamePixels(Asked)) << Dpi << " pixels per inch";
    }
}

} // namespace

// The showcase's form as the painter draws it: at its design size, and after its
// client area was dragged to twice that size and the component rescaled it.
#include "PaintFixture.h"
#include "Unit1.h"
#include "display/Snapshot.h"
#include "rtl/UnitTable.h"
#include "vcl/forms/TApplication.h"

#include <gtest/gtest.h>

namespace {

// Runs the showcase's real start-up for a test, then compares single pixels of the rendered client
// area with expected colours. SetUp brings up the desktop, the units, the application and the form
// in that order, and TearDown undoes them in reverse. The global Form1 is shared state: it is
// cleared once the application's components are destroyed, so no stale pointer reaches a later
// test.
class ShowcasePaint : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        TUnitTable::Module().Initialize();
        Application->Initialize();
        Application->CreateForm(Form1);
        ASSERT_NE(Form1, nullptr);
        Form1->Show();
    }
    void TearDown() override {
        Application->DestroyComponents();
        Form1 = nullptr;
        TUnitTable::Module().Finalize();
        DesktopFixture::TearDown();
    }
    // Height of the box round the pixels in C's bounds that differ from the form's face colour, or
    // 0 if none do. Left and Top count from C's parent, so C must lie directly on the form.
    static int InkHeight(const TImageSurface& I, TControl* C) {
        const auto R =
            Extent(I, {C->Left(), C->Top(), C->Left() + C->Width(), C->Top() + C->Height()},
                   [](uint32_t P) { return P != Rgb(clBtnFace); });
        return R ? R->bottom - R->top : 0;
    }
};

TEST_F(ShowcasePaint, ControlsAreDrawnWhereTheyLieAtTheDesignSizeAndAtTwiceIt) {
    const TBitmap* Picture = Form1->Image1->Picture()->Graphic();
    ASSERT_NE(Picture, nullptr);
    const uint32_t First = Picture->PixelRGB(0, 0), Last = Picture->PixelRGB(319, 239);
    // The second row doubles the first, but ImageLast takes the far pixel of its doubled block:
    // 296 covers 592 and 593.
    struct TPlaces {
        int Width, Height;
        POINT ImageFirst, ImageLast, ShapeEdge, ButtonCorner;
    } Sizes[] = {
        {311, 381, {160, 224}, {296, 320}, {12, 300}, {212, 340}},
        {622, 762, {320, 448}, {593, 641}, {24, 600}, {424, 680}},
    };
    int LabelInk[2] = {};
    for (int S = 0; S < 2; ++S) {
        const TPlaces& P = Sizes[S];
        if (S == 1) {
            RECT C;
            GetClientRect(Form1->Handle(), &C);
            // The drag is a distance, not a target: moving the corner by 311, 381 gives 622 x 762.
            ASSERT_TRUE(
                Desktop::Get().Drag(Form1->Handle(), WMSZ_BOTTOMRIGHT, {{C.right, C.bottom}}));
        }
        const TImageSurface I = RenderClientArea(Form1);
        ASSERT_EQ(I.Width(), P.Width);
        ASSERT_EQ(I.Height(), P.Height);
        EXPECT_EQ(I.PixelRGB(P.ImageFirst.x, P.ImageFirst.y), First) << P.Width;
        EXPECT_EQ(I.PixelRGB(P.ImageLast.x, P.ImageLast.y), Last) << P.Width;
        EXPECT_EQ(I.PixelRGB(P.ShapeEdge.x, P.ShapeEdge.y), Rgb(clBlack))
            << "Shape1's pen, " << P.Width;
        // One pixel right of the edge is already the form's colour, so the pen must stay one pixel
        // wide at both sizes.
        EXPECT_EQ(I.PixelRGB(P.ShapeEdge.x + 1, P.ShapeEdge.y), Rgb(clBtnFace))
            << "its clear brush, " << P.Width;
        EXPECT_EQ(I.PixelRGB(P.ButtonCorner.x, P.ButtonCorner.y), Rgb(clBtnHighlight))
            << "Button1, " << P.Width;
        LabelInk[S] = InkHeight(I, Form1->Label1);
    }
    EXPECT_EQ(Form1->Font()->Size(), 16);
    EXPECT_NEAR(LabelInk[1], 2 * LabelInk[0], 2) << "the label's font doubled with the form's";
}

} // namespace

// Controls of classes the program lacks show as framed boxes named after the
// control and its class; a windowed one covers what lies beneath, not its children.
#include "PaintFixture.h"
#include "vcl/controls/TPlaceholderControl.h"
#include "vcl/controls/TPlaceholderWinControl.h"
#include "vcl/extctrls/TShape.h"
#include "vcl/forms/TRuntimeClasses.h"

#include <gtest/gtest.h>

namespace {

class PlaceholderPainting : public PaintFixture {
protected:
    TRuntimeClasses Classes;
};

TEST_F(PlaceholderPainting, AFramedBoxWithTheNameAndTheClass) {
    auto* P = static_cast<TPlaceholderControl*>(
        Classes.CreatePlaceholder(Form.get(), _D("TGauge"), TPlaceholderKind::pkControl));
    P->SetName(_D("Gauge1"));
    P->SetParent(Form.get());
    P->SetBounds(10, 20, 120, 40);
    const TImageSurface Image = Render();
    const auto Frame =
        Extent(Image, {0, 0, 160, 120}, [](uint32_t C) { return C == Rgb(clBtnShadow); });
    ASSERT_TRUE(Frame);
    EXPECT_EQ(*Frame, (RECT{10, 20, 130, 60}));
    // The text sits inside the frame; a graphic placeholder leaves the form showing.
    EXPECT_GT(CountOther(Image, {11, 21, 129, 59}, Rgb(clWhite)), 20);
    EXPECT_EQ(Image.PixelRGB(125, 55), Rgb(clWhite));

    // A longer name and class take more of the box.
    const int Short = CountOther(Image, {11, 21, 129, 59}, Rgb(clWhite));
    P->SetName(_D("GaugeWithALongName"));
    EXPECT_GT(CountOther(Render(), {11, 21, 129, 59}, Rgb(clWhite)), Short);
}

TEST_F(PlaceholderPainting, AWindowedOneIsFilledAndItsChildrenLieOnTop) {
    auto* P = static_cast<TPlaceholderWinControl*>(
        Classes.CreatePlaceholder(Form.get(), _D("TTabs"), TPlaceholderKind::pkWinControl));
    P->SetName(_D("Tabs1"));
    P->SetParent(Form.get());
    P->SetBounds(0, 0, 160, 120);
    TShape* S = Add<TShape>(100, 80, 20, 20, P);
    S->Brush()->SetColor(clRed);
    const TImageSurface Image = Render();
    EXPECT_EQ(Image.PixelRGB(60, 60), Rgb(clBtnFace));
    EXPECT_EQ(Image.PixelRGB(110, 90), Rgb(clRed));
}

} // namespace

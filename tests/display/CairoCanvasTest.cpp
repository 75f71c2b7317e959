// The canvas's own ways past cairo: rectangles filled straight into an image's pixels,
// text laid out once and kept, and kept text drawn through its mask. All must give what
// cairo gives the long way.
#include "display/TCairoCanvas.h"
#include "display/TFaceMeasure.h"
#include "display/TFontMapping.h"
#include "display/TImageSurface.h"
#include "display/TTextMask.h"
#include "rtl/SysUtils.h"
#include "vcl/graphics/TFont.h"

#include <cairo.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The same drawing on two images: one the canvas fills itself, and one through a
// group, which the canvas leaves to cairo.
void DrawFills(TCairoCanvas& C) {
    C.FillRect({0, 0, 120, 90}, clBtnFace);
    C.FillRect({-5, -5, 10, 10}, clRed);     // partly outside the image
    C.FillRect({110, 80, 200, 200}, clNavy); // partly outside, the other way
    C.FillRect({30, 30, 30, 60}, clBlack);   // empty
    TCairoCanvas::TState Outer(C);
    C.Translate(20, 15);
    C.Clip({0, 0, 50, 40});
    C.FillRect({-10, -10, 30, 20}, clHighlight);
    {
        TCairoCanvas::TState Inner(C);
        C.Translate(25, 20);
        C.Clip({-5, -5, 100, 100}); // only as far as the outer clip
        C.FillRect({-30, -30, 200, 200}, 0x123456);
        C.Clip({0, 0, 0, 0});
        C.FillRect({-30, -30, 200, 200}, clLime); // clipped away wholly
    }
    C.FillRect({40, 30, 60, 60}, clWindowText); // the outer clip again
    cairo_t* Cr = C.Context();
    cairo_arc(Cr, 10, 10, 6, 0, 6.3); // cairo's own drawing in between
    C.SetSource(clMaroon);
    cairo_fill(Cr);
    C.FillRect({5, 5, 12, 12}, clYellow);
}

TEST(CairoCanvas, RectanglesFilledStraightIntoTheImageAreCairosOwn) {
    const TFontMapping Fonts(96);
    TImageSurface Direct(120, 90), ThroughCairo(120, 90);
    for (TImageSurface* Image : {&Direct, &ThroughCairo}) {
        cairo_t* Cr = cairo_create(Image->Surface());
        const bool Group = Image == &ThroughCairo;
        if (Group) cairo_push_group(Cr);
        {
            TCairoCanvas C(Cr, Fonts);
            DrawFills(C);
        }
        if (Group) {
            cairo_pop_group_to_source(Cr);
            cairo_paint(Cr);
        }
        cairo_destroy(Cr);
        cairo_surface_flush(Image->Surface());
    }
    EXPECT_EQ(Direct.PixelRGB(0, 0), ColorToRGB(clRed));
    EXPECT_EQ(Direct.PixelRGB(50, 40), ColorToRGB(0x123456)) << "the inner fill";
    EXPECT_TRUE(Direct.SamePixels(ThroughCairo));
}

// A canvas over a new image: cairo takes a new image for clear, and what it composites
// over the filled pixels must see them.
TEST(CairoCanvas, CairoDrawsOverWhatWasFilledStraightIn) {
    const TFontMapping Fonts(96);
    TImageSurface Image(20, 20);
    cairo_t* Cr = cairo_create(Image.Surface());
    {
        TCairoCanvas C(Cr, Fonts);
        C.FillRect({0, 0, 20, 20}, clBlue);
        cairo_set_source_rgba(Cr, 1, 0, 0, 0.5);
        cairo_paint(Cr);
    }
    cairo_destroy(Cr);
    cairo_surface_flush(Image.Surface());
    const uint32_t P = Image.PixelRGB(10, 10);
    EXPECT_NEAR(static_cast<int>(P & 0xFF), 0x80, 1) << "half red";
    EXPECT_NEAR(static_cast<int>(P >> 16 & 0xFF), 0x80, 1) << "over blue";
}

// The kept runs against the long way (a surface of another kind, where the canvas
// asks cairo each time): the same widths for the same fonts and texts, those
// that need a covering face included, and the library's measure agrees.
TEST(CairoCanvas, KeptTextRunsMeasureAsCairoDoes) {
    struct TCase {
        const Char* Face;
        int Height;
        TFontStyles Style;
        const Char* Text;
    };
    const TCase Cases[] = {
        {_D("MS Sans Serif"), -11, {}, _D("Source Formatter")},
        {_D("Tahoma"), -13, {fsBold}, _D("Bold caption")},
        {_D("Arial"), 16, {fsItalic}, _D("A cell of sixteen")},
        {_D("Segoe UI"), -12, {}, _D("Fontconfig's face")},
        {_D("MS Sans Serif"), -11, {}, _D("\u65E5\u672C\u8A9E\u306E\u6587\u5B57")},
        {_D("MS Sans Serif"), -11, {}, _D("")},
    };
    const TFontMapping Fonts(96);
    const TFaceMeasure Measure;
    cairo_surface_t* Recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    TImageSurface Image(4, 4);
    for (const TCase& Case : Cases) {
        TFont Font;
        Font.SetName(Case.Face);
        Font.SetHeight(Case.Height);
        Font.SetStyle(Case.Style);
        auto WidthOn = [&](cairo_surface_t* Surface) {
            cairo_t* Cr = cairo_create(Surface);
            TCairoCanvas C(Cr, Fonts);
            C.SetFont(Font);
            const int W = C.DrawnWidth(Case.Text);
            cairo_destroy(Cr);
            return W;
        };
        const int LongWay = WidthOn(Recording);
        EXPECT_EQ(WidthOn(Image.Surface()), LongWay) << StringToUTF8(Case.Text);
        EXPECT_EQ(WidthOn(Image.Surface()), LongWay) << "kept: " << StringToUTF8(Case.Text);
        EXPECT_EQ(Measure.TextWidth(Font, Case.Text), LongWay) << StringToUTF8(Case.Text);
        if (*Case.Text) {
            EXPECT_GT(LongWay, 0);
        }
    }
    cairo_surface_destroy(Recording);
}

// Kept runs drawn through their masks against cairo showing the same glyphs, over a
// background of several colours: the same pixels in every colour, clipped through the
// glyphs, from a moved origin, narrowed, with glyphs at fractions of a pixel, and with
// glyphs whose inks meet.
TEST(CairoCanvas, KeptTextDrawsTheGlyphsOwnPixels) {
    struct TCase {
        const Char* Face;
        int Height;
        TFontStyles Style;
        const Char* Text;
        bool Masked; // false where the canvas shows the glyphs instead
    };
    const TCase Cases[] = {
        // Whole pixels, narrowed to the font's metrics.
        {_D("MS Sans Serif"), -11, {}, _D("Source Formatter"), true},
        // A bitmap face between its sizes: glyphs at fractions of a pixel, narrowed or not.
        {_D("MS Sans Serif"), -15, {}, _D("Edit1"), true},
        {_D("MS Sans Serif"), -19, {}, _D("CheckBox1"), true},
        {_D("MS Sans Serif"), -15, {}, _D("Between strikes"), false},
        {_D("MS Sans Serif"), -11, {fsItalic}, _D("Slanted ff"), true},
        {_D("Tahoma"), -13, {fsBold}, _D("Bold caption"), true},
        {_D("Arial"), 16, {fsItalic}, _D("A cell of sixteen"), false},
        {_D("Segoe UI"), -12, {}, _D("Fontconfig's face"), true},
        {_D("MS Sans Serif"), -11, {}, _D("\u65E5\u672C\u8A9E"), true}, // a covering face
        // Glyphs that ink the same pixels, composited one over another.
        {_D("MS Sans Serif"), -12, {}, _D("Label123 Panel7"), true},
        {_D("MS Sans Serif"), -14, {}, _D("Button45 Edit98"), true},
    };
    // A run's first draw shows its glyphs; the later ones go through its mask.
    const TColor Colors[] = {clBlack, clBtnHighlight, 0x2060C0, clBlack};
    const TColor Stripes[] = {clWhite, clBtnFace, clNavy, 0x3080C0, clBlack};
    const TFontMapping Fonts(96);
    constexpr int W = 200, H = 48;
    const RECT Cut{10, 25, 60, 33}; // through the second line's glyphs
    for (const TCase& Case : Cases) {
        TFont Font;
        Font.SetName(Case.Face);
        Font.SetHeight(Case.Height);
        Font.SetStyle(Case.Style);
        const std::string Utf8 = StringToUTF8(Case.Text);
        const TFontMetrics Metrics = Fonts.Metrics(Font);
        ASSERT_NE(Metrics.Selection, nullptr) << Utf8;
        TTextRun Scratch;
        const TTextRun& Run = TFontMapping::Layout(Metrics, Utf8, Scratch);
        const int Limit = Font.TextWidth(Case.Text);
        const bool Narrowed = Run.Advance > Limit && Limit > 0;
        for (const TColor Color : Colors) {
            TImageSurface Masked(W, H), Shown(W, H);
            for (TImageSurface* Image : {&Masked, &Shown}) {
                cairo_t* Cr = cairo_create(Image->Surface());
                {
                    TCairoCanvas C(Cr, Fonts);
                    for (int X = 0; X < W; X += 7)
                        C.FillRect({X, 0, X + 7, H}, Stripes[X / 7 % 5]);
                    C.Translate(3, 2);
                    C.SetFont(Font);
                    for (const bool Clipped : {false, true}) {
                        TCairoCanvas::TState Keep(C);
                        const int Top = Clipped ? 22 : 0;
                        if (Clipped) C.Clip(Cut);
                        if (Image == &Masked) {
                            C.TextOut(2, Top, Case.Text, Color);
                            continue;
                        }
                        // As cairo shows the run, glyph by glyph.
                        C.SetSource(Color);
                        cairo_set_scaled_font(Cr, Run.Font);
                        cairo_translate(Cr, 2, Top + Metrics.Ascent);
                        if (Narrowed) {
                            cairo_scale(Cr, Limit / Run.Advance, 1);
                            cairo_move_to(Cr, 0, 0);
                            cairo_show_text(Cr, Utf8.c_str());
                        } else {
                            cairo_show_glyphs(Cr, Run.Glyphs.data(),
                                              static_cast<int>(Run.Glyphs.size()));
                        }
                    }
                }
                cairo_destroy(Cr);
                cairo_surface_flush(Image->Surface());
            }
            EXPECT_TRUE(Masked.SamePixels(Shown)) << Utf8 << " in " << std::hex << Color;
        }
        if (Case.Masked) {
            int None = 0; // the mask is made by now
            EXPECT_NE(TFontMapping::Mask(Run, Utf8, Narrowed ? Limit / Run.Advance : 1, None),
                      nullptr)
                << Utf8;
        }
    }
}

// Rows are composited several pixels at a time, with the rest one by one: every
// coverage, over unders of every kind, in rows of every remainder, from any start.
TEST(TextMask, ARowCompositesAsEachOfItsPixelsDoes) {
    // Each value once, in turn, then a few more in no order.
    std::vector<unsigned char> Coverage(256 + 7);
    for (size_t I = 0; I < Coverage.size(); ++I)
        Coverage[I] = static_cast<unsigned char>(I < 256 ? I : I * 37 % 256);
    std::vector<uint32_t> Under(Coverage.size());
    uint32_t Seed = 12345;
    for (uint32_t& P : Under)
        P = Seed = Seed * 1103515245u + 12345u;
    Under[3] = 0x00000000;
    Under[4] = 0xFFFFFFFF;
    for (const uint32_t Pixel : {0xFF000000u, 0xFFFFFFFFu, 0xFF2060C0u, 0xFFC0C0C0u})
        for (const size_t Start : {0, 1, 3})
            for (const size_t Count : {size_t(0), size_t(1), size_t(3), size_t(4), size_t(5),
                                       size_t(7), Coverage.size() - Start}) {
                std::vector<uint32_t> Row = Under, Each = Under;
                TTextMask::OverRow(Row.data() + Start, Coverage.data() + Start, Count, Pixel);
                for (size_t I = Start; I < Start + Count; ++I)
                    Each[I] = TTextMask::Over(Each[I], Pixel, Coverage[I]);
                EXPECT_EQ(Row, Each)
                    << std::hex << Pixel << std::dec << " from " << Start << ", " << Count;
            }
}

// A picture makes a bounded number of masks: the captions a drag shows anew at a size
// all come due at once, and those past the bound make theirs in the pictures after,
// drawn glyph by glyph until then.
TEST(CairoCanvas, APictureMakesItsShareOfMasksAndLeavesTheRestForLaterOnes) {
    const TFontMapping Fonts(96);
    TFont Font;
    Font.SetName(_D("MS Sans Serif"));
    Font.SetHeight(-11);
    const TFontMetrics Metrics = Fonts.Metrics(Font);
    ASSERT_NE(Metrics.Selection, nullptr);
    std::vector<String> Texts;
    for (int I = 0; I < 150; ++I)
        Texts.push_back(_D("Due caption ") + IntToStr(I));
    auto Picture = [&] {
        TImageSurface Image(120, 20);
        cairo_t* Cr = cairo_create(Image.Surface());
        {
            TCairoCanvas C(Cr, Fonts);
            C.SetFont(Font);
            for (const String& Text : Texts)
                C.TextOut(0, 0, Text, clBlack);
        }
        cairo_destroy(Cr);
    };
    auto Masked = [&] {
        int Count = 0;
        for (const String& Text : Texts) {
            const std::string Utf8 = StringToUTF8(Text);
            TTextRun Scratch;
            const TTextRun& Run = TFontMapping::Layout(Metrics, Utf8, Scratch);
            const int Limit = Font.TextWidth(Text);
            int None = 0;
            Count += TFontMapping::Mask(Run, Utf8, Run.Advance > Limit ? Limit / Run.Advance : 1,
                                        None) != nullptr;
        }
        return Count;
    };
    Picture();
    EXPECT_EQ(Masked(), 0); // first draws
    Picture();
    const int First = Masked();
    EXPECT_GT(First, 0);
    EXPECT_LT(First, 150);
    Picture();
    EXPECT_EQ(Masked(), 150);

    // A caller with nothing left to make leaves a due run due.
    const std::string Utf8 = "Due once more";
    TTextRun Scratch;
    const TTextRun& Run = TFontMapping::Layout(Metrics, Utf8, Scratch);
    int None = 0, One = 1;
    EXPECT_EQ(TFontMapping::Mask(Run, Utf8, 1, One), nullptr);
    EXPECT_EQ(One, 1);
    EXPECT_EQ(TFontMapping::Mask(Run, Utf8, 1, None), nullptr);
    EXPECT_NE(TFontMapping::Mask(Run, Utf8, 1, One), nullptr);
    EXPECT_EQ(One, 0);
}

// What a state draws through cairo, arcs, lines and glyphs, lands as if its origin and
// clip, and those of the states round it, had been given to cairo as they were made: a
// state drawn on the pixels alone gives cairo nothing, so these come later, after
// siblings that did draw through cairo and had cairo's state put back. The same figures
// drawn by hand on cairo are the reference.
TEST(CairoCanvas, DrawingThroughCairoKeepsToTheStateInForce) {
    const TFontMapping Fonts(96);
    TFont Font;
    Font.SetName(_D("MS Sans Serif"));
    Font.SetHeight(-11);
    // Text not drawn before, so that the first picture shows its glyphs through cairo.
    const String Text = _D("Deferred clip 7319");
    auto Disc = [](cairo_t* Cr, double X, double Y) {
        cairo_arc(Cr, X, Y, 12, 0, 6.3);
        cairo_set_source_rgb(Cr, 0.8, 0.1, 0.1);
        cairo_fill(Cr);
    };
    auto Diagonal = [](cairo_t* Cr) {
        cairo_move_to(Cr, -20, -20);
        cairo_line_to(Cr, 120, 90);
        cairo_set_source_rgb(Cr, 0, 0, 0.6);
        cairo_set_line_width(Cr, 3);
        cairo_stroke(Cr);
    };
    TImageSurface Canvas(100, 70), ByHand(100, 70);
    {
        cairo_t* Cr = cairo_create(Canvas.Surface());
        {
            TCairoCanvas C(Cr, Fonts);
            C.FillRect({0, 0, 100, 70}, clWhite);
            TCairoCanvas::TState Outer(C);
            C.Translate(10, 8);
            C.Clip({0, 0, 60, 45});
            C.SetFont(Font);
            {
                TCairoCanvas::TState Drawn(C);
                C.Translate(5, 5);
                C.Clip({0, 0, 14, 14});
                Disc(C.Context(), 7, 7);
            }
            {
                TCairoCanvas::TState Filled(C);
                C.Translate(30, 0);
                C.Clip({0, 0, 20, 20});
                C.FillRect({-10, -10, 40, 40}, clLime);
            }
            C.TextOut(-6, 24, Text, clBlack);
            Diagonal(C.Context());
            {
                TCairoCanvas::TState Nested(C);
                C.Clip({40, 30, 80, 80});
                {
                    TCairoCanvas::TState Inner(C);
                    C.Translate(2, 2);
                    Disc(C.Context(), 45, 35);
                }
                Disc(C.Context(), 58, 44);
            }
        }
        Diagonal(Cr);
        cairo_destroy(Cr);
    }
    {
        cairo_t* Cr = cairo_create(ByHand.Surface());
        auto ClipTo = [Cr](double X, double Y, double W, double H) {
            cairo_rectangle(Cr, X, Y, W, H);
            cairo_clip(Cr);
        };
        cairo_set_source_rgb(Cr, 1, 1, 1);
        cairo_paint(Cr);
        cairo_save(Cr);
        cairo_translate(Cr, 10, 8);
        ClipTo(0, 0, 60, 45);
        cairo_save(Cr);
        cairo_translate(Cr, 5, 5);
        ClipTo(0, 0, 14, 14);
        Disc(Cr, 7, 7);
        cairo_restore(Cr);
        cairo_save(Cr);
        cairo_translate(Cr, 30, 0);
        ClipTo(0, 0, 20, 20);
        cairo_set_source_rgb(Cr, 0, 1, 0);
        cairo_paint(Cr);
        cairo_restore(Cr);
        {
            // A canvas made on the context as it is now takes its origin and clip.
            TCairoCanvas C(Cr, Fonts);
            C.SetFont(Font);
            C.TextOut(-6, 24, Text, clBlack);
        }
        Diagonal(Cr);
        cairo_save(Cr);
        ClipTo(40, 30, 40, 50);
        cairo_save(Cr);
        cairo_translate(Cr, 2, 2);
        Disc(Cr, 45, 35);
        cairo_restore(Cr);
        Disc(Cr, 58, 44);
        cairo_restore(Cr);
        cairo_restore(Cr);
        Diagonal(Cr);
        cairo_destroy(Cr);
    }
    for (TImageSurface* Image : {&Canvas, &ByHand})
        cairo_surface_flush(Image->Surface());
    EXPECT_TRUE(Canvas.SamePixels(ByHand));
}

} // namespace

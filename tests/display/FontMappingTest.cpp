// Fonts as the painter and the window show them: the family for a face name, the
// size in pixels, and what is selected into a cairo context.
#include "display/TFontMapping.h"
#include "support/DesktopFixture.h"

#include <gtest/gtest.h>

namespace {

using FontMapping = DesktopFixture;

TEST_F(FontMapping, HostFacesBecomeDejaVuAndOtherNamesGoToFontconfigAsTheyAre) {
    struct {
        const char* Face;
        const char* Family;
        double Width;
    } Cases[] = {
        {"MS Sans Serif", "DejaVu Sans", 0.9},    {"ms sans serif", "DejaVu Sans", 0.9},
        {"Tahoma", "DejaVu Sans", 0.9},           {"Times New Roman", "DejaVu Serif", 0.9},
        {"Courier New", "DejaVu Sans Mono", 1.0}, {"DejaVu Sans Mono", "DejaVu Sans Mono", 1.0},
        {"Some Face", "Some Face", 1.0},
    };
    cairo_surface_t* S = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* Cr = cairo_create(S);
    TFont Font;
    Font.SetSize(12);
    for (const auto& C : Cases) {
        const String Face = UTF8ToString(C.Face);
        EXPECT_EQ(TFontMapping::Family(Face), C.Family) << C.Face;
        EXPECT_DOUBLE_EQ(TFontMapping::WidthFactor(Face), C.Width) << C.Face;
        Font.SetName(Face);
        TFontMapping(96).Select(Cr, Font);
        EXPECT_STREQ(cairo_toy_font_face_get_family(cairo_get_font_face(Cr)), C.Family) << C.Face;
        cairo_matrix_t M;
        cairo_get_font_matrix(Cr, &M);
        EXPECT_DOUBLE_EQ(M.xx, 16 * C.Width) << C.Face;
        EXPECT_DOUBLE_EQ(M.yy, 16) << C.Face;
    }
    Font.SetStyle(TFontStyles{fsBold, fsItalic});
    TFontMapping(96).Select(Cr, Font);
    EXPECT_EQ(cairo_toy_font_face_get_weight(cairo_get_font_face(Cr)), CAIRO_FONT_WEIGHT_BOLD);
    EXPECT_EQ(cairo_toy_font_face_get_slant(cairo_get_font_face(Cr)), CAIRO_FONT_SLANT_ITALIC);
    cairo_destroy(Cr);
    cairo_surface_destroy(S);
}

TEST_F(FontMapping, PixelSizeIsThePointSizeAtTheScreensPixelsPerInch) {
    TFont Font;
    Font.SetSize(8);
    EXPECT_DOUBLE_EQ(TFontMapping(96).PixelSize(Font), 8 * 96 / 72.0);
    EXPECT_DOUBLE_EQ(TFontMapping(120).PixelSize(Font), 8 * 120 / 72.0);
    EXPECT_EQ(TFontMapping(0).PixelsPerInch(), 96) << "a screen that reports none";
    Font.SetSize(16);
    EXPECT_DOUBLE_EQ(TFontMapping(96).PixelSize(Font), 16 * 96 / 72.0);
    // A positive Height is a cell height, which holds the leading: a smaller em
    // than a character height of the same number.
    Font.SetHeight(16);
    const double Cell = TFontMapping(96).PixelSize(Font);
    Font.SetHeight(-16);
    const double Character = TFontMapping(96).PixelSize(Font);
    EXPECT_DOUBLE_EQ(Character, 16);
    EXPECT_LT(Cell, Character);
    EXPECT_GT(Cell, 12);
}

} // namespace

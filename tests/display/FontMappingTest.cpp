// Fonts as the painter and the window show them: the stand-in file or family for
// a face name, the size in pixels, and the cell that is selected into a cairo context.
#include "display/TFaceMeasure.h"
#include "display/TFontMapping.h"
#include "support/DesktopFixture.h"
#include "vcl/stdctrls/TLabel.h"

#include <gtest/gtest.h>

namespace {

using FontMapping = DesktopFixture;

// The host's faces come from their stand-in files; a test that asserts a size
// names the face it measures and needs its package (the Makefile installs both).
void RequireFace(const char* Face) {
    ASSERT_FALSE(TFontMapping::FaceFile(UTF8ToString(Face)).empty())
        << Face << ": install fonts-wine and fonts-liberation2";
}

TEST_F(FontMapping, HostFacesComeFromTheirStandInFilesAndOtherNamesFromFontconfig) {
    struct {
        const char* Face;
        bool Bold;
        const char* File; // the end of its path; none: fontconfig's family
        const char* Family;
    } Cases[] = {
        {"MS Sans Serif", false, "wine/fonts/ms_sans_serif.ttf", ""},
        {"ms sans serif", true, "wine/fonts/ms_sans_serif.ttf", ""}, // emboldened, as the host does
        {"MS Shell Dlg 2", false, "wine/fonts/tahoma.ttf", ""},
        {"Tahoma", true, "wine/fonts/tahomabd.ttf", ""},
        {"Small Fonts", false, "wine/fonts/small_fonts.ttf", ""},
        {"Marlett", false, "wine/fonts/marlett.ttf", ""},
        {"Arial", false, "liberation2/LiberationSans-Regular.ttf", ""},
        {"Times New Roman", true, "liberation2/LiberationSerif-Bold.ttf", ""},
        {"Courier New", false, "liberation2/LiberationMono-Regular.ttf", ""},
        {"Segoe UI", false, nullptr, "DejaVu Sans"},
        {"MS UI Gothic", false, nullptr, "IPAPGothic"},
        {"Some Face", false, nullptr, "Some Face"},
    };
    for (const auto& C : Cases) {
        const String Face = UTF8ToString(C.Face);
        const std::string File = TFontMapping::FaceFile(Face, C.Bold);
        if (C.File) {
            RequireFace(C.Face);
            EXPECT_TRUE(File.ends_with(C.File)) << C.Face << ": " << File;
        } else {
            EXPECT_EQ(File, "") << C.Face;
            EXPECT_EQ(TFontMapping::Family(Face), C.Family) << C.Face;
        }
    }
}

TEST_F(FontMapping, LinesAreAsHighAsTheHostsAndTheEmIsTheCharacterHeight) {
    // The host's cells: MS Sans Serif's three bitmap sizes, Tahoma's cells as the
    // host's designer writes them into form files (TextHeight), a cell asked for
    // with a positive Height, and the sizes at 120 pixels per inch.
    struct {
        const char* Face;
        int Height;
        int PixelsPerInch;
        int Line;
        int Ascent;
    } Cases[] = {
        {"MS Sans Serif", -11, 96, 13, 11}, {"MS Sans Serif", -13, 96, 16, 13},
        {"MS Sans Serif", -16, 96, 20, 16}, {"MS Sans Serif", 13, 96, 13, 11},
        {"Tahoma", -11, 96, 13, 11},        {"Tahoma", -12, 96, 14, 12},
        {"Tahoma", -14, 120, 17, 14},       {"Small Fonts", -9, 96, 11, 9},
        {"Arial", -11, 96, 12, 10},
    };
    cairo_surface_t* S = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* Cr = cairo_create(S);
    for (const auto& C : Cases) {
        RequireFace(C.Face);
        TFont Font;
        Font.SetPixelsPerInch(C.PixelsPerInch);
        Font.SetName(UTF8ToString(C.Face));
        Font.SetHeight(C.Height);
        const TFontMetrics M = TFontMapping(C.PixelsPerInch).Select(Cr, Font);
        EXPECT_TRUE(M.HostFace) << C.Face;
        EXPECT_EQ(M.Ascent + M.Descent, C.Line) << C.Face << " " << C.Height;
        EXPECT_EQ(M.Ascent, C.Ascent) << C.Face << " " << C.Height;
        const bool Scalable = std::string(C.Face) == "Tahoma" || std::string(C.Face) == "Arial";
        if (Scalable) {
            EXPECT_DOUBLE_EQ(M.Em, -C.Height) << C.Face;
        }
    }
    cairo_destroy(Cr);
    cairo_surface_destroy(S);
}

TEST_F(FontMapping, PointSizesAtAnotherScreenGoThroughPoints) {
    TFont Font;
    Font.SetPixelsPerInch(96);
    Font.SetSize(8);
    EXPECT_DOUBLE_EQ(TFontMapping(96).RequestedHeight(Font), 11);
    EXPECT_DOUBLE_EQ(TFontMapping(120).RequestedHeight(Font), 13);
    EXPECT_EQ(TFontMapping(0).PixelsPerInch(), 96) << "a screen that reports none";
    Font.SetHeight(16);
    EXPECT_DOUBLE_EQ(TFontMapping(96).RequestedHeight(Font), -16) << "a cell";
    Font.SetHeight(0);
    EXPECT_DOUBLE_EQ(TFontMapping(96).RequestedHeight(Font), 11) << "the default size";
}

// The library's measures are the faces' once the display installs its measure, and
// the fixed metrics of the host's default face without one.
TEST_F(FontMapping, TheLibrarysTextMeasuresAreTheFacesOnceInstalled) {
    RequireFace("MS Sans Serif");
    RequireFace("Tahoma");
    TFont Font; // MS Sans Serif, Height -11
    const String Caption = _D("Source Formatter");
    ASSERT_EQ(TTextMeasure::Current(), nullptr);
    EXPECT_EQ(Font.TextHeight(), 13);
    EXPECT_EQ(Font.TextWidth(_D("x")), 5);
    EXPECT_EQ(Font.TextWidth(Caption), 16 * 5);
    const TFaceMeasure Measure;
    TTextMeasure::Install(&Measure);
    EXPECT_EQ(Font.TextHeight(), 13);
    EXPECT_EQ(Font.TextWidth(_D("x")), 5) << "the host's average character width";
    const int Drawn = Font.TextWidth(Caption);
    EXPECT_EQ(Font.TextWidth(_D("")), 0);
    Font.SetName(_D("Tahoma"));
    Font.SetHeight(-12);
    EXPECT_EQ(Font.TextHeight(), 14);
    // An auto-sized label takes the width its caption is drawn at.
    TLabel Label(nullptr);
    Label.SetCaption(Caption);
    Label.SetAutoSize(true);
    EXPECT_EQ(Label.Width(), Drawn);
    EXPECT_EQ(Label.Height(), 13);
    TTextMeasure::Install(nullptr);
}

} // namespace

// Pictures of the host's other graphic classes, read from form files and drawn: a
// PNG image, a JPEG image (with the size its class writes first), GIF images,
// metafiles and an icon with its mask, each kept as read; and a tool button's image from its bar's
// image list, by the index its action gives it.
#include "PaintFixture.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TWriter.h"
#include "vcl/comctrls/TToolBar.h"
#include "vcl/comctrls/TToolButton.h"
#include "vcl/extctrls/TImage.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Left half red, right half blue, 16 x 8, as libjpeg writes it at quality 90.
const char* const JpegHex = "FFD8FFE000104A46494600010100000100010000FFDB00430003020203020203030303"
                            "04030304050805050404050A07"
                            "0706080C0A0C0C0B0A0B0B0D0E12100D0E110E0B0B1016101113141515150C0F171816"
                            "141812141514FFDB0043010304"
                            "0405040509050509140D0B0D1414141414141414141414141414141414141414141414"
                            "14141414141414141414141414"
                            "1414141414141414141414141414FFC00011080008001003012200021101031101FFC4"
                            "00160001010100000000000000"
                            "000000000000000708FFC40014100100000000000000000000000000000000FFC40015"
                            "01010100000000000000000000"
                            "000000000708FFC40018110002030000000000000000000000000000084583C3FFDA00"
                            "0C03010002110311003F00CE88"
                            "101C16598A3628D61A2AEC8FFFD9";

std::string FromHex(const std::string& Hex) {
    std::string Bytes;
    for (size_t I = 0; I + 1 < Hex.size(); I += 2)
        Bytes += static_cast<char>(std::stoi(Hex.substr(I, 2), nullptr, 16));
    return Bytes;
}

std::string Hex(const std::string& Bytes) {
    static const char* Digits = "0123456789ABCDEF";
    std::string Out;
    for (unsigned char C : Bytes)
        Out += std::string{Digits[C >> 4], Digits[C & 15]};
    return Out;
}

std::string LE(uint32_t V) {
    return {char(V & 0xFF), char(V >> 8 & 0xFF), char(V >> 16 & 0xFF), char(V >> 24)};
}

// 16 x 8, the left half red and the right half blue, as cairo writes a PNG.
std::string Png() {
    cairo_surface_t* S = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 8);
    cairo_t* Cr = cairo_create(S);
    cairo_set_source_rgb(Cr, 1, 0, 0);
    cairo_rectangle(Cr, 0, 0, 8, 8);
    cairo_fill(Cr);
    cairo_set_source_rgb(Cr, 0, 0, 1);
    cairo_rectangle(Cr, 8, 0, 8, 8);
    cairo_fill(Cr);
    cairo_destroy(Cr);
    std::string Out;
    cairo_surface_write_to_png_stream(
        S,
        [](void* Closure, const unsigned char* Data, unsigned int Length) {
            static_cast<std::string*>(Closure)->append(reinterpret_cast<const char*>(Data), Length);
            return CAIRO_STATUS_SUCCESS;
        },
        &Out);
    cairo_surface_destroy(S);
    return Out;
}

// An icon of one 16 x 8 image at 24 bits: red on the left, blue on the right, its
// mask leaving out the right half.
std::string Icon() {
    std::string Colours, Mask;
    for (int Y = 0; Y < 8; ++Y) {
        for (int X = 0; X < 16; ++X)
            Colours += X < 8 ? std::string("\x00\x00\xFF", 3) : std::string("\xFF\x00\x00", 3);
        Mask += std::string("\x00\xFF\x00\x00", 4);
    }
    const std::string Dib = LE(40) + LE(16) + LE(16) + std::string("\x01\x00\x18\x00", 4) + LE(0) +
                            LE(0) + LE(0) + LE(0) + LE(0) + LE(0) + Colours + Mask;
    return std::string("\x00\x00\x01\x00\x01\x00", 6) + std::string("\x10\x08\x00\x00", 4) +
           std::string("\x01\x00\x18\x00", 4) + LE(static_cast<uint32_t>(Dib.size())) + LE(22) +
           Dib;
}

// 16 x 8 as giflib writes them: the top half red on the left and blue on the right,
// the bottom half green. Stored interlaced, the rows come in four passes; with blue
// as the transparent colour and only the top half stored, the form shows through
// the right and the bottom.
const char* const GifHex =
    "47494638396110000800910000FF00000000FF00FF000000002C0000000010000800000214846FA1AB88CCDC"
    "814B261A84DEBCFB0F86625800003B";
const char* const InterlacedGifHex =
    "47494638396110000800910000FF00000000FF00FF000000002C0000000010000800400215846FA1ABE20FA3"
    "408831891F3D76EDD405D9484605003B";
const char* const TransparentGifHex =
    "47494638396110000800910000FF00000000FF00FF0000000021F90401000001002C00000000100004000002"
    "0C846FA1AB88CCDC814B261A0A003B";

class PictureFormats : public PaintFixture {
protected:
    TImage* Read(const std::string& Class, const std::string& Data, int Width = 32,
                 int Height = 16) {
        const std::string Text =
            "object F: TForm\n  Left = 0\n  Top = 0\n  ClientWidth = 160\n"
            "  ClientHeight = 120\n  Color = clWhite\n"
            "  object I: TImage\n    Left = 10\n    Top = 10\n"
            "    Width = " +
            std::to_string(Width) + "\n    Height = " + std::to_string(Height) +
            "\n    Picture.Data = {" + Hex(static_cast<char>(Class.size()) + Class + Data) +
            "}\n    Stretch = True\n  end\nend\n";
        Form = std::make_unique<TForm>(nullptr);
        ReadComponentFromFormFile(Text, _D("Test.dfm"), Form.get());
        return DynamicCast<TImage>(Form->FindComponent(_D("I")));
    }
    // The form written and read again holds the picture's data as it was read.
    void ExpectKeptOnWriting(const std::string& Data) {
        TForm Again(nullptr);
        ReadComponentFromFormFile(WriteComponentToBinary(Form.get()), _D("Again.dfm"), &Again);
        auto* Back = DynamicCast<TImage>(Again.FindComponent(_D("I")));
        ASSERT_TRUE(Back);
        EXPECT_EQ(Back->Picture()->OtherData(), Data);
    }
};

TEST_F(PictureFormats, PngJpegAndIconPicturesAreDrawnAndKept) {
    const std::string Jpeg = FromHex(JpegHex);
    struct {
        const char* Class;
        std::string Data;
        bool RightShown;
    } Cases[] = {
        {"TPngImage", Png(), true},
        {"TJPEGImage", LE(static_cast<uint32_t>(Jpeg.size())) + Jpeg, true},
        {"TIcon", Icon(), false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Class);
        TImage* Image = Read(C.Class, C.Data);
        ASSERT_TRUE(Image);
        EXPECT_EQ(Image->Picture()->OtherClass(), UTF8ToString(C.Class));
        EXPECT_EQ(Image->Picture()->Width(), 16);
        EXPECT_EQ(Image->Picture()->Height(), 8);
        const TImageSurface I = Render();
        // Stretched to 32 x 16: red on the left half, the right half blue or left out.
        const uint32_t Left = I.PixelRGB(16, 18), Right = I.PixelRGB(36, 18);
        EXPECT_GT(Left & 0xFF, 0xE0u) << std::hex << Left;
        EXPECT_LT(Left >> 16 & 0xFF, 0x20u) << std::hex << Left;
        if (C.RightShown)
            EXPECT_GT(Right >> 16 & 0xFF, 0xE0u) << std::hex << Right;
        else
            EXPECT_EQ(Right, Rgb(clWhite)) << "the mask leaves it out";
        ExpectKeptOnWriting(C.Data);
    }
}

// Found by fuzzing: a JPEG whose data goes on after its scan with a second frame
// fails only as it ends, and what the decoder had made was freed twice.
TEST_F(PictureFormats, AJpegDamagedAfterItsPixelsDrawsNothingAndIsKept) {
    std::ifstream In(SCALVANE_CORPUS "/../fuzz-findings/picture--jpeg-frame-after-scan.jpg",
                     std::ios::binary);
    const std::string Data{std::istreambuf_iterator<char>(In), {}};
    ASSERT_FALSE(Data.empty());
    TImage* Image = Read("TJPEGImage", Data);
    ASSERT_TRUE(Image);
    // The first frame is the left half red, the right half blue picture; the second
    // frame's marker ends it as damaged, so nothing is drawn.
    EXPECT_EQ(Render().PixelRGB(16, 13), Rgb(clWhite));
    EXPECT_EQ(Image->Picture()->OtherData(), Data);
}

// Found by fuzzing: a metafile's bitmap record whose source rows, counted from the
// bitmap's bottom, lie beyond any int; working out the first row overflowed.
TEST_F(PictureFormats, AMetafileBitmapFromRowsBeyondAnyIntIsPlayedAndKept) {
    std::ifstream In(SCALVANE_CORPUS
                     "/../fuzz-findings/picture--emf-stretchdibits-source-rows-overflow.emf",
                     std::ios::binary);
    const std::string Data{std::istreambuf_iterator<char>(In), {}};
    ASSERT_FALSE(Data.empty());
    TImage* Image = Read("TMetafile", Data);
    ASSERT_TRUE(Image);
    Render();
    EXPECT_EQ(Image->Picture()->OtherData(), Data);
}

TEST_F(PictureFormats, GifPicturesAreDrawnWithTheirTransparencyAndKept) {
    const struct {
        const char* Name;
        std::string Data;
        bool Transparent;
    } Cases[] = {
        {"plain", FromHex(GifHex), false},
        {"interlaced", FromHex(InterlacedGifHex), false},
        {"transparent, half stored", FromHex(TransparentGifHex), true},
        {"after the size its class may write first",
         LE(static_cast<uint32_t>(FromHex(GifHex).size())) + FromHex(GifHex), false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TImage* Image = Read("TGIFImage", C.Data);
        ASSERT_TRUE(Image);
        EXPECT_EQ(Image->Picture()->Width(), 16);
        EXPECT_EQ(Image->Picture()->Height(), 8);
        const TImageSurface I = Render();
        // Stretched to 32 x 16 at 10, 10: the top half at y 10 to 18, the bottom below.
        const uint32_t TopLeft = I.PixelRGB(16, 13), TopRight = I.PixelRGB(36, 13),
                       Bottom = I.PixelRGB(26, 23);
        EXPECT_EQ(TopLeft, Rgb(clRed)) << std::hex << TopLeft;
        EXPECT_EQ(TopRight, C.Transparent ? Rgb(clWhite) : Rgb(clBlue)) << std::hex << TopRight;
        EXPECT_EQ(Bottom, C.Transparent ? Rgb(clWhite) : Rgb(clLime)) << std::hex << Bottom;
        ExpectKeptOnWriting(C.Data);
    }
    // A damaged GIF draws nothing and is kept as read all the same.
    std::string Damaged = FromHex(GifHex);
    Damaged.resize(Damaged.size() - 12);
    TImage* Image = Read("TGIFImage", Damaged);
    ASSERT_TRUE(Image);
    EXPECT_EQ(Render().PixelRGB(16, 13), Rgb(clWhite));
    EXPECT_EQ(Image->Picture()->OtherData(), Damaged);
}

// The same 100 x 50 picture as an enhanced and as a placeable Windows metafile: a
// red rectangle in the top left quarter, a blue ellipse in the top right one, both
// without a frame (the null pen), a green line three pixels wide across at 30, and
// "WW" in black from 5, 32 on a transparent background; then a blue quarter of a
// circle round 80, 40 from its right to its top, and a bitmap of two pixels, yellow
// and cyan, stretched over 62, 42 to 78, 48. The Windows one deletes its first
// brush and makes the next in its slot.
std::string Dib() {
    return LE(40) + LE(2) + LE(1) + std::string("\x01\x00\x18\x00", 4) + LE(0) + LE(8) + LE(0) +
           LE(0) + LE(0) + LE(0) + std::string("\x00\xFF\xFF\xFF\xFF\x00\x00\x00", 8);
}

std::string Emf() {
    std::string Records;
    auto Record = [&](uint32_t Type, std::initializer_list<uint32_t> Values) {
        Records += LE(Type) + LE(static_cast<uint32_t>(8 + 4 * Values.size()));
        for (uint32_t V : Values)
            Records += LE(V);
    };
    Record(39, {1, 0, 0x0000FF, 0}); // a solid red brush
    Record(37, {1});
    Record(37, {0x80000008}); // the null pen
    Record(43, {0, 0, 50, 25});
    Record(39, {2, 0, 0xFF0000, 0});
    Record(37, {2});
    Record(42, {50, 0, 100, 25});
    Record(38, {3, 0, 3, 0, 0x00FF00}); // a green pen three wide
    Record(37, {3});
    Record(27, {0, 30});
    Record(54, {100, 30});
    Record(18, {1}); // transparent text
    std::string Face;
    for (char C : std::string("DejaVu Sans"))
        Face += std::string{C, '\0'};
    Face.resize(64, '\0');
    Records += LE(82) + LE(12 + 92) + LE(4) + LE(static_cast<uint32_t>(-20)) + LE(0) + LE(0) +
               LE(0) + LE(400) + std::string(8, '\0') + Face;
    Record(37, {4});
    const std::string Text("W\0W\0", 4);
    // The reference, two characters at offset 76, no options, no box, no spacing.
    Records += LE(84) + LE(76 + 4) + LE(0) + LE(0) + LE(0) + LE(0) + LE(1) + LE(0) + LE(0) + LE(5) +
               LE(32) + LE(2) + LE(76) + LE(0) + LE(0) + LE(0) + LE(0) + LE(0) + LE(0) + Text;
    Record(47, {60, 20, 100, 60, 100, 40, 80, 20});
    Records += LE(81) + LE(80 + 48) + LE(0) + LE(0) + LE(0) + LE(0) + LE(62) + LE(42) + LE(0) +
               LE(0) + LE(2) + LE(1) + LE(80) + LE(40) + LE(120) + LE(8) + LE(0) + LE(0x00CC0020) +
               LE(16) + LE(6) + Dib();
    Record(14, {0, 16, 20});
    // A 96 dpi reference device; the frame 100 x 50 pixels in hundredths of a millimetre.
    std::string Header = LE(1) + LE(88) + LE(0) + LE(0) + LE(99) + LE(49) + LE(0) + LE(0) +
                         LE(2646) + LE(1323) + LE(0x464D4520) + LE(0x10000) +
                         LE(static_cast<uint32_t>(88 + Records.size())) + LE(15) +
                         std::string("\x05\x00\x00\x00", 4) + LE(0) + LE(0) + LE(0) + LE(1920) +
                         LE(1920) + LE(508) + LE(508);
    return Header + Records;
}

std::string Wmf() {
    auto Word = [](int V) { return std::string{char(V & 0xFF), char(V >> 8 & 0xFF)}; };
    std::string Records;
    auto Record = [&](int Function, std::initializer_list<int> Words) {
        Records += LE(static_cast<uint32_t>(3 + Words.size())) + Word(Function);
        for (int W : Words)
            Records += Word(W);
    };
    Record(0x02FC, {0, 0x00FF, 0x0000, 0}); // a solid red brush, in slot 0
    Record(0x012D, {0});
    Record(0x02FA, {5, 0, 0, 0, 0}); // a null pen, in slot 1
    Record(0x012D, {1});
    Record(0x041B, {25, 50, 0, 0}); // bottom, right, top, left
    Record(0x01F0, {0});
    Record(0x02FC, {0, 0x0000, 0x00FF, 0}); // blue, in slot 0 again
    Record(0x012D, {0});
    Record(0x0418, {25, 100, 0, 50});
    Record(0x02FA, {0, 3, 0, 0xFF00, 0}); // a green pen three wide, in slot 2
    Record(0x012D, {2});
    Record(0x0214, {30, 0}); // y, x
    Record(0x0213, {30, 100});
    Record(0x0102, {1});
    std::string Font = Word(-20 & 0xFFFF) + std::string(6, '\0') + Word(400) +
                       std::string(8, '\0') + "DejaVu Sans";
    Font.resize(50, '\0');
    Records += LE(static_cast<uint32_t>(3 + Font.size() / 2)) + Word(0x02FB) + Font;
    Record(0x012D, {3});
    Record(0x0521, {2, 'W' | 'W' << 8, 32, 5});
    Record(0x081A, {20, 80, 40, 100, 60, 100, 20, 60});
    Records += LE(3 + 11 + 24) + Word(0x0F43) + Word(0x0020) + Word(0x00CC) + Word(0) + Word(1) +
               Word(2) + Word(0) + Word(0) + Word(6) + Word(16) + Word(42) + Word(62) + Dib();
    Record(0x0000, {});
    const std::string Header = Word(1) + Word(9) + Word(0x0300) +
                               LE(static_cast<uint32_t>(9 + Records.size() / 2)) + Word(4) +
                               LE(30) + Word(0);
    std::string Placeable =
        LE(0x9AC6CDD7) + Word(0) + Word(0) + Word(0) + Word(100) + Word(50) + Word(96) + LE(0);
    int Sum = 0;
    for (size_t I = 0; I < Placeable.size(); I += 2)
        Sum ^= static_cast<uint8_t>(Placeable[I]) | static_cast<uint8_t>(Placeable[I + 1]) << 8;
    return Placeable + Word(Sum) + Header + Records;
}

TEST_F(PictureFormats, MetafilesPlayTheirLinesShapesAndText) {
    const struct {
        const char* Name;
        std::string Data;
    } Cases[] = {{"enhanced", Emf()}, {"placeable Windows", Wmf()}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TImage* Image = Read("TMetafile", C.Data, 100, 50);
        ASSERT_TRUE(Image);
        EXPECT_EQ(Image->Picture()->Width(), 100);
        EXPECT_EQ(Image->Picture()->Height(), 50);
        const TImageSurface I = Render();
        // The picture stands at 10, 10.
        EXPECT_EQ(I.PixelRGB(10 + 20, 10 + 10), Rgb(clRed));
        EXPECT_EQ(I.PixelRGB(10 + 75, 10 + 12), Rgb(clBlue)) << "the ellipse's middle";
        EXPECT_EQ(I.PixelRGB(10 + 52, 10 + 2), Rgb(clWhite)) << "outside the ellipse";
        EXPECT_EQ(I.PixelRGB(10 + 40, 10 + 30), Rgb(clLime));
        EXPECT_EQ(I.PixelRGB(10 + 40, 10 + 27), Rgb(clWhite)) << "the line three pixels wide";
        const RECT Text{10 + 5, 10 + 32, 10 + 60, 10 + 50};
        EXPECT_GT(CountOther(I, Text, Rgb(clWhite)), 20) << "the text";
        EXPECT_EQ(CountOther(I, {10 + 60, 10 + 32, 10 + 69, 10 + 41}, Rgb(clWhite)), 0);
        EXPECT_EQ(I.PixelRGB(10 + 92, 10 + 35), Rgb(clBlue)) << "the pie's quarter";
        EXPECT_EQ(I.PixelRGB(10 + 72, 10 + 35), Rgb(clWhite)) << "beside it";
        EXPECT_EQ(I.PixelRGB(10 + 92, 10 + 45), Rgb(clWhite)) << "below it";
        EXPECT_EQ(I.PixelRGB(10 + 64, 10 + 45), Rgb(clYellow)) << "the bitmap";
        EXPECT_EQ(I.PixelRGB(10 + 76, 10 + 45), Rgb(clAqua));
        ExpectKeptOnWriting(C.Data);
        // Cut short or with a count gone wrong, it draws what it can and is kept as read.
        for (size_t At = 1; At < C.Data.size(); At += 7) {
            std::string Damaged = C.Data.substr(0, At);
            if (At + 40 < C.Data.size()) Damaged += std::string(4, '\xFF') + C.Data.substr(At);
            TImage* Cut = Read("TMetafile", Damaged, 100, 50);
            ASSERT_TRUE(Cut);
            Render();
            EXPECT_EQ(Cut->Picture()->OtherData(), Damaged);
        }
    }
}

// An image list as the host's common controls write it: the header, 64 x 16 pixels
// of four 16 x 16 images (red, green, then black), and their masks, which leave out
// the right half of the green one.
std::string ImageListData() {
    auto Bmp = [](int BitCount, const std::string& Palette, const std::string& Rows) {
        const uint32_t Off = 14 + 40 + static_cast<uint32_t>(Palette.size());
        return "BM" + LE(Off + static_cast<uint32_t>(Rows.size())) + LE(0) + LE(Off) + LE(40) +
               LE(64) + LE(16) + std::string("\x01\x00", 2) + static_cast<char>(BitCount) +
               std::string(1, '\0') + LE(0) + LE(static_cast<uint32_t>(Rows.size())) + LE(0) +
               LE(0) + LE(0) + LE(0) + Palette + Rows;
    };
    std::string Colours, Masks;
    for (int Y = 0; Y < 16; ++Y) {
        for (int X = 0; X < 64; ++X)
            Colours += X < 16   ? std::string("\x00\x00\xFF", 3)
                       : X < 32 ? std::string("\x00\xFF\x00", 3)
                                : std::string(3, '\0');
        Masks += std::string("\x00\x00\x00\xFF\x00\x00\x00\x00", 8);
    }
    const std::string Header = std::string("IL\x01\x01", 4) +
                               std::string("\x02\x00\x04\x00\x04\x00", 6) +
                               std::string("\x10\x00\x10\x00", 4) + LE(0xFFFFFFFF) +
                               std::string("\x01\x00", 2) + std::string(8, '\xFF');
    return Header + Bmp(24, "", Colours) +
           Bmp(1, std::string("\x00\x00\x00\x00\xFF\xFF\xFF\x00", 8), Masks);
}

TEST_F(PictureFormats, AToolButtonShowsTheImageItsActionNames) {
    const std::string Text = R"(object F: TForm
  Left = 0
  Top = 0
  ClientWidth = 160
  ClientHeight = 120
  object Bar: TToolBar
    Left = 0
    Top = 0
    Width = 160
    Height = 29
    Images = List
    TabOrder = 0
    object Button: TToolButton
      Left = 0
      Top = 0
      Action = Go
    end
  end
  object List: TImageList
    Left = 8
    Top = 8
    Bitmap = {)" + Hex(ImageListData()) +
                             R"(}
  end
  object Actions: TActionList
    Images = List
    Left = 40
    Top = 8
    object Go: TAction
      Caption = 'Go'
      ImageIndex = 1
    end
  end
end
)";
    Form = std::make_unique<TForm>(nullptr);
    ReadComponentFromFormFile(Text, _D("Test.dfm"), Form.get());
    auto* Button = DynamicCast<TToolButton>(Form->FindComponent(_D("Button")));
    ASSERT_TRUE(Button);
    EXPECT_EQ(Button->ImageIndex(), 1) << "from its action";
    const TImageSurface I = Render();
    const RECT B{Button->Left(), Button->Top(), Button->Left() + Button->Width(),
                 Button->Top() + Button->Height()};
    const auto Green = Extent(I, B, [](uint32_t C) { return C == 0x00FF00; });
    ASSERT_TRUE(Green) << "the list's second image";
    EXPECT_EQ(Green->right - Green->left, 8) << "its mask leaves out the right half";
    EXPECT_EQ(Green->bottom - Green->top, 16);
    EXPECT_FALSE(Extent(I, B, [](uint32_t C) { return C == 0x0000FF; })) << "not the first";
}

} // namespace

// Device-independent bitmaps in pictures: the BMP layouts read and written back
// byte for byte, pixels as a painter reads them, and hostile data refused
// without reading or allocating past what the data holds.
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/TFiler.h"
#include "vcl/classes/TReader.h"
#include "vcl/classes/TWriter.h"
#include "vcl/extctrls/TImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Writes the lowest byte first: LE(0x07E0, 2) gives E0 07. Bits above the given number of bytes
// are dropped.
std::string LE(uint64_t V, int Bytes) {
    std::string S;
    for (int I = 0; I < Bytes; ++I)
        S += static_cast<char>((V >> (8 * I)) & 0xFF);
    return S;
}

// The defaults describe a 24-bit image of one pixel without its pixel bytes. Tests fill this
// struct by position, as in {3, 2, 1, palette, pixels}, so the order of the fields must not
// change.
struct TBmpLayout {
    int32_t Width = 1;
    // A negative height means that the rows are stored from the top down.
    int32_t Height = 1;
    uint16_t BitCount = 24;
    std::string Palette;
    std::string Pixels;
    // 0 stands for the full palette of the bit depth, 256 entries at 8 bits.
    uint32_t ClrUsed = 0;
    // Only the number put into the header. MakeBmp emits forty bytes plus Extra whatever it says,
    // so a size of 124 needs 84 bytes of Extra to be true.
    uint32_t HeaderSize = 40;
    uint16_t Planes = 1;
    uint32_t Compression = 0;
    int64_t OffBitsDelta = 0; // moves the pixel offset away from the palette's end
};

// Extra is what follows the info header's forty bytes: a later header's rest, or masks.
std::string MakeBmp(const TBmpLayout& S, const std::string& Extra = "") {
    // File header, info header, Extra and palette come before the pixels. With 256 palette entries
    // that is 14 + 40 + 1024 = 1078. OffBitsDelta changes the stated numbers but moves no bytes,
    // which makes a contradictory file possible.
    const uint64_t OffBits = 14 + 40 + Extra.size() + S.Palette.size() + S.OffBitsDelta;
    // The casts keep the bit pattern of negative sizes: a height of -2 is stored as FE FF FF FF.
    std::string Info = LE(S.HeaderSize, 4) + LE(static_cast<uint32_t>(S.Width), 4) +
                       LE(static_cast<uint32_t>(S.Height), 4) + LE(S.Planes, 2) +
                       LE(S.BitCount, 2) + LE(S.Compression, 4) + LE(S.Pixels.size(), 4) +
                       LE(2835, 4) + LE(2835, 4) + LE(S.ClrUsed, 4) + LE(0, 4) + Extra;
    return "BM" + LE(OffBits + S.Pixels.size(), 4) + LE(0, 4) + LE(OffBits, 4) + Info + S.Palette +
           S.Pixels;
}

// One palette entry in file order: blue, green, red and a zero byte.
std::string Quad(uint8_t R, uint8_t G, uint8_t B) {
    return {char(B), char(G), char(R), 0};
}
// Red is in the lowest byte, the reverse of the file's order: RGB(10, 20, 30) is 0x1E140A.
uint32_t RGB(uint32_t R, uint32_t G, uint32_t B) {
    return R | G << 8 | B << 16;
}

// A 320 x 240 bitmap with a 256-colour palette, every entry and index in use.
std::string ShowcaseBmp() {
    // A row of 320 one-byte pixels is already a multiple of four, so the loop below adds no
    // padding. Another width might need it.
    TBmpLayout S;
    S.Width = 320;
    S.Height = 240;
    S.BitCount = 8;
    for (int I = 0; I < 256; ++I)
        S.Palette += Quad(static_cast<uint8_t>(I * 7), static_cast<uint8_t>(255 - I),
                          static_cast<uint8_t>(I));
    for (int Y = 0; Y < 240; ++Y)
        for (int X = 0; X < 320; ++X)
            S.Pixels += static_cast<char>((X + 3 * Y) & 0xFF);
    return MakeBmp(S);
}

// The stream form of a picture: a length byte, the class name, the size in four bytes, then the
// whole BMP file.
std::string PictureData(const std::string& Bmp) {
    return "\x07TBitmap" + LE(Bmp.size(), 4) + Bmp;
}

TEST(BitmapTest, EightBitPalettedBitmapKeepsEveryDetail) {
    const std::string Bmp = ShowcaseBmp();
    TBitmap B;
    B.LoadFromBytes(Bmp);
    EXPECT_EQ(B.Width(), 320);
    EXPECT_EQ(B.Height(), 240);
    EXPECT_EQ(B.BitCount(), 8);
    EXPECT_EQ(B.PaletteSize(), 256);
    // Entry 10 was made from 10 * 7, 255 - 10 and 10.
    EXPECT_EQ(B.PaletteRGB(10), RGB(70, 245, 10));
    // Rows are stored bottom-up: the first stored row is the bottom one.
    EXPECT_EQ(B.PixelRGB(0, 239), B.PaletteRGB(0));
    // The top row is stored last, as row 239, so the index is (5 + 717) & 0xFF = 210.
    EXPECT_EQ(B.PixelRGB(5, 0), B.PaletteRGB((5 + 3 * 239) & 0xFF));
    EXPECT_EQ(B.SaveToBytes(), Bmp);
}

TEST(BitmapTest, PictureDataRoundTripsThroughFormFilesByteForByte) {
    const std::string Bmp = ShowcaseBmp();
    TImage Image(nullptr);
    Image.SetName(_D("Image1"));
    Image.SetStretch(true);
    Image.Picture()->Bitmap()->LoadFromBytes(Bmp);

    const std::string Binary = WriteComponentToBinary(&Image);
    // The host's layout: the class name with its length byte, the size, the BMP file.
    EXPECT_NE(Binary.find(PictureData(Bmp)), std::string::npos);
    // The text shows the same bytes in hex: 07 is the length, and 54 42 69 74 6D 61 70 spells
    // TBitmap.
    const std::string Text = ObjectBinaryToText(Binary, _D("Image1"));
    EXPECT_NE(Text.find("  Picture.Data = {\r\n    07544269746D6170"), std::string::npos);

    TImage Copy(nullptr);
    const std::string Reconverted = ObjectTextToBinary(Text, _D("Image1"));
    EXPECT_EQ(Reconverted, Binary);
    TReader Reader(Reconverted, _D("Image1"));
    // Fills the existing Copy instead of creating a component. Writing Copy again at the end
    // compares the name and the other properties as well as the bitmap.
    Reader.ReadRootComponent(&Copy);
    ASSERT_NE(Copy.Picture()->Graphic(), nullptr);
    EXPECT_TRUE(Copy.Stretch());
    EXPECT_EQ(Copy.Picture()->Graphic()->SaveToBytes(), Bmp);
    EXPECT_EQ(WriteComponentToBinary(&Copy), Binary);
}

TEST(BitmapTest, EachLayoutReadsItsPixelsAndWritesItselfBack) {
    // Fills a row with zeros up to a multiple of four bytes. The outer % 4 keeps a full row as it
    // is: three bytes get one more, four get none.
    auto Pad = [](std::string Row) { return Row.append((4 - Row.size() % 4) % 4, '\0'); };
    // Only entries 3 and 12 have a colour, the two halves of the pixel byte 0x3C; the high half is
    // the left pixel.
    std::string Palette16(16 * 4, '\0');
    Palette16.replace(3 * 4, 4, Quad(10, 20, 30));
    Palette16.replace(12 * 4, 4, Quad(200, 100, 50));
    // In the 1-bit case the first stored byte, 0x40, is 010 and belongs to the bottom row; 0xA0 is
    // 101, the top row. The 16-bit pixel is 0x7C00, five full bits of red. The bytes E0 03 after
    // it lie in the padding of a one-pixel row: they draw nothing but must still be written back.
    // The height of -2 puts the first stored row on top.
    struct {
        const char* Name;
        TBmpLayout Layout;
        std::vector<std::tuple<int, int, uint32_t>> Pixels;
    } Cases[] = {
        {"1 bit, bottom-up",
         {3, 2, 1, Quad(0, 0, 0) + Quad(255, 255, 255), Pad("\x40") + Pad("\xA0")},
         {{0, 0, 0xFFFFFF}, {1, 0, 0}, {2, 0, 0xFFFFFF}, {0, 1, 0}, {1, 1, 0xFFFFFF}}},
        {"4 bits",
         {2, 1, 4, Palette16, Pad("\x3C")},
         {{0, 0, RGB(10, 20, 30)}, {1, 0, RGB(200, 100, 50)}}},
        {"8 bits, index beyond a short palette shows black",
         {2, 1, 8, Quad(1, 2, 3) + Quad(4, 5, 6), Pad(std::string("\x01\x05", 2)), 2},
         {{0, 0, RGB(4, 5, 6)}, {1, 0, 0}}},
        {"16 bits",
         {1, 1, 16, "", Pad(std::string("\x00\x7C\xE0\x03", 4))},
         {{0, 0, RGB(255, 0, 0)}}},
        {"24 bits, top-down",
         {1, -2, 24, "", Pad("\x01\x02\x03") + Pad("\x04\x05\x06")},
         {{0, 0, RGB(3, 2, 1)}, {0, 1, RGB(6, 5, 4)}}},
        {"32 bits", {1, 1, 32, "", "\x07\x08\x09\xFF"}, {{0, 0, RGB(9, 8, 7)}}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const std::string Bmp = MakeBmp(C.Layout);
        TBitmap B;
        B.LoadFromBytes(Bmp);
        EXPECT_EQ(B.Width(), C.Layout.Width);
        EXPECT_EQ(B.Height(), std::abs(C.Layout.Height));
        EXPECT_EQ(B.BitCount(), C.Layout.BitCount);
        for (auto [X, Y, Colour] : C.Pixels)
            EXPECT_EQ(B.PixelRGB(X, Y), Colour) << X << "," << Y;
        // The column equal to the width is the first one outside; the next line tries a negative
        // row.
        EXPECT_THROW(B.PixelRGB(B.Width(), 0), EListError);
        EXPECT_THROW(B.PixelRGB(0, -1), EListError);
        EXPECT_EQ(B.SaveToBytes(), Bmp);
    }
}

// Catches what a persistent declares for itself, to feed it data directly.
struct TCaptureFiler : TFiler {
    // The tests call these after DefineProperties has returned, while the picture that declared
    // them is still alive.
    TBinaryReadProc Read;
    TBinaryWriteProc Write;
    bool HasData = false;
    void DefineProperty(const String&, TReaderProc, TWriterProc, bool) override {}
    void DefineBinaryProperty(const String& Name, TBinaryReadProc R, TBinaryWriteProc W,
                              bool H) override {
        EXPECT_EQ(Name, _D("Data"));
        Read = std::move(R);
        Write = std::move(W);
        HasData = H;
    }
};

TEST(PictureTest, DataIsStoredWhenThereIsAGraphicEvenAnEmptyOne) {
    TPicture Picture;
    TCaptureFiler Filer;
    Picture.DefineProperties(Filer);
    EXPECT_FALSE(Filer.HasData);
    Picture.Bitmap();
    // HasData is a value taken at the time of the call, so the picture has to declare its data
    // again after Bitmap() has given it a graphic.
    Picture.DefineProperties(Filer);
    EXPECT_TRUE(Filer.HasData);
    EXPECT_EQ(Filer.Write(), "\x07TBitmap" + LE(0, 4));
    // A size of 0 gives an empty graphic, not a missing one.
    Filer.Read("\x07TBitmap" + LE(0, 4));
    EXPECT_TRUE(Picture.Graphic()->Empty());
}

// What other writers than the host's designer put into pictures: run-length rows,
// the later headers, colour masks. Each draws as it should and is written back
// byte for byte.
TEST(BitmapTest, RunLengthRowsLaterHeadersAndColourMasksAreRead) {
    // The data is pairs of count and index: 04 01 draws four pixels of index 1, and 00 00 ends the
    // row. 00 03 copies three indices as they are, followed by a zero to make their number even.
    // 01 05 draws one pixel, and 00 01 ends the bitmap.
    TBmpLayout Rle;
    Rle.Width = 4;
    Rle.Height = 2;
    Rle.BitCount = 8;
    Rle.Compression = 1;
    Rle.ClrUsed = 6;
    for (int I = 0; I < 6; ++I)
        Rle.Palette += Quad(static_cast<uint8_t>(I * 40), 0, 0);
    // Bottom row: four of index 1. Top row: 2, 3, 2 as they are, then one 5.
    Rle.Pixels = std::string("\x04\x01\x00\x00"
                             "\x00\x03\x02\x03\x02\x00\x01\x05\x00\x01",
                             14);
    const std::string RleBmp = MakeBmp(Rle);
    TBitmap B;
    B.LoadFromBytes(RleBmp);
    const int Top[] = {2, 3, 2, 5};
    for (int X = 0; X < 4; ++X) {
        EXPECT_EQ(B.PixelRGB(X, 0), RGB(Top[X] * 40, 0, 0)) << X;
        EXPECT_EQ(B.PixelRGB(X, 1), RGB(40, 0, 0)) << X;
    }
    EXPECT_EQ(B.SaveToBytes(), RleBmp);

    TBmpLayout V5;
    V5.HeaderSize = 124;
    V5.Width = 2;
    V5.Height = 1;
    V5.BitCount = 8;
    V5.ClrUsed = 2;
    V5.Palette = Quad(10, 20, 30) + Quad(200, 100, 50);
    V5.Pixels = std::string("\x01\x00\x00\x00", 4);
    // The 84 bytes complete the header: 40 + 84 = 124. The palette starts only after them.
    const std::string V5Bmp = MakeBmp(V5, std::string(84, '\0'));
    B.LoadFromBytes(V5Bmp);
    EXPECT_EQ(B.PixelRGB(0, 0), RGB(200, 100, 50));
    EXPECT_EQ(B.PixelRGB(1, 0), RGB(10, 20, 30));
    EXPECT_EQ(B.SaveToBytes(), V5Bmp);

    // Five, six and five bits of red, green and blue, the masks after the header.
    TBmpLayout Fields;
    Fields.Width = 2;
    Fields.Height = 1;
    Fields.BitCount = 16;
    Fields.Compression = 3;
    // Each pixel has all bits of one mask set: five for red, six for green. Both must scale to
    // 255, although their largest raw values are 31 and 63.
    Fields.Pixels = LE(0xF800, 2) + LE(0x07E0, 2);
    B.LoadFromBytes(MakeBmp(Fields, LE(0xF800, 4) + LE(0x07E0, 4) + LE(0x001F, 4)));
    EXPECT_EQ(B.PixelRGB(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(B.PixelRGB(1, 0), RGB(0, 255, 0));
}

TEST(PictureTest, MalformedDataIsRefusedAndTheOldPictureStays) {
    TBmpLayout Good;
    Good.Width = 4;
    Good.Height = 2;
    Good.BitCount = 8;
    Good.Palette = std::string(256 * 4, '\x11');
    Good.Pixels = std::string(8, '\x01');
    // Copies Good and changes the copy, so each of these cases differs from a loadable bitmap in
    // the way its name says. Good itself is loaded at the end to prove that it was valid.
    auto With = [&](std::function<void(TBmpLayout&)> Change) {
        TBmpLayout S = Good;
        Change(S);
        return PictureData(MakeBmp(S));
    };
    const std::string Bmp = MakeBmp(Good);
    std::string NoSignature = Bmp;
    NoSignature[0] = 'X';
    // The numbers refer to Good, whose pixels start at 1078 and whose file ends at 1086. An offset
    // moved by -4 points into the palette, and one moved by 9 lies past the end. A header of 124
    // bytes with the full palette would reach 1162, beyond the stated pixel offset. INT32_MIN has
    // no positive counterpart in 32 bits, so its height cannot simply be negated.
    const struct {
        const char* Name;
        std::string Data;
    } Cases[] = {
        {"no data at all", ""},
        {"class name cut short", "\x07TBit"},
        {"graphic class unknown", "\x09TFooImage" + LE(Bmp.size(), 4) + Bmp},
        {"size cut short", "\x07TBitmap\x01\x00"},
        {"size beyond the data", "\x07TBitmap" + LE(Bmp.size() + 1, 4) + Bmp},
        {"data after the bitmap", PictureData(Bmp) + "x"},
        {"too short for the headers", PictureData(Bmp.substr(0, 40))},
        {"no BM signature", PictureData(NoSignature)},
        {"core header", With([](TBmpLayout& S) { S.HeaderSize = 12; })},
        {"version 5 header", With([](TBmpLayout& S) { S.HeaderSize = 124; })},
        {"two planes", With([](TBmpLayout& S) { S.Planes = 2; })},
        {"7 bits per pixel", With([](TBmpLayout& S) { S.BitCount = 7; })},
        {"run-length copy cut short", With([](TBmpLayout& S) {
             // The data announces a copy of three indices and ends after one.
             S.Compression = 1;
             S.Pixels = std::string("\x00\x03\x01", 3);
         })},
        {"run-length 24 bits", With([](TBmpLayout& S) {
             S.Compression = 1;
             S.BitCount = 24;
             S.Palette.clear();
         })},
        {"zero width", With([](TBmpLayout& S) { S.Width = 0; })},
        {"negative width", With([](TBmpLayout& S) { S.Width = -4; })},
        {"zero height", With([](TBmpLayout& S) { S.Height = 0; })},
        {"most negative height", With([](TBmpLayout& S) { S.Height = INT32_MIN; })},
        {"palette larger than 8 bits allow", With([](TBmpLayout& S) { S.ClrUsed = 257; })},
        {"palette overlapping the pixels", With([](TBmpLayout& S) { S.OffBitsDelta = -4; })},
        {"pixel offset beyond the data", With([](TBmpLayout& S) { S.OffBitsDelta = 9; })},
        {"one pixel byte missing", With([](TBmpLayout& S) { S.Pixels.pop_back(); })},
        {"huge dimensions", With([](TBmpLayout& S) { S.Width = S.Height = INT32_MAX; })},
        {"huge top-down height", With([](TBmpLayout& S) { S.Height = -INT32_MAX; })},
        {"row wider than the data", With([](TBmpLayout& S) {
             // One row would take 268435456 bytes, while the data holds eight. Rounding this width
             // up to whole 32-bit units also exceeds a signed 32-bit integer.
             S.Width = INT32_MAX;
             S.Height = 1;
             S.BitCount = 1;
             S.Palette.resize(8);
         })},
    };
    TPicture Picture;
    TCaptureFiler Filer;
    Picture.DefineProperties(Filer);
    // Starts from a valid 2 x 2 picture: six bytes of pixels a row, padded to eight, make 16.
    Filer.Read(PictureData(MakeBmp({2, 2, 24, "", std::string(16, '\x22')})));
    const std::string Before = Picture.Graphic()->SaveToBytes();
    // All cases run against the same picture, so one that damaged it would also fail the
    // comparison in those that follow.
    for (const auto& C : Cases) {
        EXPECT_THROW(Filer.Read(C.Data), EReadError) << C.Name;
        ASSERT_NE(Picture.Graphic(), nullptr) << C.Name;
        EXPECT_EQ(Picture.Graphic()->SaveToBytes(), Before) << C.Name;
    }
    // The same bitmap unharmed loads.
    Filer.Read(PictureData(Bmp));
    // The earlier picture was 2 wide, so 4 shows that it was replaced.
    EXPECT_EQ(Picture.Width(), 4);
}

TEST(PictureTest, AssignCopiesTheGraphicAndNothingEmptiesIt) {
    TPicture A, B;
    A.Bitmap()->LoadFromBytes(ShowcaseBmp());
    B.Assign(&A);
    // Two separate objects with equal bytes: a later change to one picture must not reach the
    // other.
    ASSERT_NE(B.Graphic(), A.Graphic());
    EXPECT_EQ(B.Graphic()->SaveToBytes(), A.Graphic()->SaveToBytes());
    B.Assign(nullptr);
    EXPECT_EQ(B.Graphic(), nullptr);
    EXPECT_EQ(B.Width(), 0);
}

TEST(ImageTest, AutoSizeTakesThePictureSizeWhenTheBitmapChangesInPlace) {
    TImage Image(nullptr);
    Image.SetAutoSize(true);
    // Loads straight into the bitmap, without a call on the image. The new size can only arrive if
    // the change is passed on from the bitmap to the control, with AutoSize already on.
    Image.Picture()->Bitmap()->LoadFromBytes(ShowcaseBmp());
    EXPECT_EQ(Image.Width(), 320);
    EXPECT_EQ(Image.Height(), 240);
}

} // namespace

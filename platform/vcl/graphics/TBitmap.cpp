/*
 * Turns the bytes of a BMP file into a decoded image that can be asked for single pixels, and
 * hands the same bytes back for saving. Loading fills a local TDib while it checks the headers,
 * masks, palette and pixel rows in that order, and SetDib then swaps it in and calls the change
 * handler. The later reads rest on those checks: PixelRGB indexes the rows by the stride and masks
 * that loading worked out, testing only X, Y and the palette index. Form files go through ReadData
 * and WriteData, which put a 32-bit size before the file, and DefineProperties offers that pair as
 * the Data property.
 */
#include "vcl/graphics/TBitmap.h"

#include "rtl/SysUtils.h"
#include "vcl/classes/TFiler.h"

namespace {
constexpr size_t FileHeaderSize = 14;
constexpr size_t InfoHeaderSize = 40;
constexpr uint32_t BI_RGB = 0;

// Low byte first. D[At] is not bounds-checked, so callers prove the size beforehand. The cast to
// uint8_t matters where char is signed: a byte of 0x80 would otherwise spread ones over the upper
// bits.
uint32_t Get16(std::string_view D, size_t At) {
    return static_cast<uint8_t>(D[At]) | static_cast<uint32_t>(static_cast<uint8_t>(D[At + 1]))
                                             << 8;
}
uint32_t Get32(std::string_view D, size_t At) {
    return Get16(D, At) | Get16(D, At + 2) << 16;
}
// The reverse of Get32, lowest byte first: 0x0102 is appended as 02 01 00 00.
void Put32(std::string& D, uint32_t V) {
    for (int I = 0; I < 4; ++I)
        D += static_cast<char>((V >> (8 * I)) & 0xFF);
}
uint32_t RGB(uint32_t R, uint32_t G, uint32_t B) {
    return R | G << 8 | B << 16;
}

// Leaves the load by exception before SetDib is reached, so the image held so far stays in place.
[[noreturn]] void Invalid(const char* Why) {
    throw EInvalidGraphic(_D("Invalid bitmap: ") + UTF8ToString(Why));
}
} // namespace

TMetaClass& TBitmap::StaticClass() {
    static TMetaClass M(_D("TBitmap"), &TPersistent::StaticClass(), nullptr);
    return M;
}

namespace {
constexpr size_t CoreHeaderSize = 12;
constexpr uint32_t BI_RLE8 = 1;
constexpr uint32_t BI_RLE4 = 2;
constexpr uint32_t BI_BITFIELDS = 3;

// Run-length rows, 8 or 4 bits per pixel, spelt out as one palette index a byte,
// bottom-up rows Stride apart. A run or a copy past a row's end is cut off there.
std::string DecodeRle(std::string_view In, int Width, uint64_t Rows, size_t Stride, bool Four) {
    // Filled with index 0, which is what pixels keep that a skip or an early end of row passes
    // over.
    std::string Out(static_cast<size_t>(Stride * Rows), '\0');
    uint64_t X = 0, Y = 0;
    auto Put = [&](uint32_t Index) {
        // X keeps counting past the width but nothing is stored there, so an overlong run neither
        // spills into the next row nor wraps; an end-of-row mark or a skip has to move Y.
        if (X < static_cast<uint64_t>(Width) && Y < Rows)
            Out[static_cast<size_t>(Y * Stride + X)] = static_cast<char>(Index);
        ++X;
    };
    size_t I = 0;
    auto Next = [&]() -> uint32_t {
        if (I >= In.size()) Invalid("run-length data truncated");
        return static_cast<uint8_t>(In[I++]);
    };
    while (I < In.size() && Y < Rows) {
        const uint32_t Count = Next(), Value = Next();
        if (Count > 0) {
            for (uint32_t K = 0; K < Count; ++K)
                Put(Four ? (K % 2 ? Value & 15 : Value >> 4) : Value);
        } else if (Value == 0) { // end of row
            X = 0;
            ++Y;
        } else if (Value == 1) { // end of bitmap
            break;
        } else if (Value == 2) { // skip right and up
            X += Next();
            // This may carry Y past the last row; the loop condition then ends the decoding.
            Y += Next();
        } else { // Value pixels as they are, padded to a whole word
            // At 4 bits an odd count still takes a whole last byte: 5 pixels need 3 bytes, and
            // with the padding below 4 are passed over.
            const uint32_t Bytes = Four ? (Value + 1) / 2 : Value;
            if (I + Bytes > In.size()) Invalid("run-length data truncated");
            for (uint32_t K = 0; K < Value; ++K) {
                const uint32_t B = static_cast<uint8_t>(In[I + (Four ? K / 2 : K)]);
                Put(Four ? (K % 2 ? B & 15 : B >> 4) : B);
            }
            I += Bytes + Bytes % 2;
        }
    }
    return Out;
}

// The lowest set bit of a colour mask and its width, to take a channel out of a pixel.
void MaskShape(uint32_t Mask, int& Shift, int& Bits) {
    Shift = Bits = 0;
    if (Mask == 0) return;
    while (!(Mask >> Shift & 1))
        ++Shift;
    while (Shift + Bits < 32 && (Mask >> (Shift + Bits) & 1))
        ++Bits;
}
} // namespace

void TBitmap::LoadFromBytes(std::string_view Bmp) {
    // 26 bytes are the least any accepted file has, which also covers the reads at 10 and 14
    // below, made before the header's own size is known.
    if (Bmp.size() < FileHeaderSize + CoreHeaderSize) Invalid("too short for its headers");
    if (Bmp[0] != 'B' || Bmp[1] != 'M') Invalid("no BM signature");
    const uint64_t OffBits = Get32(Bmp, 10);
    const uint32_t HeaderSize = Get32(Bmp, 14);
    // The old core header, the info header and its later versions, which begin alike.
    const bool Core = HeaderSize == CoreHeaderSize;
    // Limiting the header to these sizes keeps the sum in the next size check small and makes sure
    // that every non-core header reaches the fields read from Info.
    if (!Core && HeaderSize != InfoHeaderSize && HeaderSize != 52 && HeaderSize != 56 &&
        HeaderSize != 108 && HeaderSize != 124)
        Invalid("unsupported header");
    if (Bmp.size() < FileHeaderSize + HeaderSize) Invalid("too short for its headers");
    std::string_view Info = Bmp.substr(FileHeaderSize, HeaderSize);
    // The core header holds 16-bit sides, so they are never negative here and its rows run
    // bottom-up. The other headers hold signed 32-bit sides, where a negative height means
    // top-down rows.
    const int32_t Width =
        Core ? static_cast<int32_t>(Get16(Info, 4)) : static_cast<int32_t>(Get32(Info, 4));
    const int32_t Height =
        Core ? static_cast<int32_t>(Get16(Info, 6)) : static_cast<int32_t>(Get32(Info, 8));
    const uint32_t Planes = Get16(Info, Core ? 8 : 12);
    const uint32_t BitCount = Get16(Info, Core ? 10 : 14);
    const uint32_t Compression = Core ? BI_RGB : Get32(Info, 16);
    const uint32_t ClrUsed = Core ? 0 : Get32(Info, 32);
    if (Planes != 1) Invalid("more than one plane");
    if (BitCount != 1 && BitCount != 4 && BitCount != 8 && BitCount != 16 && BitCount != 24 &&
        BitCount != 32)
        Invalid("unsupported bits per pixel");
    const bool Rle =
        (Compression == BI_RLE8 && BitCount == 8) || (Compression == BI_RLE4 && BitCount == 4);
    const bool Fields = Compression == BI_BITFIELDS && (BitCount == 16 || BitCount == 32);
    if (Compression != BI_RGB && !Rle && !Fields) Invalid("unsupported compression");
    // INT32_MIN is refused because its magnitude, 2^31, does not fit the int that D.Height is.
    if (Width <= 0 || Height == 0 || Height == INT32_MIN) Invalid("bad dimensions");
    if (Rle && Height < 0) Invalid("run-length rows must run bottom-up");

    // The info header's colour masks follow it; the later headers hold them.
    size_t Masks = FileHeaderSize + HeaderSize;
    // Three masks of four bytes each, which push the palette back by 12.
    if (Fields && HeaderSize == InfoHeaderSize) Masks += 12;
    if (Masks > Bmp.size()) Invalid("colour masks missing");
    // A paletted bitmap has its full palette unless it says how many entries it
    // uses; others may carry an optional one. The core header's entries are three bytes.
    const uint64_t MaxColors = BitCount <= 8 ? uint64_t{1} << BitCount : 256;
    const uint64_t Colors = ClrUsed == 0 && BitCount <= 8 ? MaxColors : ClrUsed;
    if (Colors > MaxColors) Invalid("palette larger than the bit count allows");
    const size_t Entry = Core ? 3 : 4;
    // With a 40-byte header and 256 entries the palette ends at 54 + 1024 = 1078, so the pixels
    // may start there at the earliest. This and the next check together put the masks and the
    // palette inside the data, which the copying loops below rely on.
    const uint64_t PaletteEnd = Masks + Colors * Entry;
    if (PaletteEnd > OffBits) Invalid("palette overlaps the pixels");
    if (OffBits > Bmp.size()) Invalid("pixel offset beyond the data");

    // Checked by division first: the product of two hostile sizes could overflow.
    const uint64_t Rows = Height < 0 ? -static_cast<int64_t>(Height) : Height;
    const uint64_t Available = Bmp.size() - OffBits;
    TDib D;
    if (Rle) {
        // One byte a pixel once spelt out: a run of two bytes spells at most 255, so
        // the rows may be no larger than that many times the data.
        const uint64_t Stride = (static_cast<uint64_t>(Width) + 3) / 4 * 4;
        // The decoded size is bounded before DecodeRle allocates it, so a short file cannot claim
        // a huge image: 1000 bytes of pixel data allow at most 256 * 1002 = 256512 bytes of rows.
        if (Stride > 256 * (Available + 2) || Rows > 256 * (Available + 2) / Stride)
            Invalid("pixel data too small for its size");
        D.Bits = DecodeRle(Bmp.substr(static_cast<size_t>(OffBits)), Width, Rows,
                           static_cast<size_t>(Stride), BitCount == 4);
        D.Stride = static_cast<size_t>(Stride);
        D.BitCount = 8;
    } else {
        // Rows are padded to a multiple of four bytes: 10 pixels of 24 bits are 240 bits, and 271
        // / 32 * 4 gives 32 bytes. Width is above zero by now, so Stride is never zero in the
        // division that follows.
        const uint64_t Stride = (static_cast<uint64_t>(Width) * BitCount + 31) / 32 * 4;
        if (Stride > Available || Rows > Available / Stride) Invalid("pixel data truncated");
        // Takes just the rows; bytes after them are left out of Bits but stay in File.
        D.Bits = std::string(
            Bmp.substr(static_cast<size_t>(OffBits), static_cast<size_t>(Stride * Rows)));
        D.Stride = static_cast<size_t>(Stride);
        D.BitCount = static_cast<int>(BitCount);
    }
    // Each entry is stored as blue, green, red and a zero, whether the file had three bytes or
    // four, so that PaletteSize and PaletteRGB can count in fours.
    for (uint64_t I = 0; I < Colors; ++I) {
        const size_t At = static_cast<size_t>(Masks + I * Entry);
        D.Palette += Bmp.substr(At, 3);
        D.Palette += '\0';
    }
    // The masks begin at byte 54 for every header that can get here. A core header cannot, since
    // its compression is taken as BI_RGB.
    if (Fields) {
        const size_t At = HeaderSize == InfoHeaderSize ? FileHeaderSize + HeaderSize
                                                       : FileHeaderSize + InfoHeaderSize;
        D.Masks = {Get32(Bmp, At), Get32(Bmp, At + 4), Get32(Bmp, At + 8)};
    } else if (BitCount == 16) {
        // Without masks in the file a 16-bit pixel has five bits each of red, green and blue, with
        // the top bit unused.
        D.Masks = {0x7C00, 0x03E0, 0x001F};
    } else if (BitCount == 32) {
        D.Masks = {0xFF0000, 0xFF00, 0xFF};
    }
    D.File = std::string(Bmp);
    D.Width = Width;
    D.Height = static_cast<int>(Rows);
    D.TopDown = Height < 0;
    // The last step, after everything that can refuse the data.
    SetDib(std::move(D));
}

// The image is replaced before the handler runs, so a handler that reads the bitmap sees the new
// one. An emptied bitmap is announced too.
void TBitmap::SetDib(TDib Value) {
    FDib = std::move(Value);
    if (FOnChange) FOnChange();
}

std::string TBitmap::SaveToBytes() const {
    return FDib.File;
}

void TBitmap::ReadData(std::string_view Data) {
    // Must come first, as Data.size() - 4 would wrap round to a huge number for shorter data.
    if (Data.size() < 4) Invalid("size missing");
    const uint64_t Size = Get32(Data, 0);
    if (Size != Data.size() - 4)
        Invalid(Size > Data.size() - 4 ? "data truncated" : "data after the bitmap");
    if (Size == 0)
        SetDib(TDib());
    else
        LoadFromBytes(Data.substr(4));
}

// An empty bitmap comes out as four zero bytes, which ReadData turns back into an empty one.
std::string TBitmap::WriteData() const {
    std::string Bmp = SaveToBytes();
    std::string Out;
    Put32(Out, static_cast<uint32_t>(Bmp.size()));
    return Out + Bmp;
}

// Entries lie blue first, so the bytes are taken in reverse: FF 00 00 00 is pure blue and gives
// 0xFF0000.
uint32_t TBitmap::PaletteRGB(int Index) const {
    if (Index < 0 || Index >= PaletteSize())
        throw EListError(Format(_D("Palette index out of bounds (%d)"), {Index}));
    std::string_view Q(FDib.Palette.data() + static_cast<size_t>(Index) * 4, 4);
    return RGB(static_cast<uint8_t>(Q[2]), static_cast<uint8_t>(Q[1]), static_cast<uint8_t>(Q[0]));
}

uint32_t TBitmap::PixelRGB(int X, int Y) const {
    const TDib& D = FDib;
    if (X < 0 || X >= D.Width || Y < 0 || Y >= D.Height)
        throw EListError(Format(_D("Pixel out of bounds (%d, %d)"), {X, Y}));
    // Rows are stored bottom-up unless the height was negative.
    const size_t Row = static_cast<size_t>(D.TopDown ? Y : D.Height - 1 - Y);
    std::string_view Line(D.Bits.data() + Row * D.Stride, D.Stride);
    auto Byte = [&](size_t I) { return static_cast<uint32_t>(static_cast<uint8_t>(Line[I])); };
    const size_t Px = static_cast<size_t>(X);
    switch (D.BitCount) {
    case 1:
    case 4:
    case 8: {
        // The leftmost pixel sits in the highest bits of its byte. At 4 bits, X = 2 starts at bit
        // 8, so it is byte 1 shifted by 4, and X = 3 is the same byte shifted by 0.
        const size_t Bit = Px * static_cast<size_t>(D.BitCount);
        const uint32_t Shift = 8 - static_cast<uint32_t>(D.BitCount) - Bit % 8;
        const int Index = static_cast<int>((Byte(Bit / 8) >> Shift) & ((1u << D.BitCount) - 1));
        return Index < PaletteSize() ? PaletteRGB(Index) : 0;
    }
    case 24:
        return RGB(Byte(Px * 3 + 2), Byte(Px * 3 + 1), Byte(Px * 3));
    default: {
        // 16 or 32 bits: each channel where its mask says, widened to eight bits.
        const uint32_t V = D.BitCount == 16 ? Byte(Px * 2) | Byte(Px * 2 + 1) << 8
                                            : Byte(Px * 4) | Byte(Px * 4 + 1) << 8 |
                                                  Byte(Px * 4 + 2) << 16 | Byte(Px * 4 + 3) << 24;
        auto Channel = [&](uint32_t Mask) {
            int Shift, Bits;
            MaskShape(Mask, Shift, Bits);
            if (Bits == 0) return 0u;
            // A mask of all 32 bits takes the pixel whole, because 1u << 32 is undefined.
            const uint32_t C = Bits >= 32 ? V : V >> Shift & ((1u << Bits) - 1);
            // The channel's bits repeated down to eight, so that full is 255.
            uint32_t R = 0;
            // A 5-bit value of 22 is placed at shift 3 as 176, then its top bits at shift -2 as 5,
            // giving 181; 31 gives 248 | 7 = 255. A channel wider than eight bits passes once and
            // keeps its top eight.
            for (int S = 8 - Bits; S > -Bits; S -= Bits)
                R |= S >= 0 ? C << S : C >> -S;
            return R & 0xFF;
        };
        return RGB(Channel(D.Masks[0]), Channel(D.Masks[1]), Channel(D.Masks[2]));
    }
    }
}

// The decoded image is copied with the file bytes, so nothing is parsed again. The change handler
// stays this bitmap's own, and assigning a bitmap to itself notifies nobody.
void TBitmap::Assign(const TPersistent* Source) {
    const TBitmap* B = DynamicCast<TBitmap>(Source);
    if (!B) return TPersistent::Assign(Source);
    if (B != this) SetDib(B->FDib);
}

void TBitmap::DefineProperties(TFiler& Filer) {
    TPersistent::DefineProperties(Filer);
    const auto* Theirs = DynamicCast<TBitmap>(Filer.Ancestor());
    // Data is written when there is an image, unless the ancestor has an image that would write
    // the very same bytes.
    Filer.DefineBinaryProperty(
        _D("Data"), [this](const std::string& Data) { ReadData(Data); },
        [this] { return WriteData(); },
        !Empty() && !(Theirs && !Theirs->Empty() && Theirs->WriteData() == WriteData()));
}

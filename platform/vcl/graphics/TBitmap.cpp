#include "vcl/graphics/TBitmap.h"

#include "rtl/SysUtils.h"
#include "vcl/classes/TFiler.h"

namespace {
constexpr size_t FileHeaderSize = 14;
constexpr size_t InfoHeaderSize = 40;
constexpr uint32_t BI_RGB = 0;

uint32_t Get16(std::string_view D, size_t At) {
    return static_cast<uint8_t>(D[At]) | static_cast<uint32_t>(static_cast<uint8_t>(D[At + 1]))
                                             << 8;
}
uint32_t Get32(std::string_view D, size_t At) {
    return Get16(D, At) | Get16(D, At + 2) << 16;
}
void Put32(std::string& D, uint32_t V) {
    for (int I = 0; I < 4; ++I)
        D += static_cast<char>((V >> (8 * I)) & 0xFF);
}
uint32_t RGB(uint32_t R, uint32_t G, uint32_t B) {
    return R | G << 8 | B << 16;
}

[[noreturn]] void Invalid(const char* Why) {
    throw EInvalidGraphic(_D("Invalid bitmap: ") + UTF8ToString(Why));
}
} // namespace

TMetaClass& TBitmap::StaticClass() {
    static TMetaClass M(_D("TBitmap"), &TPersistent::StaticClass(), nullptr);
    return M;
}

void TBitmap::LoadFromBytes(std::string_view Bmp) {
    if (Bmp.size() < FileHeaderSize + InfoHeaderSize) Invalid("too short for its headers");
    if (Bmp[0] != 'B' || Bmp[1] != 'M') Invalid("no BM signature");
    const uint64_t OffBits = Get32(Bmp, 10);
    const uint32_t HeaderSize = Get32(Bmp, 14);
    // Only the plain info header: the later ones may point at data past the rows.
    if (HeaderSize != InfoHeaderSize) Invalid("unsupported header");
    std::string_view Info = Bmp.substr(FileHeaderSize, InfoHeaderSize);
    const int32_t Width = static_cast<int32_t>(Get32(Info, 4));
    const int32_t Height = static_cast<int32_t>(Get32(Info, 8));
    const uint32_t Planes = Get16(Info, 12);
    const uint32_t BitCount = Get16(Info, 14);
    const uint32_t Compression = Get32(Info, 16);
    const uint32_t ClrUsed = Get32(Info, 32);
    if (Planes != 1) Invalid("more than one plane");
    if (BitCount != 1 && BitCount != 4 && BitCount != 8 && BitCount != 16 && BitCount != 24 &&
        BitCount != 32)
        Invalid("unsupported bits per pixel");
    if (Compression != BI_RGB) Invalid("compressed or bit-field data");
    if (Width <= 0 || Height == 0 || Height == INT32_MIN) Invalid("bad dimensions");

    // A paletted bitmap has its full palette unless it says how many entries it
    // uses; others may carry an optional one.
    const uint64_t MaxColors = BitCount <= 8 ? uint64_t{1} << BitCount : 256;
    const uint64_t Colors = ClrUsed == 0 && BitCount <= 8 ? MaxColors : ClrUsed;
    if (Colors > MaxColors) Invalid("palette larger than the bit count allows");
    const uint64_t PaletteEnd = FileHeaderSize + InfoHeaderSize + Colors * 4;
    if (PaletteEnd > OffBits) Invalid("palette overlaps the pixels");
    if (OffBits > Bmp.size()) Invalid("pixel offset beyond the data");

    // Checked by division first: the product of two hostile sizes could overflow.
    const uint64_t Stride = (static_cast<uint64_t>(Width) * BitCount + 31) / 32 * 4;
    const uint64_t Rows = Height < 0 ? -static_cast<int64_t>(Height) : Height;
    const uint64_t Available = Bmp.size() - OffBits;
    if (Stride > Available || Rows > Available / Stride) Invalid("pixel data truncated");

    TDib D;
    D.InfoHeader = std::string(Info);
    D.Palette =
        std::string(Bmp.substr(FileHeaderSize + InfoHeaderSize, static_cast<size_t>(Colors * 4)));
    D.Bits =
        std::string(Bmp.substr(static_cast<size_t>(OffBits), static_cast<size_t>(Stride * Rows)));
    D.Width = Width;
    D.Height = static_cast<int>(Rows);
    D.BitCount = static_cast<int>(BitCount);
    D.TopDown = Height < 0;
    D.Stride = static_cast<size_t>(Stride);
    SetDib(std::move(D));
}

void TBitmap::SetDib(TDib Value) {
    FDib = std::move(Value);
    if (FOnChange) FOnChange();
}

std::string TBitmap::SaveToBytes() const {
    if (Empty()) return {};
    const size_t OffBits = FileHeaderSize + FDib.InfoHeader.size() + FDib.Palette.size();
    std::string Out = "BM";
    Out.reserve(OffBits + FDib.Bits.size());
    Put32(Out, static_cast<uint32_t>(OffBits + FDib.Bits.size()));
    Put32(Out, 0);
    Put32(Out, static_cast<uint32_t>(OffBits));
    return Out + FDib.InfoHeader + FDib.Palette + FDib.Bits;
}

void TBitmap::ReadData(std::string_view Data) {
    if (Data.size() < 4) Invalid("size missing");
    const uint64_t Size = Get32(Data, 0);
    if (Size != Data.size() - 4)
        Invalid(Size > Data.size() - 4 ? "data truncated" : "data after the bitmap");
    if (Size == 0)
        SetDib(TDib());
    else
        LoadFromBytes(Data.substr(4));
}

std::string TBitmap::WriteData() const {
    std::string Bmp = SaveToBytes();
    std::string Out;
    Put32(Out, static_cast<uint32_t>(Bmp.size()));
    return Out + Bmp;
}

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
        const size_t Bit = Px * static_cast<size_t>(D.BitCount);
        const uint32_t Shift = 8 - static_cast<uint32_t>(D.BitCount) - Bit % 8;
        const int Index = static_cast<int>((Byte(Bit / 8) >> Shift) & ((1u << D.BitCount) - 1));
        return Index < PaletteSize() ? PaletteRGB(Index) : 0;
    }
    case 16: {
        // Five bits each of red, green and blue, widened to eight.
        const uint32_t V = Byte(Px * 2) | Byte(Px * 2 + 1) << 8;
        auto Widen = [](uint32_t C) { return C << 3 | C >> 2; };
        return RGB(Widen(V >> 10 & 31), Widen(V >> 5 & 31), Widen(V & 31));
    }
    case 24:
        return RGB(Byte(Px * 3 + 2), Byte(Px * 3 + 1), Byte(Px * 3));
    default:
        return RGB(Byte(Px * 4 + 2), Byte(Px * 4 + 1), Byte(Px * 4));
    }
}

void TBitmap::Assign(const TPersistent* Source) {
    const TBitmap* B = DynamicCast<TBitmap>(Source);
    if (!B) return TPersistent::Assign(Source);
    if (B != this) SetDib(B->FDib);
}

void TBitmap::DefineProperties(TFiler& Filer) {
    TPersistent::DefineProperties(Filer);
    Filer.DefineBinaryProperty(
        _D("Data"), [this](const std::string& Data) { ReadData(Data); },
        [this] { return WriteData(); }, !Empty());
}

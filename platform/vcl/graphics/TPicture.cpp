/*
 * Holds one graphic of a form file: a bitmap that is decoded, or one of the other known classes
 * kept as its name and raw bytes. At most one of the two is present, so each path that sets one
 * clears the other. ReadData picks the kind by the class name at the head of the data, and
 * WriteData puts the same layout together again. For a graphic kept raw, Width and Height look
 * into its header on each call. Changes to the held bitmap are passed on through the picture's own
 * handler.
 */
#include "vcl/graphics/TPicture.h"

#include "rtl/SysUtils.h"
#include "vcl/classes/TFiler.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

TMetaClass& TPicture::StaticClass() {
    static TMetaClass M(_D("TPicture"), &TPersistent::StaticClass(), nullptr);
    return M;
}

namespace {
// The host's graphic classes besides the bitmap, as form files name them.
constexpr const Char* OtherGraphics[] = {
    _D("TIcon"),       _D("TJPEGImage"), _D("TPngImage"), _D("TPNGObject"), _D("TPNGGraphic"),
    _D("TdxPNGImage"), _D("TMetafile"),  _D("TGIFImage"), _D("TWICImage"),
};

// Highest byte first, up to four bytes. Neither this nor LittleOf checks bounds, so the caller
// must have tested the length.
uint32_t Big(std::string_view D, size_t At, int Bytes) {
    uint32_t V = 0;
    for (int I = 0; I < Bytes; ++I)
        V = V << 8 | static_cast<uint8_t>(D[At + I]);
    return V;
}

uint32_t LittleOf(std::string_view D, size_t At, int Bytes) {
    uint32_t V = 0;
    for (int I = Bytes - 1; I >= 0; --I)
        V = V << 8 | static_cast<uint8_t>(D[At + static_cast<size_t>(I)]);
    return V;
}

// A length in Units per inch as pixels at 96 per inch, rounded as the host's MulDiv.
int PixelsOf(int64_t Length, int64_t Units) {
    if (Units <= 0) return 0;
    // Doubling both sides rounds to the nearest pixel without fractions: 2540 hundredths of a
    // millimetre give 96. The absolute value lets a frame with swapped edges still give a positive
    // size.
    const int64_t V = (std::abs(Length) * 96 * 2 + Units) / (2 * Units);
    return static_cast<int>(std::min<int64_t>(V, INT32_MAX));
}

// The size a graphic's own header gives: a PNG's, a JPEG's frame, a GIF's logical
// screen, a metafile's frame (an enhanced one's in hundredths of a millimetre, a
// placeable one's box in its units per inch) at 96 pixels per inch, an icon's first
// image; each found with or without the size that some classes write first.
bool GraphicSize(std::string_view D, int& W, int& H) {
    // Each format is tried at the start of the data and then four bytes in.
    for (size_t Skip : {size_t{0}, size_t{4}}) {
        // 24 bytes reach to the end of a PNG's height, the furthest fixed field read below, apart
        // from the enhanced metafile, which tests for its own 88.
        if (D.size() < Skip + 24) return false;
        std::string_view G = D.substr(Skip);
        if (G.size() >= 88 && LittleOf(G, 0, 4) == 1 && LittleOf(G, 40, 4) == 0x464D4520) {
            const auto At = [&](size_t I) { return static_cast<int32_t>(LittleOf(G, I, 4)); };
            W = PixelsOf(int64_t{At(32)} - At(24), 2540);
            H = PixelsOf(int64_t{At(36)} - At(28), 2540);
            return true;
        }
        // The box is left, top, right and bottom as signed 16-bit numbers from byte 6, then the
        // units per inch. A box 1440 wide at 1440 per inch is 96 pixels; an inch of 0 gives a size
        // of 0.
        if (LittleOf(G, 0, 4) == 0x9AC6CDD7) {
            const auto At = [&](size_t I) { return static_cast<int16_t>(LittleOf(G, I, 2)); };
            const int64_t Inch = LittleOf(G, 14, 2);
            W = PixelsOf(int64_t{At(10)} - At(6), Inch);
            H = PixelsOf(int64_t{At(12)} - At(8), Inch);
            return true;
        }
        if (G.substr(0, 8) == "\x89PNG\r\n\x1a\n" && G.substr(12, 4) == "IHDR") {
            // The top bit is dropped so that the int cannot turn negative.
            W = static_cast<int>(Big(G, 16, 4) & 0x7FFFFFFF);
            H = static_cast<int>(Big(G, 20, 4) & 0x7FFFFFFF);
            return true;
        }
        if (G.substr(0, 6) == "GIF87a" || G.substr(0, 6) == "GIF89a") {
            // The logical screen is stored low byte first: 40 01 is 320.
            W = static_cast<int>(Big(G, 7, 1) << 8 | Big(G, 6, 1));
            H = static_cast<int>(Big(G, 9, 1) << 8 | Big(G, 8, 1));
            return true;
        }
        if (static_cast<uint8_t>(G[0]) == 0xFF && static_cast<uint8_t>(G[1]) == 0xD8) {
            // Segments up to the first frame header, which holds the size.
            for (size_t At = 2; At + 9 <= G.size();) {
                if (static_cast<uint8_t>(G[At]) != 0xFF) return false;
                const uint8_t Marker = static_cast<uint8_t>(G[At + 1]);
                // C0 to CF are frame headers except these three, which hold Huffman tables, a
                // reserved extension and arithmetic coding settings. In a frame header the height
                // comes before the width.
                if (Marker >= 0xC0 && Marker <= 0xCF && Marker != 0xC4 && Marker != 0xC8 &&
                    Marker != 0xCC) {
                    H = static_cast<int>(Big(G, At + 5, 2));
                    W = static_cast<int>(Big(G, At + 7, 2));
                    return true;
                }
                // A segment's length counts its own two bytes but not the marker's two: a segment
                // at 2 with length 16 is followed by one at 20. At grows by at least 2 each time,
                // so the loop ends even on a length of 0.
                At += 2 + Big(G, At + 2, 2);
            }
            return false;
        }
        if (Skip == 0 && Big(G, 0, 4) == 0x00000100 && Big(G, 4, 2) != 0) {
            // 0 in the directory means 256.
            W = static_cast<uint8_t>(G[6]) ? static_cast<uint8_t>(G[6]) : 256;
            H = static_cast<uint8_t>(G[7]) ? static_cast<uint8_t>(G[7]) : 256;
            return true;
        }
    }
    return false;
}
} // namespace

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

// Asking for the bitmap can change the picture: if none is held, an empty one is made, any other
// graphic's data is dropped and the handler is called.
TBitmap* TPicture::Bitmap() {
    if (!FGraphic) SetGraphic(std::make_unique<TBitmap>());
    return FGraphic.get();
}

int TPicture::Width() const {
    int W = 0, H = 0;
    if (FGraphic) return FGraphic->Width();
    return GraphicSize(FOtherData, W, H) ? W : 0;
}

int TPicture::Height() const {
    int W = 0, H = 0;
    if (FGraphic) return FGraphic->Height();
    return GraphicSize(FOtherData, W, H) ? H : 0;
}

// Destroys the previous bitmap, so pointers got earlier from Bitmap() no longer hold. The handler
// captures this, which works because the picture owns the bitmap. A null Value leaves the picture
// empty.
void TPicture::SetGraphic(std::unique_ptr<TBitmap> Value) {
    FGraphic = std::move(Value);
    FOtherClass.clear();
    FOtherData.clear();
    if (FGraphic) FGraphic->SetOnChange([this] { Changed(); });
    Changed();
}

void TPicture::Changed() {
    if (FOnChange) FOnChange();
}

void TPicture::Assign(const TPersistent* Source) {
    const TBitmap* From = nullptr;
    if (const TPicture* P = DynamicCast<TPicture>(Source)) {
        if (!P->FOtherClass.empty()) {
            // Without this, a picture assigned to itself would announce a change that did not
            // happen.
            if (P == this) return;
            FGraphic.reset();
            FOtherClass = P->FOtherClass;
            FOtherData = P->FOtherData;
            return Changed();
        }
        From = P->Graphic();
    } else if (const TBitmap* B = DynamicCast<TBitmap>(Source))
        From = B;
    else if (Source)
        return TPersistent::Assign(Source);
    // Returns when the source is the bitmap already held. If both are null the code goes on, since
    // SetGraphic must still clear another class's data when an empty picture is assigned.
    if (From == FGraphic.get() && From) return;
    std::unique_ptr<TBitmap> Copy;
    if (From) {
        Copy = std::make_unique<TBitmap>();
        // Filled before SetGraphic attaches the handler, so the whole assignment is reported once.
        Copy->Assign(From);
    }
    SetGraphic(std::move(Copy));
}

void TPicture::DefineProperties(TFiler& Filer) {
    const auto* Theirs = DynamicCast<TPicture>(Filer.Ancestor());
    // WriteData needs a graphic to write, so this test, and its twin for the ancestor, must come
    // before the calls that compare the two.
    const bool Has = FGraphic != nullptr || !FOtherClass.empty();
    Filer.DefineBinaryProperty(
        _D("Data"), [this](const std::string& D) { ReadData(D); }, [this] { return WriteData(); },
        Has && !(Theirs && (Theirs->FGraphic || !Theirs->FOtherClass.empty()) &&
                 Theirs->WriteData() == WriteData()));
}

// A bitmap's data begins with 07 and TBitmap, followed by the sized block that TBitmap::ReadData
// takes. Names are compared without regard to case. Anything unreadable throws before a field is
// touched, so the picture keeps what it had.
void TPicture::ReadData(const std::string& Data) {
    // One length byte and the graphic's class name, then the graphic's own data.
    const size_t NameLength = Data.empty() ? 0 : static_cast<uint8_t>(Data[0]);
    if (Data.empty() || Data.size() < 1 + NameLength)
        throw EReadError(_D("Picture data truncated"));
    const String ClassName = UTF8ToString(Data.substr(1, NameLength));
    if (!SameText(ClassName, TBitmap::StaticClass().ClassName())) {
        bool Known = false;
        for (const Char* Other : OtherGraphics)
            Known = Known || SameText(ClassName, Other);
        if (!Known) throw EReadError(_D("Unknown picture graphic class '") + ClassName + _D("'"));
        FGraphic.reset();
        FOtherClass = ClassName;
        // Kept undecoded, so that WriteData returns the same bytes.
        FOtherData = Data.substr(1 + NameLength);
        return Changed();
    }
    // Read into a fresh bitmap, so that a failure there leaves the current graphic alone.
    auto Graphic = std::make_unique<TBitmap>();
    Graphic->ReadData(std::string_view(Data).substr(1 + NameLength));
    SetGraphic(std::move(Graphic));
}

// Requires a graphic: with no other class held, FGraphic is used without a test. The name's length
// goes into a single byte, which the known class names fit easily.
std::string TPicture::WriteData() const {
    if (!FOtherClass.empty()) {
        const std::string Name = StringToUTF8(FOtherClass);
        return static_cast<char>(Name.size()) + Name + FOtherData;
    }
    const std::string Name = StringToUTF8(FGraphic->ClassName());
    return static_cast<char>(Name.size()) + Name + FGraphic->WriteData();
}

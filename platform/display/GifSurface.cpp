/*
 * Decodes the first image of a GIF held in memory into a cairo surface the size of the GIF's
 * logical screen. DecodeGif opens giflib on a TGifSource, from which ReadGifBytes feeds it, and
 * walks the records in file order. ReadExtension notes the transparent colour that DrawImage then
 * applies, so extensions count only when they come before the image. The caller owns the returned
 * surface; any failure gives null.
 */
#include "GifSurface.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
// A read position in bytes the caller keeps; Data is only a view and must stay valid while the
// file is open.
struct TGifSource {
    std::string_view Data;
    size_t At = 0;
};

int ReadGifBytes(GifFileType* File, GifByteType* Out, int Length) {
    auto* S = static_cast<TGifSource*>(File->UserData);
    // At never passes the end, so the subtraction cannot wrap. At the end of the data N is 0, and
    // the short count tells giflib that nothing is left.
    const size_t N = std::min(static_cast<size_t>(std::max(Length, 0)), S->Data.size() - S->At);
    std::memcpy(Out, S->Data.data() + S->At, N);
    S->At += N;
    return static_cast<int>(N);
}

// Closes the file however decoding ends.
struct TGifFile {
    GifFileType* File = nullptr;
    ~TGifFile() {
        int Error = 0;
        if (File) DGifCloseFile(File, &Error);
    }
};

// The transparent colour that a graphic control extension gives the next image, or -1.
bool ReadExtension(GifFileType* File, int& Transparent) {
    int Code = 0;
    GifByteType* Block = nullptr;
    if (DGifGetExtension(File, &Code, &Block) != GIF_OK) return false;
    // Block[0] is the length of the sub-block and its data starts at Block + 1; a graphic control
    // block has four data bytes.
    if (Code == GRAPHICS_EXT_FUNC_CODE && Block && Block[0] >= 4) {
        GraphicsControlBlock Control;
        if (DGifExtensionToGCB(Block[0], Block + 1, &Control) == GIF_OK)
            Transparent = Control.TransparentColor;
    }
    // The remaining sub-blocks must be read, or the next record would start in the middle of this
    // extension. Block becomes null at the terminator.
    while (Block)
        if (DGifGetExtensionNext(File, &Block) != GIF_OK) return false;
    return true;
}

// The rows of an image stored interlaced come in four passes: every eighth row from
// the first, every eighth from the fifth, every fourth from the third, then the rest.
std::vector<int> RowOrder(int Height, bool Interlaced) {
    std::vector<int> Rows;
    Rows.reserve(static_cast<size_t>(Height));
    if (!Interlaced) {
        for (int Y = 0; Y < Height; ++Y)
            Rows.push_back(Y);
        return Rows;
    }
    // For ten rows the passes give 0 8, then 4, then 2 6, then 1 3 5 7 9.
    const int Start[] = {0, 4, 2, 1}, Step[] = {8, 8, 4, 2};
    for (int Pass = 0; Pass < 4; ++Pass)
        for (int Y = Start[Pass]; Y < Height; Y += Step[Pass])
            Rows.push_back(Y);
    return Rows;
}

bool DrawImage(GifFileType* File, int Transparent, cairo_surface_t* Surface) {
    if (DGifGetImageDesc(File) != GIF_OK) return false;
    const GifImageDesc& Desc = File->Image;
    // An image's own colour table takes precedence over the global one.
    const ColorMapObject* Map = Desc.ColorMap ? Desc.ColorMap : File->SColorMap;
    if (!Map || Desc.Width <= 0 || Desc.Height <= 0) return false;
    // An image is no larger than the logical screen it stands on; the LZW stream
    // could make no more of a short file anyway.
    if (static_cast<int64_t>(Desc.Width) * Desc.Height > int64_t{1} << 26) return false;
    unsigned char* Pixels = cairo_image_surface_get_data(Surface);
    const int Stride = cairo_image_surface_get_stride(Surface);
    const int SW = cairo_image_surface_get_width(Surface),
              SH = cairo_image_surface_get_height(Surface);
    std::vector<GifPixelType> Line(static_cast<size_t>(Desc.Width));
    for (int Y : RowOrder(Desc.Height, Desc.Interlace)) {
        // Read even for a row that falls outside the surface, since the lines of the stream can
        // only be decoded in sequence.
        if (DGifGetLine(File, Line.data(), Desc.Width) != GIF_OK) return false;
        const int Row = Desc.Top + Y;
        if (Row < 0 || Row >= SH) continue;
        for (int X = 0; X < Desc.Width; ++X) {
            const int Column = Desc.Left + X;
            const int Index = Line[static_cast<size_t>(X)];
            // Skipped pixels keep the zeros that cairo creates the surface with, which means fully
            // transparent.
            if (Column < 0 || Column >= SW || Index == Transparent || Index >= Map->ColorCount)
                continue;
            const GifColorType& C = Map->Colors[Index];
            // ARGB32 is a native-endian word with premultiplied alpha; at full alpha the colours
            // go in unchanged, so 12, 34, 56 in hex becomes FF123456.
            const uint32_t P =
                0xFF000000u | uint32_t{C.Red} << 16 | uint32_t{C.Green} << 8 | uint32_t{C.Blue};
            std::memcpy(Pixels + static_cast<size_t>(Row) * Stride + 4 * Column, &P, 4);
        }
    }
    return true;
}
} // namespace

bool IsGif(std::string_view D) {
    return D.size() >= 13 && (D.substr(0, 6) == "GIF87a" || D.substr(0, 6) == "GIF89a");
}

cairo_surface_t* DecodeGif(std::string_view D) {
    if (!IsGif(D)) return nullptr;
    TGifSource Source{D};
    int Error = 0;
    // Declared after Source, so the file is closed before the data it reads from goes away.
    TGifFile Gif{DGifOpen(&Source, ReadGifBytes, &Error)};
    GifFileType* File = Gif.File;
    // The limit is 67108864 pixels, for instance 8192 by 8192. The product is taken in 64 bits
    // because two sides of up to 65535 would overflow an int.
    if (!File || File->SWidth <= 0 || File->SHeight <= 0 ||
        static_cast<int64_t>(File->SWidth) * File->SHeight > int64_t{1} << 26)
        return nullptr;
    cairo_surface_t* Surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, File->SWidth, File->SHeight);
    if (cairo_surface_status(Surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(Surface);
        return nullptr;
    }
    // Cairo asks for a flush before its pixels are written directly and for mark_dirty afterwards.
    cairo_surface_flush(Surface);
    // No colour index is negative, so -1 leaves every pixel opaque.
    int Transparent = -1;
    for (;;) {
        GifRecordType Record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(File, &Record) != GIF_OK) break;
        if (Record == EXTENSION_RECORD_TYPE && ReadExtension(File, Transparent)) continue;
        // The first image is the picture; a damaged one draws nothing.
        if (Record == IMAGE_DESC_RECORD_TYPE && DrawImage(File, Transparent, Surface)) {
            cairo_surface_mark_dirty(Surface);
            return Surface;
        }
        break;
    }
    cairo_surface_destroy(Surface);
    return nullptr;
}

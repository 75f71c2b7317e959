/*
 * Turns the bytes of a picture that is not a bitmap into a cairo image surface, or gives nullptr.
 * OtherGraphicSurface tries the data as an icon first, then looks for a format's signature at the
 * start and again four bytes in, and hands the rest to that format's decoder. Icons take the
 * largest image of their directory, which goes either to the PNG decoder or, rebuilt as a bitmap
 * file in memory, to TBitmap. The caller owns the surface it gets.
 */
#include "PictureSurface.h"

#include "GifSurface.h"
#include "MetafileSurface.h"
#include "vcl/graphics/TPicture.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <string>

namespace {
// The caller must have checked that At + Bytes lies within D. The highest byte is taken first: 34
// 12 gives 0x12, then 0x1234.
uint32_t Little(std::string_view D, size_t At, int Bytes) {
    uint32_t V = 0;
    for (int I = Bytes - 1; I >= 0; --I)
        V = V << 8 | static_cast<uint8_t>(D[At + I]);
    return V;
}

bool IsPng(std::string_view D) {
    return D.size() > 8 && D.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8);
}

// Takes over S. Cairo reports failure through a surface in an error state, not a null pointer, so
// that one is destroyed here and callers need only test for nullptr.
cairo_surface_t* Checked(cairo_surface_t* S) {
    if (S && cairo_surface_status(S) == CAIRO_STATUS_SUCCESS) return S;
    if (S) cairo_surface_destroy(S);
    return nullptr;
}

cairo_surface_t* DecodePng(std::string_view D) {
    struct TSource {
        std::string_view Data;
        size_t At = 0;
    } Source{D};
    // It captures nothing, so it converts to the plain function pointer cairo wants; the position
    // travels in Closure.
    auto Read = [](void* Closure, unsigned char* Out, unsigned int Length) {
        auto* S = static_cast<TSource*>(Closure);
        // At never passes the size, so the subtraction cannot wrap.
        if (S->Data.size() - S->At < Length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(Out, S->Data.data() + S->At, Length);
        S->At += Length;
        return CAIRO_STATUS_SUCCESS;
    };
    return Checked(cairo_image_surface_create_from_png_stream(Read, &Source));
}

// Manager must stay the first member: error_exit casts the library's pointer to it back to the
// whole struct.
struct TJpegError {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
};

// Kept apart from anything with a destructor: a decoding error leaves by longjmp.
bool DecodeJpegRows(std::string_view D, cairo_surface_t*& Surface) {
    jpeg_decompress_struct Info;
    TJpegError Error;
    Info.err = jpeg_std_error(&Error.Manager);
    // The library's own handler ends the process. This one jumps back to the setjmp below and must
    // not return.
    Error.Manager.error_exit = [](j_common_ptr C) {
        std::longjmp(reinterpret_cast<TJpegError*>(C->err)->Jump, 1);
    };
    Error.Manager.output_message = [](j_common_ptr) {};
    // Changed between setjmp and the longjmp of an error: volatile keeps its value.
    unsigned char* volatile Row = nullptr;
    // An error in a later library call lands here. Row is then null or the live buffer, so freeing
    // it is right either way; Surface is left to DecodeJpeg.
    if (setjmp(Error.Jump)) {
        jpeg_destroy_decompress(&Info);
        std::free(Row);
        return false;
    }
    jpeg_create_decompress(&Info);
    jpeg_mem_src(&Info, reinterpret_cast<const unsigned char*>(D.data()),
                 static_cast<unsigned long>(D.size()));
    jpeg_read_header(&Info, TRUE);
    // Has to stand between reading the header, which sets a default, and starting the
    // decompression, which uses it.
    Info.out_color_space = JCS_RGB;
    // The size a picture may have: a form file holds no more than this.
    if (static_cast<uint64_t>(Info.image_width) * Info.image_height > (uint64_t{1} << 26)) {
        jpeg_destroy_decompress(&Info);
        return false;
    }
    // The output sizes used below are set by this call.
    jpeg_start_decompress(&Info);
    Surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(Info.output_width),
                                         static_cast<int>(Info.output_height));
    if (cairo_surface_status(Surface) != CAIRO_STATUS_SUCCESS) {
        jpeg_destroy_decompress(&Info);
        return false;
    }
    unsigned char* Pixels = cairo_image_surface_get_data(Surface);
    const int Stride = cairo_image_surface_get_stride(Surface);
    Row = static_cast<unsigned char*>(std::malloc(Info.output_width * 3));
    // Without a row buffer the loop is skipped, and jpeg_finish_decompress then raises an error
    // over the unread rows, so the result is false.
    while (Row && Info.output_scanline < Info.output_height) {
        const unsigned Y = Info.output_scanline;
        JSAMPROW Rows[] = {Row};
        jpeg_read_scanlines(&Info, Rows, 1);
        for (unsigned X = 0; X < Info.output_width; ++X) {
            // Bytes 12 34 56 become 0xFF123456.
            const uint32_t P =
                0xFF000000u | Row[X * 3] << 16 | Row[X * 3 + 1] << 8 | Row[X * 3 + 2];
            std::memcpy(Pixels + Y * Stride + 4 * X, &P, 4);
        }
    }
    std::free(Row);
    // The end of the data may still be found damaged, and the error frees what is left.
    Row = nullptr;
    jpeg_finish_decompress(&Info);
    jpeg_destroy_decompress(&Info);
    cairo_surface_mark_dirty(Surface);
    return true;
}

// Holds the surface outside the function that longjmp returns into, so a half-decoded one can be
// destroyed here.
cairo_surface_t* DecodeJpeg(std::string_view D) {
    cairo_surface_t* Surface = nullptr;
    if (DecodeJpegRows(D, Surface)) return Surface;
    if (Surface) cairo_surface_destroy(Surface);
    return nullptr;
}

// An icon's image as a bitmap: the header says twice the height, for the colours
// and then the one-bit mask below them, which leaves out what it sets.
cairo_surface_t* DecodeIconBitmap(std::string_view Dib) {
    if (Dib.size() < 40 || Little(Dib, 0, 4) != 40) return nullptr;
    const int32_t W = static_cast<int32_t>(Little(Dib, 4, 4));
    const int32_t H = static_cast<int32_t>(Little(Dib, 8, 4)) / 2;
    const uint32_t Bits = Little(Dib, 14, 2), Used = Little(Dib, 32, 4);
    if (W <= 0 || H <= 0 || W > 1024 || H > 1024) return nullptr;
    // A count of zero means a full palette up to 8 bits: 4 bits give 16 colours, 64 bytes.
    const uint64_t Colors = Bits <= 8 ? (Used ? Used : uint64_t{1} << Bits) : Used;
    // Rows are padded to four bytes: 17 pixels at 4 bits are 68 bits, so 12 bytes.
    const uint64_t ColourStride = (static_cast<uint64_t>(W) * Bits + 31) / 32 * 4;
    const uint64_t MaskStride = (static_cast<uint64_t>(W) + 31) / 32 * 4;
    const uint64_t ColourAt = 40 + Colors * 4, MaskAt = ColourAt + ColourStride * H;
    std::string Header(Dib.substr(0, 40));
    // The halved height replaces the doubled one, so TBitmap sees the colours alone.
    Header.replace(8, 4, std::string(reinterpret_cast<const char*>(&H), 4));
    Header.replace(16, 4, std::string(4, '\0')); // no compression is allowed in icons
    if (MaskAt > Dib.size()) return nullptr;
    // The 14 bytes of a bitmap file header: the mark, the whole size, four zero bytes and the
    // offset of the pixels.
    std::string File = "BM";
    const uint32_t Size = static_cast<uint32_t>(14 + MaskAt),
                   Off = static_cast<uint32_t>(14 + ColourAt);
    File.append(reinterpret_cast<const char*>(&Size), 4).append(4, '\0');
    File.append(reinterpret_cast<const char*>(&Off), 4);
    File += Header;
    File += Dib.substr(40, static_cast<size_t>(MaskAt - 40));
    TBitmap Bitmap;
    try {
        Bitmap.LoadFromBytes(File);
    } catch (const EInvalidGraphic&) {
        return nullptr;
    }
    // If the data ends before the mask does, the mask is ignored and every pixel is opaque.
    const bool Masked = MaskAt + MaskStride * H <= Dib.size();
    cairo_surface_t* S = Checked(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H));
    if (!S) return nullptr;
    unsigned char* Pixels = cairo_image_surface_get_data(S);
    const int Stride = cairo_image_surface_get_stride(S);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            // Mask rows run from the bottom up, and the leftmost pixel is the high bit: X = 10 is
            // bit 5 of byte 1.
            const size_t MaskByte = static_cast<size_t>(MaskAt + MaskStride * (H - 1 - Y) + X / 8);
            const bool Clear = Masked && (static_cast<uint8_t>(Dib[MaskByte]) >> (7 - X % 8) & 1);
            const uint32_t Rgb = Bitmap.PixelRGB(X, Y);
            // PixelRGB has red in its low byte, cairo in the third: 0x563412 becomes 0xFF123456.
            // Alpha is all or nothing, so premultiplying changes nothing else.
            const uint32_t P =
                Clear ? 0u : 0xFF000000u | (Rgb & 0xFF) << 16 | (Rgb & 0xFF00) | (Rgb >> 16 & 0xFF);
            std::memcpy(Pixels + Y * Stride + 4 * X, &P, 4);
        }
    cairo_surface_mark_dirty(S);
    return S;
}

cairo_surface_t* DecodeIcon(std::string_view D) {
    if (D.size() < 6 || Little(D, 0, 4) != 0x00010000) return nullptr;
    const uint32_t Count = Little(D, 4, 2);
    // The largest image of the directory.
    uint32_t Best = 0, BestArea = 0;
    // A directory cut short ends the search at its last whole entry.
    for (uint32_t I = 0; I < Count && 6 + 16 * (I + 1) <= D.size(); ++I) {
        const size_t E = 6 + 16 * I;
        // A size byte of zero stands for 256.
        const uint32_t W = static_cast<uint8_t>(D[E]) ? static_cast<uint8_t>(D[E]) : 256;
        const uint32_t H = static_cast<uint8_t>(D[E + 1]) ? static_cast<uint8_t>(D[E + 1]) : 256;
        // Among equal areas the first entry stays.
        if (W * H > BestArea) {
            BestArea = W * H;
            Best = I;
        }
    }
    if (BestArea == 0) return nullptr;
    const size_t E = 6 + 16 * Best;
    const uint64_t Size = Little(D, E + 8, 4), At = Little(D, E + 12, 4);
    // Comparing Size with what remains after At avoids adding two numbers from the file.
    if (At > D.size() || Size > D.size() - At) return nullptr;
    const std::string_view Image = D.substr(static_cast<size_t>(At), static_cast<size_t>(Size));
    return IsPng(Image) ? DecodePng(Image) : DecodeIconBitmap(Image);
}
} // namespace

cairo_surface_t* OtherGraphicSurface(const TPicture& Picture) {
    const std::string_view D = Picture.OtherData();
    if (D.empty()) return nullptr;
    // Data that fails as an icon still goes through the signatures below.
    if (cairo_surface_t* S = DecodeIcon(D)) return S;
    // With or without the size that some classes write first.
    for (size_t Skip : {size_t{0}, size_t{4}}) {
        // Leaves at least the two bytes that the JPEG test reads.
        if (D.size() <= Skip + 2) break;
        const std::string_view G = D.substr(Skip);
        // From here a matching signature settles the format: if its decoder fails, nothing else is
        // tried.
        if (IsPng(G)) return DecodePng(G);
        if (IsGif(G)) return DecodeGif(G);
        if (IsMetafile(G)) return DecodeMetafile(G, Picture.Width(), Picture.Height());
        if (static_cast<uint8_t>(G[0]) == 0xFF && static_cast<uint8_t>(G[1]) == 0xD8)
            return DecodeJpeg(G);
    }
    return nullptr;
}

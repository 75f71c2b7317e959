// Makes the showcase's picture: a 320 x 240 device-independent bitmap of 8 bits
// per pixel with a 256-colour palette (a rainbow spiral), and prints it as the
// Picture.Data value of a text form file, in the designer's layout: 32 bytes of
// hex a line, at the indentation given (default 4, that of a control's property).
//
//   makepicture [--indent N]  the form-file lines
//   makepicture --bmp FILE    the bitmap as a .bmp file
#include "cmdline/TOptionParser.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {
constexpr int Width = 320, Height = 240;

void Put16(std::string& S, uint16_t V) {
    S += static_cast<char>(V & 0xFF);
    S += static_cast<char>(V >> 8);
}
void Put32(std::string& S, uint32_t V) {
    for (int I = 0; I < 4; ++I)
        S += static_cast<char>((V >> (8 * I)) & 0xFF);
}

// One hue per palette entry around the colour wheel, full saturation.
void PaletteEntry(int Index, uint8_t& R, uint8_t& G, uint8_t& B) {
    double H = Index / 256.0 * 6.0;
    int Sector = static_cast<int>(H);
    double F = H - Sector;
    auto Up = static_cast<uint8_t>(255 * F), Down = static_cast<uint8_t>(255 * (1 - F));
    switch (Sector) {
    case 0:
        R = 255, G = Up, B = 0;
        break;
    case 1:
        R = Down, G = 255, B = 0;
        break;
    case 2:
        R = 0, G = 255, B = Up;
        break;
    case 3:
        R = 0, G = Down, B = 255;
        break;
    case 4:
        R = Up, G = 0, B = 255;
        break;
    default:
        R = 255, G = 0, B = Down;
        break;
    }
}

std::string MakeBitmap() {
    const uint32_t PaletteBytes = 256 * 4, Stride = Width; // 320 is already a multiple of 4
    const uint32_t Offset = 14 + 40 + PaletteBytes, Size = Offset + Stride * Height;
    std::string S;
    S += "BM";
    Put32(S, Size);
    Put32(S, 0);
    Put32(S, Offset);
    Put32(S, 40); // BITMAPINFOHEADER
    Put32(S, Width);
    Put32(S, Height);
    Put16(S, 1);
    Put16(S, 8);
    Put32(S, 0); // BI_RGB
    Put32(S, Stride * Height);
    Put32(S, 3780); // 96 pixels per inch, in pixels per metre
    Put32(S, 3780);
    Put32(S, 256);
    Put32(S, 0);
    for (int I = 0; I < 256; ++I) {
        uint8_t R, G, B;
        PaletteEntry(I, R, G, B);
        S += static_cast<char>(B);
        S += static_cast<char>(G);
        S += static_cast<char>(R);
        S += '\0';
    }
    // Rows bottom-up; the colour turns with the angle and moves out with the radius.
    for (int Row = Height - 1; Row >= 0; --Row)
        for (int X = 0; X < Width; ++X) {
            double Dx = X - Width / 2.0, Dy = Row - Height / 2.0;
            double Angle = std::atan2(Dy, Dx) / (2 * M_PI) + 0.5;
            double Radius = std::sqrt(Dx * Dx + Dy * Dy);
            S += static_cast<char>(static_cast<int>(Angle * 256 + Radius * 1.6) & 0xFF);
        }
    return S;
}

void WriteBmp(const std::string& Path, const std::string& Bmp) {
    FILE* F = std::fopen(Path.c_str(), "wb");
    const bool Written = F && std::fwrite(Bmp.data(), 1, Bmp.size(), F) == Bmp.size();
    if ((F && std::fclose(F) != 0) || !Written)
        throw std::runtime_error("cannot write " + Path + ": " + std::strerror(errno));
}

void PrintFormLines(const std::string& Bmp, int Indent) {
    // The picture's block: the graphic's class name, then its own data (size, file).
    std::string Data;
    Data += static_cast<char>(7);
    Data += "TBitmap";
    Put32(Data, static_cast<uint32_t>(Bmp.size()));
    Data += Bmp;
    std::string Pad(static_cast<size_t>(Indent), ' ');
    std::printf("%sPicture.Data = {", Pad.c_str());
    for (size_t I = 0; I < Data.size(); ++I) {
        if (I % 32 == 0) std::printf("\r\n%s  ", Pad.c_str());
        std::printf("%02X", static_cast<unsigned char>(Data[I]));
    }
    std::printf("}\r\n");
}
} // namespace

int main(int argc, char** argv) {
    int Indent = 4;
    std::string BmpPath;
    TOptionParser Parser(
        "makepicture", "[--indent N] [--bmp FILE]",
        "Makes the showcase's picture, a 320 x 240 bitmap of 8 bits per pixel, and\n"
        "prints it as the Picture.Data lines of a text form file.");
    Parser.AddValue("--indent", "N", "indentation of the lines (4, that of a control's property)",
                    "a whole number from 0 to 64",
                    [&](const std::string& V) { Indent = ParseIntIn(V, 0, 64); });
    Parser.AddValue("--bmp", "FILE", "write the bitmap as a .bmp file instead", "a file name",
                    [&](const std::string& V) { BmpPath = V; });
    return RunTool(Parser, argc, argv, [&] {
        const std::string Bmp = MakeBitmap();
        if (BmpPath.empty())
            PrintFormLines(Bmp, Indent);
        else
            WriteBmp(BmpPath, Bmp);
    });
}

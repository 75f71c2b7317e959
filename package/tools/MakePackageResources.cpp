// Writes the resources of one package as a C++ source that puts them into the
// package's resource section: makepkgres FILENAME OUT.cpp, FILENAME a row of the
// release table ("ScalvanePKD24.bpl"). Run by the build, once per package.
#include "cmdline/TOptionParser.h"
#include "host/PackageFormat.h"
#include "package/TPackageRelease.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
using namespace PackageFormat;
using TBytes = std::string;

void PutU16(TBytes& B, uint16_t V) {
    B += static_cast<char>(V & 0xFF);
    B += static_cast<char>(V >> 8);
}
void PutU32(TBytes& B, uint32_t V) {
    PutU16(B, static_cast<uint16_t>(V & 0xFFFF));
    PutU16(B, static_cast<uint16_t>(V >> 16));
}
void PutUTF16(TBytes& B, std::string_view Ascii) {
    for (char C : Ascii)
        PutU16(B, static_cast<uint8_t>(C));
}
void PutCountedUTF16(TBytes& B, std::string_view Ascii) {
    PutU16(B, static_cast<uint16_t>(Ascii.size()));
    PutUTF16(B, Ascii);
}
std::vector<std::string> Split(std::string_view S) {
    std::vector<std::string> Parts;
    size_t Start = 0;
    while (Start <= S.size()) {
        size_t End = S.find(';', Start);
        if (End == std::string_view::npos) End = S.size();
        if (End > Start) Parts.emplace_back(S.substr(Start, End - Start));
        Start = End + 1;
    }
    return Parts;
}

// The sixteen colours of the 4-bit images, as blue, green, red, 0.
constexpr std::array<uint32_t, 16> Palette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
enum : uint8_t { Black = 0, Green = 2, Navy = 4, Silver = 7, Gray = 8, Red = 9, White = 15 };

// A small window whose content is being stretched: a frame with a title bar, a box
// at its designed size and a diagonal arrow pulling the corner outwards. Size is
// the image's edge, 24 for the palette and 32 for the icon.
std::vector<uint8_t> DrawPicture(int Size) {
    std::vector<uint8_t> P(static_cast<size_t>(Size * Size), Silver);
    auto At = [&](int X, int Y) -> uint8_t& { return P[static_cast<size_t>(Y * Size + X)]; };
    int L = Size / 12, T = Size / 8, R = Size - 1 - Size / 12, B = Size - 1 - Size / 12;
    for (int Y = T; Y <= B; ++Y)
        for (int X = L; X <= R; ++X)
            At(X, Y) = (X == L || X == R || Y == T || Y == B) ? Black
                       : (Y <= T + Size / 8)                  ? Navy
                                                              : White;
    int BoxR = L + Size / 2 - 2, BoxB = T + Size / 2;
    for (int Y = T + Size / 8 + 3; Y <= BoxB; ++Y)
        for (int X = L + 3; X <= BoxR; ++X)
            At(X, Y) =
                (X == L + 3 || X == BoxR || Y == T + Size / 8 + 3 || Y == BoxB) ? Green : Gray;
    // The arrow from the box's corner towards the window's.
    int X0 = BoxR, Y0 = BoxB, X1 = R - 2, Y1 = B - 2;
    for (int I = 0; X0 + I <= X1 && Y0 + I <= Y1; ++I)
        At(X0 + I, Y0 + I) = Red;
    for (int I = 0; I < Size / 6; ++I) {
        At(X1 - I, Y1) = Red;
        At(X1, Y1 - I) = Red;
    }
    At(R, T) = Gray; // the close box's hint
    return P;
}

// A device-independent bitmap of 4 bits per pixel: the header, the palette and the
// rows from the bottom up. An icon's bitmap is twice as high and ends in its mask.
TBytes Dib(const std::vector<uint8_t>& Pixels, int Size, bool Icon) {
    TBytes B;
    int RowBytes = ((Size * 4 + 31) / 32) * 4;
    int MaskRowBytes = ((Size + 31) / 32) * 4;
    PutU32(B, 40);
    PutU32(B, static_cast<uint32_t>(Size));
    PutU32(B, static_cast<uint32_t>(Icon ? Size * 2 : Size));
    PutU16(B, 1);
    PutU16(B, 4);
    PutU32(B, 0); // uncompressed
    PutU32(B, static_cast<uint32_t>(RowBytes * Size + (Icon ? MaskRowBytes * Size : 0)));
    PutU32(B, 0);
    PutU32(B, 0);
    PutU32(B, 16);
    PutU32(B, 0);
    for (uint32_t C : Palette)
        PutU32(B, C);
    for (int Y = Size - 1; Y >= 0; --Y) {
        TBytes Row(static_cast<size_t>(RowBytes), '\0');
        for (int X = 0; X < Size; ++X) {
            uint8_t V = Pixels[static_cast<size_t>(Y * Size + X)];
            Row[static_cast<size_t>(X / 2)] |= static_cast<char>(X % 2 ? V : V << 4);
        }
        B += Row;
    }
    if (Icon) B += TBytes(static_cast<size_t>(MaskRowBytes * Size), '\0'); // all opaque
    return B;
}

void PutVersion(TBytes& B, std::string_view Dotted) {
    int Parts[4] = {};
    std::sscanf(std::string(Dotted).c_str(), "%d.%d.%d.%d", &Parts[0], &Parts[1], &Parts[2],
                &Parts[3]);
    for (int P : Parts)
        PutU16(B, static_cast<uint16_t>(P));
}

TBytes VersionResource(const TPackageRelease& R) {
    TBytes B;
    PutU32(B, VersionSignature);
    PutVersion(B, R.FileVersion);
    PutVersion(B, R.ProductVersion());
    PutU32(B, VOS__WINDOWS32);
    PutU32(B, VFT_DLL);
    PutU16(B, R.VersionLanguage());
    PutU16(B, R.VersionCodePage());
    const std::pair<const char*, std::string> Strings[] = {
        {"CompanyName", "Scalvane project"}, {"FileDescription", "Scalvane"},
        {"FileVersion", R.FileVersion},      {"InternalName", R.FileName},
        {"LegalTrademarks", "Scalvane"},     {"OriginalFilename", R.FileName},
        {"ProductName", "Scalvane"},         {"ProductVersion", "2.0.0.0"}};
    PutU32(B, static_cast<uint32_t>(std::size(Strings)));
    for (const auto& [Key, Value] : Strings) {
        PutCountedUTF16(B, Key);
        PutCountedUTF16(B, Value);
    }
    return B;
}

TBytes PackageInfo(const TPackageRelease& R) {
    TBytes B(InfoMagic, sizeof InfoMagic);
    PutU32(B, R.Flags);
    B += static_cast<char>(R.CharSize);
    B += TBytes(3, '\0');
    std::vector<std::string> Requires = Split(R.Requires);
    PutU32(B, static_cast<uint32_t>(Requires.size()));
    for (const std::string& Name : Requires) {
        B += static_cast<char>(Name.size());
        B += Name;
    }
    std::vector<std::string> Units = Split(R.Contains);
    PutU32(B, static_cast<uint32_t>(Units.size()));
    for (std::string Name : Units) {
        uint8_t Flags = 0;
        if (Name.back() == '*') Flags = UnitMain | UnitPackage;
        if (Name.back() == '~') Flags = UnitWeak;
        if (Flags) Name.pop_back();
        B += static_cast<char>(Flags);
        B += static_cast<char>(Name.size());
        B += Name;
    }
    return B;
}

std::string Description(const TPackageRelease& R) {
    return std::string("Scalvane2 Package ") + R.HostLabel;
}

TBytes PackageOptions(const TPackageRelease& R) {
    TBytes B;
    PutU32(B, 0x30);
    if (R.ProductLine == 'B') return B;
    PutU32(B, 0x00400000); // preferred load address
    PutCountedUTF16(B, R.Release >= 14 ? "RELEASE" : "");
    PutCountedUTF16(B, "WinTypes=Windows;WinProcs=Windows");
    PutCountedUTF16(B, Description(R));
    return B;
}

TBytes IconGroup() {
    TBytes B;
    PutU16(B, 0); // reserved
    PutU16(B, 1); // icons
    PutU16(B, 1); // one image
    B += static_cast<char>(32);
    B += static_cast<char>(32);
    B += static_cast<char>(16);
    B += '\0';
    PutU16(B, 1); // planes
    PutU16(B, 4); // bits per pixel
    PutU32(B, static_cast<uint32_t>(Dib(DrawPicture(32), 32, true).size()));
    PutU16(B, 1); // the icon resource's number
    return B;
}

struct TResource {
    uint32_t Type;
    std::string Name;
    uint16_t Language;
    TBytes Data;
};

TBytes ResourceSection(const TPackageRelease& R) {
    TBytes Description16;
    PutUTF16(Description16, Description(R));
    PutU16(Description16, 0);
    std::vector<TResource> Resources = {
        {RT_BITMAP, "TSCALVANE", 0x0411, Dib(DrawPicture(24), 24, false)},
        {RT_RCDATA, "DESCRIPTION", 0, Description16},
        {RT_RCDATA, "PACKAGEINFO", 0, PackageInfo(R)},
        {RT_RCDATA, "PACKAGEOPTIONS", 0, PackageOptions(R)},
        {RT_VERSION, "1", R.VersionLanguage(), VersionResource(R)}};
    if (R.HasPlatformTargets()) {
        TBytes Targets;
        PutU16(Targets, 3);
        Resources.push_back({RT_RCDATA, "PLATFORMTARGETS", 0, Targets});
    }
    if (R.HasMainIcon()) {
        Resources.push_back({RT_ICON, "1", 0x0409, Dib(DrawPicture(32), 32, true)});
        Resources.push_back({RT_GROUP_ICON, "MAINICON", 0x0409, IconGroup()});
    }
    TBytes Head(SectionMagic, sizeof SectionMagic);
    PutU32(Head, static_cast<uint32_t>(Resources.size()));
    uint32_t Offset = HeaderSize + EntrySize * static_cast<uint32_t>(Resources.size());
    TBytes Body;
    for (const TResource& Res : Resources) {
        uint32_t NameOffset = Offset + static_cast<uint32_t>(Body.size());
        Body += Res.Name;
        uint32_t DataOffset = Offset + static_cast<uint32_t>(Body.size());
        Body += Res.Data;
        PutU32(Head, Res.Type);
        PutU32(Head, Res.Language);
        PutU32(Head, NameOffset);
        PutU32(Head, static_cast<uint32_t>(Res.Name.size()));
        PutU32(Head, DataOffset);
        PutU32(Head, static_cast<uint32_t>(Res.Data.size()));
    }
    return Head + Body;
}
} // namespace

int main(int Argc, char** Argv) {
    const TPackageRelease* R = nullptr;
    std::string Path;
    std::string Names;
    for (const TPackageRelease& P : PackageReleases)
        Names += (Names.empty() ? "" : ", ") + std::string(P.FileName);
    TOptionParser Parser("makepkgres", "PACKAGE.bpl OUT.cpp",
                         "Writes the resources of a package of the table as a C++ source that "
                         "puts them in\nthe package's resource section.");
    Parser.AddOperand("PACKAGE.bpl", "the package's file name: one of " + Names,
                      [&](const std::string& V) {
                          R = FindPackageRelease(V);
                          if (!R)
                              throw EUsage("unknown package '" + V + "': the table has " + Names);
                      });
    Parser.AddOperand("OUT.cpp", "the source to write", [&](const std::string& V) { Path = V; });
    return RunTool(Parser, Argc, Argv, [&] {
        TBytes Section = ResourceSection(*R);
        std::ostringstream Out;
        Out << "// Generated by makepkgres for " << R->FileName << "; do not edit.\n"
            << "namespace {\n"
            << "[[gnu::used, gnu::section(\"" << SectionName << "\")]] const unsigned char "
            << "PackageResources[" << Section.size() << "] = {";
        for (size_t I = 0; I < Section.size(); ++I)
            Out << (I % 16 ? " " : "\n") << static_cast<int>(static_cast<uint8_t>(Section[I]))
                << ",";
        Out << "};\n} // namespace\n";
        {
            std::ofstream F(Path + ".tmp", std::ios::binary);
            F << Out.str();
            if (!F) throw std::runtime_error("cannot write " + Path + ".tmp");
        }
        // Renamed into place, so that a build never sees half a source.
        if (std::rename((Path + ".tmp").c_str(), Path.c_str()) != 0)
            throw std::runtime_error("cannot rename " + Path + ".tmp to " + Path);
    });
}

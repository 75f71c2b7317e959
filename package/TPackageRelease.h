// The releases of the host for which a package is built, in one table: the build
// makes one package file from each row (CMake reads the rows of this file too, so
// each row stays on one line), and the package's resources and unit table come
// from its row alone.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

struct TPackageRelease {
    const char* FileName; // "ScalvanePKD24.bpl"
    char ProductLine;     // 'B' or 'D'
    int Release;          // the host's release number
    int Bits;             // 32 or 64
    int CharSize;         // width of the host's string type: 1 (8-bit) or 2 (UTF-16)
    const char* FileVersion;
    const char* Requires;  // required packages, ';' between them, as the host names them
    const char* HostLabel; // what the description says after "Scalvane2 Package "
    uint32_t Flags;        // package information flags
    // Contained units in order, ';' between them. A '*' after a name marks the main
    // unit (also the package unit), a '~' a unit that is weakly packaged.
    const char* Contains;

    constexpr std::string_view Name() const { // the file name without ".bpl"
        std::string_view F(FileName);
        return F.substr(0, F.size() - 4);
    }
    // The 64-bit packages are the 64-bit builds of projects that target both.
    constexpr const char* ProductVersion() const { return Bits == 32 ? "2.0.0.1" : "2.0.0.0"; }
    bool HasMainIcon() const { return Bits == 32 || Release == 16; }
    bool HasPlatformTargets() const { return Bits == 64; }
    // Language and code page of the version strings.
    uint16_t VersionLanguage() const { return Bits == 32 ? 0x0411 : 0x0409; }
    uint16_t VersionCodePage() const { return Bits == 32 ? 932 : 1252; }
};

// Flags: bit 0 never rebuilt implicitly, bit 30 a package, bit 27 (B) or bits 26 and
// 27 (D) the product line's compiler, bits 20 and 21 set by the compilers of D 10 on.
// clang-format off
inline constexpr TPackageRelease PackageReleases[] = {
    {"ScalvanePKB5.bpl", 'B', 5, 32, 1, "2.0.0.1", "VCL50", "B 5", 0x48000001, "SysInit;Windows~;Messages~;Commctrl~;Shellapi~;Regstr~;Wininet~;Urlmon~;Shlobj~;Commdlg~;Dlgs~;Imm~;Winspool~;Scalvane;ScalvanePKB5*"},
    {"ScalvanePKB6.bpl", 'B', 6, 32, 1, "2.0.0.1", "rtl60.bpl;vcl60.bpl", "B 6", 0x48000001, "SysInit;Windows~;Messages~;Commctrl~;Shellapi~;Regstr~;Wininet~;Urlmon~;Shlobj~;Commdlg~;Dlgs~;Imm~;Winspool~;ScalvanePKB6*;Scalvane"},
    {"ScalvanePKD5.bpl", 'D', 5, 32, 1, "2.0.0.1", "vcl50", "D 5", 0x4C000001, "ScalvanePKD5*;Scalvane;SysInit"},
    {"ScalvanePKD6.bpl", 'D', 6, 32, 1, "2.0.0.1", "vcl60.bpl", "D 6", 0x4C000001, "ScalvanePKD6*;Scalvane;SysInit"},
    {"ScalvanePKD7.bpl", 'D', 7, 32, 1, "2.0.0.1", "vcl70.bpl", "D 7", 0x4C000001, "ScalvanePKD7*;Scalvane;SysInit"},
    {"ScalvanePKD9.bpl", 'D', 9, 32, 1, "2.0.0.1", "vcl90.bpl", "D 2005", 0x4C000001, "ScalvanePKD9*;Scalvane;SysInit"},
    {"ScalvanePKD10.bpl", 'D', 10, 32, 1, "2.0.0.1", "vcl100.bpl", "D 2006", 0x4C300001, "ScalvanePKD10*;Scalvane;SysInit"},
    {"ScalvanePKD11.bpl", 'D', 11, 32, 1, "2.0.0.1", "vcl100.bpl", "2007", 0x4C300001, "ScalvanePKD11*;Scalvane;SysInit"},
    {"ScalvanePKD12.bpl", 'D', 12, 32, 2, "2.0.0.1", "vcl120.bpl", "2009", 0x4C300001, "ScalvanePKD12*;Scalvane;SysInit"},
    {"ScalvanePKD14.bpl", 'D', 14, 32, 2, "2.0.0.1", "vcl140.bpl", "2010", 0x4C300001, "ScalvanePKD14*;Scalvane;SysInit"},
    {"ScalvanePKD15.bpl", 'D', 15, 32, 2, "2.0.0.1", "vcl150.bpl", "XE", 0x4C300001, "ScalvanePKD15*;Scalvane;SysInit"},
    {"ScalvanePKD16.bpl", 'D', 16, 64, 2, "2.0.0.1", "vcl160.bpl", "XE2", 0x4C300001, "ScalvanePKD16*;Scalvane;SysInit"},
    {"ScalvanePKD17.bpl", 'D', 17, 64, 2, "2.0.0.1", "vcl170.bpl", "XE3", 0x4C300001, "ScalvanePKD17*;Scalvane;SysInit"},
    {"ScalvanePKD19.bpl", 'D', 19, 64, 2, "2.0.0.1", "vcl190.bpl", "XE5", 0x4C300001, "ScalvanePKD19*;Scalvane;SysInit"},
    {"ScalvanePKD20.bpl", 'D', 20, 64, 2, "2.0.0.1", "vcl200.bpl", "XE6", 0x4C300001, "ScalvanePKD20*;Scalvane;SysInit"},
    {"ScalvanePKD21.bpl", 'D', 21, 64, 2, "2.0.0.1", "vcl210.bpl", "XE7", 0x4C300001, "ScalvanePKD21*;Scalvane;SysInit"},
    {"ScalvanePKD22.bpl", 'D', 22, 64, 2, "2.0.0.2", "vcl220.bpl", "XE8", 0x4C300001, "ScalvanePKD22*;Scalvane;SysInit"},
    {"ScalvanePKD23.bpl", 'D', 23, 64, 2, "2.0.0.2", "vcl230.bpl", "10 Seattle", 0x4C300001, "ScalvanePKD23*;Scalvane;SysInit"},
    {"ScalvanePKD24.bpl", 'D', 24, 64, 2, "2.0.0.3", "vcl240.bpl", "10.1 Berlin", 0x4C300001, "ScalvanePKD24*;Scalvane;SysInit"},
};
// clang-format on

// The row of a file name ("ScalvanePKD24.bpl" or "ScalvanePKD24"); -1 when none.
constexpr int PackageReleaseIndex(std::string_view Name) {
    for (int I = 0; I < static_cast<int>(std::size(PackageReleases)); ++I)
        if (Name == PackageReleases[I].FileName || Name == PackageReleases[I].Name()) return I;
    return -1;
}
inline const TPackageRelease* FindPackageRelease(std::string_view Name) {
    int I = PackageReleaseIndex(Name);
    return I < 0 ? nullptr : &PackageReleases[I];
}

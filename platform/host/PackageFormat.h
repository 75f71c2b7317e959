// The layout of what a package file carries besides its code, shared by the build
// that writes it and the loader that reads it. package/README.md describes every
// format here at length; all numbers are little-endian.
#pragma once

#include <cstdint>

namespace PackageFormat {

// The resources stand in an ELF section of this name, as one table:
//   "SRES", u32 count, then count entries of six u32 (type, language, name offset,
//   name length, data offset, data size), offsets from the section's start; the
//   names (ASCII, upper case) and the data follow the entries.
inline constexpr char SectionName[] = ".rsrc";
inline constexpr char SectionMagic[4] = {'S', 'R', 'E', 'S'};
inline constexpr uint32_t HeaderSize = 8;
inline constexpr uint32_t EntrySize = 24;

// Resource types, numbered as the host's resource compiler numbers them.
inline constexpr uint32_t RT_ICON = 3;
inline constexpr uint32_t RT_BITMAP = 2;
inline constexpr uint32_t RT_RCDATA = 10;
inline constexpr uint32_t RT_GROUP_ICON = 14;
inline constexpr uint32_t RT_VERSION = 16;

// PACKAGEINFO: "SPKI", u32 flags, u8 string width (1 or 2), three zero bytes,
// u32 count of required packages, each a u8 length and the name, u32 count of
// contained units, each a u8 of unit flags, a u8 length and the name.
inline constexpr char InfoMagic[4] = {'S', 'P', 'K', 'I'};
inline constexpr uint8_t UnitMain = 0x01;
inline constexpr uint8_t UnitPackage = 0x02;
inline constexpr uint8_t UnitWeak = 0x04;

// Package flags.
inline constexpr uint32_t pfNeverBuild = 1u << 0;
inline constexpr uint32_t pfDesignOnly = 1u << 1;
inline constexpr uint32_t pfRunOnly = 1u << 2;
inline constexpr uint32_t pfProducerMask = 3u << 26; // bit 27 alone B, bits 26 and 27 D
inline constexpr uint32_t pfProducerB = 2u << 26;
inline constexpr uint32_t pfProducerD = 3u << 26;
inline constexpr uint32_t pfModuleMask = 3u << 30;
inline constexpr uint32_t pfPackage = 1u << 30;

// The version resource: u32 signature, u16[4] file version, u16[4] product version,
// u32 operating system, u32 file type, u16 language, u16 code page, u32 count of
// strings, each a u16 count and UTF-16 key and a u16 count and UTF-16 value.
inline constexpr uint32_t VersionSignature = 0xFEEF04BD;
inline constexpr uint32_t VOS__WINDOWS32 = 0x00000004;
inline constexpr uint32_t VFT_DLL = 0x00000002;

} // namespace PackageFormat

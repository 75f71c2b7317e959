/*
 * Reads the resources out of an ELF shared library by parsing its bytes, without loading it. Parse
 * picks the 32-bit or 64-bit layout, ViewOf reduces the header to common fields,
 * FindResourceSection locates the section by name, and ParseResources splits it into entries.
 * Offsets and sizes found in the file are compared with the bytes at hand before data is taken
 * from them, and a mismatch is refused. The accessors then look up single resources by type and
 * name and decode them.
 */
#include "host/TPackageFile.h"

#include "host/PackageFormat.h"
#include "host/TByteReader.h"

#include <elf.h>
#include <strings.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace {
[[noreturn]] void NotAPackage(const std::string& Reason) {
    throw EPackageError(UTF8ToString("not a package (" + Reason + ")"));
}

// The ELF fields that matter here, from either class.
struct TElfView {
    int Bits;
    uint16_t Machine;
    uint64_t SectionTable;
    uint16_t SectionSize;
    uint16_t SectionCount;
    uint16_t NamesIndex;
};

template <class THeader> TElfView ViewOf(std::string_view Bytes, int Bits) {
    if (Bytes.size() < sizeof(THeader)) NotAPackage("truncated ELF header");
    THeader H;
    // The bytes may start at any address, so the header is copied out; reading it through a cast
    // pointer could be misaligned.
    std::memcpy(&H, Bytes.data(), sizeof H);
    if (H.e_type != ET_DYN) NotAPackage("not a shared library");
    return {Bits, H.e_machine, H.e_shoff, H.e_shentsize, H.e_shnum, H.e_shstrndx};
}

// A section's place in the file, checked against the file's size.
struct TSectionView {
    uint32_t Type;
    uint32_t NameOffset;
    uint64_t Offset;
    uint64_t Size;
};

// Index must be below SectionCount, and the section table must already be checked against the
// file, as FindResourceSection does: the copy of the header has no check of its own.
template <class TShdr>
TSectionView SectionOf(std::string_view Bytes, const TElfView& E, uint16_t Index) {
    uint64_t At = E.SectionTable + uint64_t{Index} * E.SectionSize;
    TShdr S;
    std::memcpy(&S, Bytes.data() + At, sizeof S);
    // A NOBITS section occupies no bytes in the file, so its offset and size are not checked.
    // Comparing the size with what remains after the offset avoids a sum that could wrap in 64
    // bits.
    if (S.sh_type != SHT_NOBITS &&
        (S.sh_offset > Bytes.size() || S.sh_size > Bytes.size() - S.sh_offset))
        NotAPackage("section " + std::to_string(Index) + " lies outside the file");
    return {S.sh_type, S.sh_name, S.sh_offset, S.sh_size};
}

template <class TShdr>
std::string_view FindResourceSection(std::string_view Bytes, const TElfView& E) {
    // The table is walked in steps of SectionSize but read as TShdr, so the two must agree.
    if (E.SectionSize != sizeof(TShdr)) NotAPackage("unknown section header size");
    if (E.SectionTable > Bytes.size() ||
        uint64_t{E.SectionCount} * E.SectionSize > Bytes.size() - E.SectionTable)
        NotAPackage("section table lies outside the file");
    if (E.NamesIndex >= E.SectionCount) NotAPackage("no section names");
    TSectionView Names = SectionOf<TShdr>(Bytes, E, E.NamesIndex);
    // SectionOf does not check the range of such a section, so substr could be given an offset
    // past the end.
    if (Names.Type == SHT_NOBITS) NotAPackage("the section names are not in the file");
    std::string_view NameData = Bytes.substr(Names.Offset, Names.Size);
    for (uint16_t I = 0; I < E.SectionCount; ++I) {
        TSectionView S = SectionOf<TShdr>(Bytes, E, I);
        // An offset past the end of the names would make substr throw std::out_of_range; such a
        // section is skipped, not refused.
        if (S.Type != SHT_PROGBITS || S.NameOffset >= NameData.size()) continue;
        std::string_view Name = NameData.substr(S.NameOffset);
        Name = Name.substr(0, Name.find('\0'));
        if (Name == PackageFormat::SectionName) return Bytes.substr(S.Offset, S.Size);
    }
    NotAPackage("no resources");
}

std::vector<TPackageResource> ParseResources(std::string_view Section) {
    using namespace PackageFormat;
    TByteReader R(Section, "resource table");
    if (std::memcmp(R.Take(4, "signature").data(), SectionMagic, 4) != 0) R.Fail("no signature");
    uint32_t Count = R.U32("count of resources");
    // Dividing keeps the test free of overflow, and it bounds the loop before it starts, so a huge
    // count cannot drive the vector's growth.
    if (Count > R.Left() / EntrySize)
        R.Fail(std::to_string(Count) + " resources in " + std::to_string(R.Left()) + " bytes");
    std::vector<TPackageResource> Resources;
    // Offsets count from the start of the section, signature included, not from the end of the
    // entries.
    auto Slice = [&](uint32_t Offset, uint32_t Size, const char* What) {
        if (Offset > Section.size() || Size > Section.size() - Offset)
            R.Fail(std::string(What) + " lies outside the table");
        return Section.substr(Offset, Size);
    };
    for (uint32_t I = 0; I < Count; ++I) {
        TPackageResource Res;
        Res.Type = R.U32("resource type");
        Res.Language = static_cast<uint16_t>(R.U32("resource language"));
        uint32_t NameOffset = R.U32("name offset");
        uint32_t NameSize = R.U32("name length");
        uint32_t DataOffset = R.U32("data offset");
        uint32_t DataSize = R.U32("data size");
        Res.Name = Slice(NameOffset, NameSize, "a resource name");
        Res.Data = Slice(DataOffset, DataSize, "a resource's data");
        Resources.push_back(std::move(Res));
    }
    return Resources;
}
} // namespace

TPackageFile TPackageFile::Parse(std::string_view Bytes) {
    if (Bytes.size() < EI_NIDENT || std::memcmp(Bytes.data(), ELFMAG, SELFMAG) != 0)
        NotAPackage("not an ELF file");
    if (Bytes[EI_DATA] != ELFDATA2LSB) NotAPackage("not little-endian");
    TPackageFile F;
    std::string_view Section;
    if (Bytes[EI_CLASS] == ELFCLASS64) {
        TElfView E = ViewOf<Elf64_Ehdr>(Bytes, 64);
        Section = FindResourceSection<Elf64_Shdr>(Bytes, E);
        F.FBits = 64;
        F.FMachine = E.Machine;
    } else if (Bytes[EI_CLASS] == ELFCLASS32) {
        TElfView E = ViewOf<Elf32_Ehdr>(Bytes, 32);
        Section = FindResourceSection<Elf32_Shdr>(Bytes, E);
        F.FBits = 32;
        F.FMachine = E.Machine;
    } else {
        NotAPackage("unknown ELF class");
    }
    F.FResources = ParseResources(Section);
    return F;
}

TPackageFile TPackageFile::Read(const std::string& Path) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    std::string Name = Path.substr(Path.find_last_of('/') + 1);
    std::ifstream In(Path, std::ios::binary);
    if (!In) throw EPackageError(UTF8ToString(Name + ": cannot open the file"));
    std::ostringstream Bytes;
    Bytes << In.rdbuf();
    try {
        return Parse(Bytes.str());
    } catch (const EPackageError& E) {
        throw EPackageError(UTF8ToString(Name + ": ") + E.Message());
    }
}

const TPackageResource* TPackageFile::Find(uint32_t Type, std::string_view Name) const {
    // The names are views that need not end in a zero, so equal lengths are required first and the
    // comparison is bounded by that length. The first match wins.
    for (const TPackageResource& R : FResources)
        if (R.Type == Type && R.Name.size() == Name.size() &&
            strncasecmp(R.Name.data(), Name.data(), Name.size()) == 0)
            return &R;
    return nullptr;
}

const TPackageResource& TPackageFile::Require(uint32_t Type, std::string_view Name) const {
    if (const TPackageResource* R = Find(Type, Name)) return *R;
    NotAPackage("no " + std::string(Name) + " resource");
}

TPackageInfo TPackageFile::Info() const {
    return TPackageInfo::Parse(Require(PackageFormat::RT_RCDATA, "PACKAGEINFO").Data);
}

TVersionInfo TPackageFile::Version() const {
    return TVersionInfo::Parse(Require(PackageFormat::RT_VERSION, "1").Data);
}

std::string TPackageFile::Description() const {
    const std::string& D = Require(PackageFormat::RT_RCDATA, "DESCRIPTION").Data;
    std::u16string S;
    // Each pair is a little-endian UTF-16 unit: 0xE9 0x00 gives 0x00E9. Without the uint8_t casts
    // a signed char would extend its sign and give 0xFFE9. A lone last byte is not read, and text
    // after the zero is ignored.
    for (size_t I = 0; I + 1 < D.size(); I += 2) {
        char16_t C =
            static_cast<char16_t>(static_cast<uint8_t>(D[I]) | static_cast<uint8_t>(D[I + 1]) << 8);
        if (C == 0) return UTF16ToUTF8(S);
        S += C;
    }
    throw EPackageError(_D("description is damaged: no terminating zero"));
}

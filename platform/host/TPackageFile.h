// What a package file says about itself without being loaded: its ELF class and
// machine, and the resources in its resource section. Works for packages of every
// bitness, so that the designer can describe a package it cannot load.
#pragma once

#include "host/TPackageInfo.h"
#include "host/TVersionInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TPackageResource {
    uint32_t Type; // PackageFormat::RT_*
    std::string Name;
    uint16_t Language;
    std::string Data;
};

class TPackageFile {
public:
    // The bytes are untrusted: a file that is not ELF, is truncated, or whose
    // section table or resource table points outside it ends in EPackageError with
    // a one-line reason (without the file's name). A file without a resource
    // section is not a package.
    static TPackageFile Parse(std::string_view Bytes);
    // Reads and parses the file; the error names it: "FILE: reason".
    static TPackageFile Read(const std::string& Path);

    int Bits() const { return FBits; }
    uint16_t Machine() const { return FMachine; }
    const std::vector<TPackageResource>& Resources() const { return FResources; }
    // Names compare without regard to case; nullptr when absent.
    const TPackageResource* Find(uint32_t Type, std::string_view Name) const;

    // The resources every package carries, parsed; EPackageError when one is missing
    // or damaged.
    TPackageInfo Info() const;
    TVersionInfo Version() const;
    // The DESCRIPTION text, in UTF-8.
    std::string Description() const;

private:
    const TPackageResource& Require(uint32_t Type, std::string_view Name) const;

    int FBits = 0;
    uint16_t FMachine = 0;
    std::vector<TPackageResource> FResources;
};

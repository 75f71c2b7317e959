// What a package file says about itself without being loaded: its ELF class and
// machine, and the resources in its resource section. Works for packages of every
// bitness, so that the designer can describe a package it cannot load.
#pragma once

#include "host/TPackageInfo.h"
#include "host/TVersionInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Name and Data are views into the file's bytes, which the TPackageFile keeps: entries
// may all point at the same data, and none of it is copied.
struct TPackageResource {
    uint32_t Type; // PackageFormat::RT_*
    std::string_view Name;
    uint16_t Language;
    std::string_view Data;
};

class TPackageFile {
public:
    // The bytes are untrusted: a file that is not ELF, is truncated, or whose
    // section table or resource table points outside it ends in EPackageError with
    // a one-line reason (without the file's name). A file without a resource
    // section is not a package. The bytes are copied once; a file of S bytes costs
    // O(S) however its tables point.
    static TPackageFile Parse(std::string_view Bytes);
    // Reads and parses the file; every error names it: "FILE: reason", the name as
    // the file system has it.
    static TPackageFile Read(const std::string& Path);

    int Bits() const { return FBits; }
    uint16_t Machine() const { return FMachine; }
    const std::vector<TPackageResource>& Resources() const { return FResources; }
    // Names compare without regard to case; nullptr when absent.
    const TPackageResource* Find(uint32_t Type, std::string_view Name) const;

    // The resources every package carries, parsed; EPackageError when one is missing
    // or damaged, naming the file when it was Read.
    TPackageInfo Info() const;
    TVersionInfo Version() const;
    // The DESCRIPTION text, in UTF-8.
    std::string Description() const;

private:
    const TPackageResource& Require(uint32_t Type, std::string_view Name) const;
    static TPackageFile Parse(std::shared_ptr<const std::string> Bytes);
    // Runs Part, naming the file in what it refuses.
    template <class F> auto Named(F Part) const;
    std::string DescriptionText() const;

    std::shared_ptr<const std::string> FBytes;
    std::string FFileName; // as Read was given it; empty when parsed from bytes
    int FBits = 0;
    uint16_t FMachine = 0;
    std::vector<TPackageResource> FResources;
};

// A package's PACKAGEINFO resource: its flags, the width of its strings, the
// packages it requires and the units it contains (PackageFormat.h has the layout).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TPackageInfo {
    struct TUnit {
        std::string Name;
        uint8_t Flags = 0; // PackageFormat::Unit*
    };
    uint32_t Flags = 0;
    int CharSize = 0; // 1 (8-bit strings) or 2 (UTF-16)
    std::vector<std::string> Requires;
    std::vector<TUnit> Contains;

    // The bytes are untrusted: every count and length is checked against what is
    // left, and anything wrong ends in EPackageError naming what is wrong, in a
    // message without the file's name.
    static TPackageInfo Parse(std::string_view Bytes);
};

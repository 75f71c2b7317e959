// A package's version resource: the fixed part and the string table
// (PackageFormat.h has the layout).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TVersionInfo {
    std::string FileVersion;    // "2.0.0.3"
    std::string ProductVersion; // "2.0.0.0"
    uint32_t FileOS = 0;
    uint32_t FileType = 0;
    uint16_t Language = 0;
    uint16_t CodePage = 0;
    std::vector<std::pair<std::string, std::string>> Strings; // key, value, in UTF-8

    // Untrusted bytes, checked as TPackageInfo::Parse checks its own.
    static TVersionInfo Parse(std::string_view Bytes);
};

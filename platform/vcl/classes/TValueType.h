// The vocabulary of the binary form file: the tag byte before every value and the
// flags of an object's prefix byte, with the host's names and numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum TValueType : uint8_t {
    vaNull = 0, // also ends every list
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

constexpr int LastValueType = vaDouble;

// Low nibble of the prefix byte (high nibble 0xF) in front of an object's class name.
enum TFilerFlag : int {
    ffInherited = 1,
    ffChildPos = 2, // a child position follows as an integer value
    ffInline = 4,
    // Not in the byte's nibble: the byte stands there with no flags, which writing
    // the entry again keeps.
    ffEmptyPrefix = 0x10,
};

// Names and keywords of form files compare without regard to ASCII letter case.
bool SameAscii(std::string_view A, std::string_view B);

// "integer", "string", ... for messages; "value type 99" for an unknown tag.
std::string ValueTypeName(int Tag);

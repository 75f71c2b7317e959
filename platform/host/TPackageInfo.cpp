/*
 * Decodes the package information front to back through one TByteReader, so the reads must stay in
 * the order of the layout. Signature, flags and string width come first, then the required package
 * names, then the units. Both counts are checked against the bytes left before their loops run,
 * and bytes left over at the end are refused.
 */
#include "host/TPackageInfo.h"

#include "host/PackageFormat.h"
#include "host/TByteReader.h"

#include <cstring>

TPackageInfo TPackageInfo::Parse(std::string_view Bytes) {
    TByteReader R(Bytes, "package information");
    if (std::memcmp(R.Take(4, "signature").data(), PackageFormat::InfoMagic, 4) != 0)
        R.Fail("no signature");
    TPackageInfo Info;
    Info.Flags = R.U32("flags");
    Info.CharSize = R.U8("string width");
    if (Info.CharSize != 1 && Info.CharSize != 2)
        R.Fail("string width " + std::to_string(Info.CharSize));
    R.Take(3, "reserved bytes");
    // Each entry takes at least one byte (two for a unit): a count beyond that lies.
    uint32_t Requires = R.U32("count of required packages");
    if (Requires > R.Left())
        R.Fail(std::to_string(Requires) + " required packages in " + std::to_string(R.Left()) +
               " bytes");
    for (uint32_t I = 0; I < Requires; ++I)
        Info.Requires.emplace_back(R.Take(R.U8("name length"), "required package name"));
    uint32_t Contains = R.U32("count of contained units");
    // With 9 bytes left at most 4 units are accepted, since a unit has a flags byte and a name
    // length byte.
    if (Contains > R.Left() / 2)
        R.Fail(std::to_string(Contains) + " contained units in " + std::to_string(R.Left()) +
               " bytes");
    for (uint32_t I = 0; I < Contains; ++I) {
        TUnit U;
        U.Flags = R.U8("unit flags");
        U.Name = R.Take(R.U8("name length"), "unit name");
        Info.Contains.push_back(std::move(U));
    }
    if (R.Left()) R.Fail(std::to_string(R.Left()) + " bytes past its end");
    return Info;
}

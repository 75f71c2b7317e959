// The readers of a package's information and version resources, as the loader and
// the designer hand them the bytes of a package file someone gave them.
#include "FuzzTarget.h"

#include "host/EPackageError.h"
#include "host/TPackageInfo.h"
#include "host/TVersionInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view Bytes = InputBytes(Data, Size);
    try {
        TPackageInfo Info = TPackageInfo::Parse(Bytes);
        // What was read is no larger than what was given.
        size_t Names = 0;
        for (const std::string& R : Info.Requires)
            Names += R.size();
        for (const TPackageInfo::TUnit& U : Info.Contains)
            Names += U.Name.size();
        if (Names > Size) FuzzFinding("package information larger than its bytes");
    } catch (const EPackageError&) {
    }
    try {
        (void)TVersionInfo::Parse(Bytes);
    } catch (const EPackageError&) {
    }
    return 0;
}

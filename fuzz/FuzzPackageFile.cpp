// A package file someone gave the designer or the loader: its ELF header, section
// table and resource table are read without trusting a count or an offset. It is
// described, or refused with the loader's error; what any file costs in memory is
// bounded by its size (the run gives libFuzzer's -rss_limit_mb).
#include "FuzzTarget.h"

#include "host/EPackageError.h"
#include "host/TPackageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    try {
        const TPackageFile P = TPackageFile::Parse(InputBytes(Data, Size));
        for (const TPackageResource& R : P.Resources())
            (void)P.Find(R.Type, R.Name);
        try {
            (void)P.Description();
            (void)P.Info();
            (void)P.Version();
        } catch (const EPackageError&) {
        }
    } catch (const EPackageError&) {
    } catch (const std::exception& E) {
        FuzzFinding(std::string("not the loader's error: ") + E.what());
    }
    return 0;
}

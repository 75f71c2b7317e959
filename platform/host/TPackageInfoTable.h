// What a package's @GetPackageInfoTable returns: its units in the order in which
// Initialize starts them, and the classes whose type information it publishes, so
// that an application's form files find them without the designer's Register.
#pragma once

#include <cstdint>

class TMetaClass;

struct TPackageInfoTable {
    struct TUnit {
        const char* Name;
        uint8_t Flags; // PackageFormat::Unit*
        void (*Initialization)();
        void (*Finalization)();
    };
    uint32_t UnitCount;
    const TUnit* Units;
    uint32_t ClassCount;
    TMetaClass* const* Classes;
    const char* ClassUnit; // the unit that declares them
};

// The entry points every package exports (their names: PackageExports.h).
extern "C" {
using TPackageInitializeProc = void (*)();
using TPackageFinalizeProc = void (*)();
using TGetPackageInfoTableProc = const TPackageInfoTable* (*)();
using TRegisterProc = void (*)();
}

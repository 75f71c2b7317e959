/*
 * Keeps a list of class pointers, which units fill as they start and lookups search in order of
 * registration. GetClass starts the library's units first, so that their classes are in the list;
 * FindClass turns its nullptr into an exception.
 */
#include "vcl/classes/ClassRegistry.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "rtl/UnitTable.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<TMetaClass*>& Registry() {
    // Built at first use, so registration works however early it comes.
    static std::vector<TMetaClass*> Classes;
    return Classes;
}
} // namespace

void RegisterClass(TMetaClass& AClass) {
    auto& R = Registry();
    if (std::find(R.begin(), R.end(), &AClass) == R.end()) R.push_back(&AClass);
}

void RegisterClasses(std::initializer_list<TMetaClass*> AClasses) {
    for (TMetaClass* C : AClasses)
        RegisterClass(*C);
}

void UnRegisterClass(TMetaClass& AClass) {
    std::erase(Registry(), &AClass);
}

TMetaClass* GetClass(const String& AClassName) {
    StartLibraryUnits();
    for (TMetaClass* C : Registry())
        if (SameText(C->ClassName(), AClassName)) return C;
    return nullptr;
}

TMetaClass& FindClass(const String& AClassName) {
    if (TMetaClass* C = GetClass(AClassName)) return *C;
    throw EClassNotFound(_D("Class ") + AClassName + _D(" not found"));
}

void StartLibraryUnits() {
    // The table of this library's module: its units, not the program's.
    static bool Started = false;
    if (Started) return;
    // Set before the units run, so that a lookup made while they start does not start them again.
    Started = true;
    TUnitTable::Module().Initialize();
}

#include "vcl/classes/ClassRegistry.h"

#include "vcl/controls/StdClasses.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<TMetaClass*>& Registry() {
    static std::vector<TMetaClass*> Classes;
    return Classes;
}
} // namespace

void RegisterClass(TMetaClass& AClass) {
    auto& R = Registry();
    if (std::find(R.begin(), R.end(), &AClass) == R.end()) R.push_back(&AClass);
}

void UnRegisterClass(TMetaClass& AClass) {
    std::erase(Registry(), &AClass);
}

TMetaClass* GetClass(const String& AClassName) {
    // The library's own controls join the registry when it is first asked.
    static const bool StdRegistered = (RegisterStdClasses(), true);
    (void)StdRegistered;
    for (TMetaClass* C : Registry())
        if (SameText(C->ClassName(), AClassName)) return C;
    return nullptr;
}

TMetaClass& FindClass(const String& AClassName) {
    if (TMetaClass* C = GetClass(AClassName)) return *C;
    throw EClassNotFound(_D("Class ") + AClassName + _D(" not found"));
}

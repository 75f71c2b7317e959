/*
 * Registrations are passed to a single stored procedure, which must be installed first.
 */
#include "vcl/classes/RegisterComponents.h"

#include "rtl/Exception.h"

namespace {
// A function-local static is constructed on first use, so installing works even during static
// initialization.
TRegisterComponentsProc& RegisterProc() {
    static TRegisterComponentsProc Proc;
    return Proc;
}
} // namespace

void SetRegisterComponentsProc(TRegisterComponentsProc Proc) {
    RegisterProc() = std::move(Proc);
}

void RegisterComponents(const String& Page, std::initializer_list<TMetaClass*> Classes) {
    if (!RegisterProc()) throw EComponentError(_D("Invalid component registration"));
    RegisterProc()(Page, std::vector<TMetaClass*>(Classes));
}

// The ActnList unit: its classes join the class registry when the library's units start,
// so that form files can name them.
#include "rtl/UnitTable.h"
#include "vcl/actnlist/TAction.h"
#include "vcl/actnlist/TActionList.h"
#include "vcl/classes/ClassRegistry.h"

namespace {
void InitializeActnList() {
    RegisterClasses({&TActionList::StaticClass(), &TAction::StaticClass()});
}

TUnitRegistration ActnListUnit({"ActnList", {"ImgList"}, InitializeActnList, nullptr});
} // namespace

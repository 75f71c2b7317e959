// The CheckLst unit: its classes join the class registry when the library's units start,
// so that form files can name them.
#include "rtl/UnitTable.h"
#include "vcl/checklst/TCheckListBox.h"
#include "vcl/classes/ClassRegistry.h"

namespace {
void InitializeCheckLst() {
    RegisterClasses({&TCheckListBox::StaticClass()});
}

TUnitRegistration CheckLstUnit({"CheckLst", {"ComCtrls"}, InitializeCheckLst, nullptr});
} // namespace

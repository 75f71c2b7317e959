// The Mask unit: its classes join the class registry when the library's units start,
// so that form files can name them.
#include "rtl/UnitTable.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/mask/TMaskEdit.h"

namespace {
void InitializeMask() {
    RegisterClasses({&TMaskEdit::StaticClass()});
}

TUnitRegistration MaskUnit({"Mask", {"ComCtrls"}, InitializeMask, nullptr});
} // namespace

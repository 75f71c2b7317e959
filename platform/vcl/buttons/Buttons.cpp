// The Buttons unit: its classes join the class registry when the library's units start,
// so that form files can name them.
#include "rtl/UnitTable.h"
#include "vcl/buttons/TBitBtn.h"
#include "vcl/buttons/TSpeedButton.h"
#include "vcl/classes/ClassRegistry.h"

namespace {
void InitializeButtons() {
    RegisterClasses({&TSpeedButton::StaticClass(), &TBitBtn::StaticClass()});
}

TUnitRegistration ButtonsUnit({"Buttons", {"ExtCtrls"}, InitializeButtons, nullptr});
} // namespace

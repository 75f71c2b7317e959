// The Menus unit: its classes join the class registry when the library's units start,
// so that form files can name them.
#include "rtl/UnitTable.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/menus/TMainMenu.h"
#include "vcl/menus/TMenuItem.h"
#include "vcl/menus/TPopupMenu.h"

namespace {
void InitializeMenus() {
    RegisterClasses(
        {&TMainMenu::StaticClass(), &TPopupMenu::StaticClass(), &TMenuItem::StaticClass()});
}

TUnitRegistration MenusUnit({"Menus", {"ActnList"}, InitializeMenus, nullptr});
} // namespace

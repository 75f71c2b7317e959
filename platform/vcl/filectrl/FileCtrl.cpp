// The FileCtrl unit: its classes join the class registry when the library's units start,
// so that form files can name them.
#include "rtl/UnitTable.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/filectrl/TDirectoryListBox.h"
#include "vcl/filectrl/TFileListBox.h"

namespace {
void InitializeFileCtrl() {
    RegisterClasses({&TFileListBox::StaticClass(), &TDirectoryListBox::StaticClass()});
}

TUnitRegistration FileCtrlUnit({"FileCtrl", {"ComCtrls"}, InitializeFileCtrl, nullptr});
} // namespace

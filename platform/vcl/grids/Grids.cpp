// The Grids unit: its classes join the class registry when the library's units start,
// so that form files can name them.
#include "rtl/UnitTable.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/grids/TStringGrid.h"

namespace {
void InitializeGrids() {
    RegisterClasses({&TStringGrid::StaticClass()});
}

TUnitRegistration GridsUnit({"Grids", {"ComCtrls"}, InitializeGrids, nullptr});
} // namespace

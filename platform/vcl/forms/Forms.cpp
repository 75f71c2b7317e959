// The Forms unit: its classes join the class registry when the library's units start,
// so that form files can name them.
#include "rtl/UnitTable.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/forms/TFrame.h"
#include "vcl/forms/TRuntimeClasses.h"

namespace {
void InitializeForms() {
    RegisterClasses({&TFrame::StaticClass()});
    // A reader that keeps everything makes forms, frames and placeholders here.
    TStandIns::SetMaker(
        []() -> std::unique_ptr<TStandIns> { return std::make_unique<TRuntimeClasses>(); });
}

TUnitRegistration FormsUnit({"Forms", {"Menus"}, InitializeForms, nullptr});
} // namespace

#include "TPlatform.h"

#include "rtl/Exception.h"
#include "rtl/UnitTable.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/forms/TApplication.h"
#include "win/Desktop.h"

namespace {
bool Running = false;
}

void TPlatform::Start() {
    if (Running) throw EInvalidOperation(_D("The platform has already been started"));
    // The desktop exists before any unit starts: the component takes the operating
    // system's version and the screen's facts from it at its unit's start.
    Desktop::Get();
    StartLibraryUnits();
    TUnitTable::Module().Initialize();
    Running = true;
    Application->Initialize();
}

int TPlatform::Run() {
    if (!Running) throw EInvalidOperation(_D("The platform has not been started"));
    try {
        Application->Run();
    } catch (...) {
        Stop();
        throw;
    }
    Stop();
    return 0;
}

void TPlatform::Stop() {
    if (!Running) return;
    Running = false;
    Application->DestroyComponents();
    TUnitTable::Module().Finalize();
}

// Writes PNG snapshots of the showcase's form, for looking at: as it opens at its
// design size, and after its client area was dragged to twice that size, when
// the component has rescaled every control and font.
//
//   showcase_snapshot [DESIGN.png [DOUBLE.png]]
//
// The defaults are /tmp/showcase-1x.png and /tmp/showcase-2x.png. The file and
// directory lists show the current directory.
#include "Unit1.h"
#include "display/Snapshot.h"
#include "display/TFaceMeasure.h"
#include "display/TFontMapping.h"
#include "rtl/UnitTable.h"
#include "vcl/forms/TApplication.h"
#include "win/Desktop.h"

#include <cstdio>

int main(int argc, char** argv) {
    const std::string Design = argc > 1 ? argv[1] : "/tmp/showcase-1x.png";
    const std::string Double = argc > 2 ? argv[2] : "/tmp/showcase-2x.png";
    int Status = 0;
    TFaceMeasure::InstallForProgram();
    TUnitTable::Module().Initialize();
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Form1->Show();
        SaveSnapshot(Form1, Design);
        RECT Client;
        GetClientRect(Form1->Handle(), &Client);
        Desktop::Get().Drag(Form1->Handle(), WMSZ_BOTTOMRIGHT, {{Client.right, Client.bottom}});
        SaveSnapshot(Form1, Double);
        std::printf("%s\n%s\n", Design.c_str(), Double.c_str());
    } catch (const std::exception& E) {
        std::fprintf(stderr, "showcase_snapshot: %s\n", E.what());
        Status = 1;
    }
    Application->DestroyComponents();
    TUnitTable::Module().Finalize();
    TFontMapping::ReleaseCaches();
    return Status;
}

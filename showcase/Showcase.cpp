// The showcase program: one form with a sample of standard controls and one
// TScalvane. Without a display it runs headless (see THeadlessDemo).
#include "TFormPreview.h"
#include "THeadlessDemo.h"
#include "TShowcaseOptions.h"
#include "Unit1.h"

#include "display/TFontMapping.h"
#include "rtl/CodePage.h"
#include "rtl/Exception.h"
#include "rtl/UnitTable.h"
#include "vcl/core/ClassRegistry.h"
#include "vcl/core/TApplication.h"
#include "vcl/stream/ReadComponentRes.h"
#include "win/Desktop.h"

#include <cstdio>
#include <iostream>

namespace {
// The desktop the program sees, set before any unit starts: the component takes
// the operating system's version once, at its unit's start.
void ApplyDesktop(const TShowcaseOptions& O) {
    Desktop& D = Desktop::Get();
    if (O.Screen) D.SetScreenSize(O.Screen->first, O.Screen->second);
    if (O.Dpi) D.SetPixelsPerInch(*O.Dpi, *O.Dpi);
    if (O.NoTaskbar) D.RemoveTaskbar();
    if (O.Taskbar) D.SetTaskbar(O.Taskbar->first, O.Taskbar->second);
    if (O.AutoHide) D.SetTaskbarAutoHide(true);
    if (O.OsVersion)
        D.SetVersion(static_cast<DWORD>(O.OsVersion->first),
                     static_cast<DWORD>(O.OsVersion->second));
    if (O.Locale) D.SetLocaleName(*O.Locale);
    if (O.NoDwm) D.SetDwmPresent(false);
    if (O.NoComposition) D.SetCompositionEnabled(false);
}

// The form from a file of the user's instead of the built-in resource: any form
// file, a TForm1 bound to its fields as the built-in one is. False when --strict
// refuses a form that needed placeholders.
bool CreateFormFromFile(const TShowcaseOptions& O, TCustomForm*& Form) {
    RegisterClass(TForm1::StaticClass());
    // Text form files are in the desktop's code page, which follows its locale.
    int CodePage = O.CodePage ? O.CodePage
                   : O.Locale ? AnsiCodePageOfLanguage(*O.Locale)
                              : AnsiCodePageFromEnvironment();
    int Placeholders = 0;
    Form = TFormPreview::Load(*O.FormFile, CodePage, O.AddScalvane, Placeholders);
    Form1 = DynamicCast<TForm1>(Form);
    Application->AdoptForm(Form);
    if (Placeholders > 0)
        std::fprintf(stderr, "showcase: %s: %d %s of classes this program lacks read as %s\n",
                     O.FormFile->c_str(), Placeholders, Placeholders == 1 ? "entry" : "entries",
                     Placeholders == 1 ? "a placeholder" : "placeholders");
    return !(O.Strict && Placeholders > 0);
}
} // namespace

int main(int argc, char** argv) {
    TShowcaseOptions Options;
    try {
        Options = TShowcaseOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const EUsage& E) {
        std::fprintf(stderr, "showcase: %s\n", E.what());
        return 2;
    }
    ApplyDesktop(Options);

    int Status = 0;
    TUnitTable::Module().Initialize();
    try {
        Application->Initialize();
        TCustomForm* Form = nullptr;
        bool Accepted = true;
        if (Options.FormFile) {
            Accepted = CreateFormFromFile(Options, Form);
        } else {
            Application->CreateForm(Form1);
            Form = Form1;
        }
        if (Accepted) {
            THeadlessDemo(Form, Options, std::cout).Run();
            Application->Run();
        } else {
            Status = 1;
        }
    } catch (const EUsage& E) {
        std::fprintf(stderr, "showcase: %s\n", E.what());
        Status = 2;
    } catch (const Exception& E) {
        std::fprintf(stderr, "showcase: %s\n", E.what());
        Status = 1;
    }
    Application->DestroyComponents();
    TUnitTable::Module().Finalize();
    // Nothing drawn is left: the fonts cairo keeps for the process can go too.
    TFontMapping::ReleaseCaches();
    return Status;
}

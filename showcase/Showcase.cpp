// The showcase program: one form with a sample of standard controls and one
// TScalvane. On an X server it shows a real window (see TWindowDemo); without a
// display, or with --headless, it runs headless (see THeadlessDemo).
#include "TFormPreview.h"
#include "THeadlessDemo.h"
#include "TShowcaseOptions.h"
#include "TWindowDemo.h"
#include "Unit1.h"

#include "display/TFaceMeasure.h"
#include "display/TFontMapping.h"
#include "display/TLook.h"
#include "display/x11/TX11Display.h"
#include "rtl/CodePage.h"
#include "rtl/Exception.h"
#include "start/TPlatform.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/forms/TApplication.h"
#include "win/Desktop.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>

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
    // A screen or taskbar of the command line's makes its own work area, whatever
    // other panels the server's desktop has.
    if (O.Screen || O.NoTaskbar || O.Taskbar || O.AutoHide) D.SetWorkArea(std::nullopt);
    if (O.OsVersion)
        D.SetVersion(static_cast<DWORD>(O.OsVersion->first),
                     static_cast<DWORD>(O.OsVersion->second));
    if (O.Locale) D.SetLocaleName(*O.Locale);
    if (O.NoDwm) D.SetDwmPresent(false);
    if (O.NoComposition) D.SetCompositionEnabled(false);
}

// The form from a file of the user's instead of the built-in resource: any form
// file, a TForm1 bound to its fields as the built-in one is.
TCustomForm* CreateFormFromFile(const TShowcaseOptions& O) {
    const std::string& Path = *O.FormFile;
    RegisterClass(TForm1::StaticClass());
    // Text form files are in the desktop's code page, which follows its locale; where
    // the locale names no language the reader chooses from the text itself (0).
    int CodePage = O.CodePage ? O.CodePage : O.Locale ? AnsiCodePageOfLanguage(*O.Locale) : 0;
    int Placeholders = 0;
    std::ostringstream Notes;
    bool AncestorMissing = false;
    TCustomForm* Form =
        TFormPreview::LoadFile(Path, CodePage, O.AddScalvane, Placeholders, Notes, AncestorMissing);
    std::istringstream Lines(Notes.str());
    for (std::string Line; std::getline(Lines, Line);)
        std::cerr << "showcase: " << Line << std::endl;
    if (AncestorMissing && O.Strict) {
        delete Form;
        throw EReadError(UTF8ToString(Path + ": --strict refuses an inherited form without its "
                                             "ancestor's form file"));
    }
    Form1 = DynamicCast<TForm1>(Form);
    Application->AdoptForm(Form);
    if (Placeholders > 0) {
        std::cerr << "showcase: " << Path << ": " << Placeholders
                  << (Placeholders == 1 ? " entry" : " entries")
                  << " of classes this program lacks read as "
                  << (Placeholders == 1 ? "a placeholder" : "placeholders") << std::endl;
        if (O.Strict) throw EReadError(UTF8ToString(Path + ": --strict refuses placeholders"));
    }
    return Form;
}

// The units end and the forms go however the work ends; the display closes after
// its windows and before cairo lets go of what it keeps.
struct TProgramEnd {
    std::unique_ptr<TX11Display>& Display;
    ~TProgramEnd() {
        TPlatform::Stop();
        Display.reset();
        // Nothing drawn is left: the fonts cairo keeps for the process can go too.
        TFontMapping::ReleaseCaches();
    }
};
} // namespace

int main(int argc, char** argv) {
    TShowcaseOptions Options;
    TOptionParser Parser(
        "showcase",
        "[--headless] [--form FILE [--add-scalvane] [--strict] [--codepage N]] [desktop "
        "options] [--step ACTION]... [--dump] [--snapshot PATTERN] [--look classic|themed]",
        "Shows a form with a sample of standard controls and one TScalvane, which keeps\n"
        "its layout proportional as the steps resize it.");
    Options.AddTo(Parser);
    return RunTool(Parser, argc, argv, [&] {
        Options.Check();
        // The server's facts first, so that the command line's override them.
        std::unique_ptr<TX11Display> Display;
        if (!Options.Headless) {
            Display = TX11Display::Open();
            const char* Name = std::getenv("DISPLAY");
            if (!Display && Name && *Name)
                std::cerr << "showcase: cannot open display '" << Name << "'; running headless"
                          << std::endl;
        }
        if (Display) Display->ReadDesktopFacts();
        ApplyDesktop(Options);
        // Controls sized from their text take the sizes it is drawn at.
        TFaceMeasure::InstallForProgram();
        SetCurrentLook(Options.Themed ? lkThemed : lkClassic);
        TPlatform::Start();
        TProgramEnd End{Display};
        TCustomForm* Form = nullptr;
        if (Options.FormFile) {
            Form = CreateFormFromFile(Options);
        } else {
            Application->CreateForm(Form1);
            Form = Form1;
        }
        if (!Display) {
            THeadlessDemo(Form, Options, std::cout).Run();
            TPlatform::Run();
            return;
        }
        Display->Attach();
        TWindowDemo Demo(Form, Options, std::cout, *Display);
        Demo.Run();
        Demo.ReportUserChanges();
        TPlatform::Run();
    });
}

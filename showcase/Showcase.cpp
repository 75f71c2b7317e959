// The showcase program: one form with a sample of standard controls and one
// TScalvane. On an X server it shows a real window (see TWindowDemo); without a
// display, or with --headless, it runs headless (see THeadlessDemo).
#include "TFormPreview.h"
#include "THeadlessDemo.h"
#include "TShowcaseOptions.h"
#include "TWindowDemo.h"
#include "Unit1.h"

#include "display/TFontMapping.h"
#include "display/x11/TX11Display.h"
#include "rtl/CodePage.h"
#include "rtl/Exception.h"
#include "rtl/UnitTable.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/forms/TApplication.h"
#include "win/Desktop.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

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
    std::error_code Error;
    if (std::filesystem::is_directory(Path, Error))
        throw EReadError(UTF8ToString(Path + ": is a directory, not a form file"));
    std::ifstream In(Path, std::ios::binary);
    if (!In) throw EReadError(UTF8ToString(Path + ": cannot open: " + std::strerror(errno)));
    std::string Data((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    if (In.bad()) throw EReadError(UTF8ToString(Path + ": cannot read: " + std::strerror(errno)));
    RegisterClass(TForm1::StaticClass());
    // Text form files are in the desktop's code page, which follows its locale.
    int CodePage = O.CodePage ? O.CodePage
                   : O.Locale ? AnsiCodePageOfLanguage(*O.Locale)
                              : AnsiCodePageFromEnvironment();
    int Placeholders = 0;
    TCustomForm* Form = TFormPreview::Load(Data, Path, CodePage, O.AddScalvane, Placeholders);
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
        Application->DestroyComponents();
        TUnitTable::Module().Finalize();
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
        "options] [--step ACTION]... [--dump] [--snapshot PATTERN]",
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
        TUnitTable::Module().Initialize();
        TProgramEnd End{Display};
        Application->Initialize();
        TCustomForm* Form = nullptr;
        if (Options.FormFile) {
            Form = CreateFormFromFile(Options);
        } else {
            Application->CreateForm(Form1);
            Form = Form1;
        }
        if (!Display) {
            THeadlessDemo(Form, Options, std::cout).Run();
            Application->Run();
            return;
        }
        Display->Attach();
        TWindowDemo Demo(Form, Options, std::cout, *Display);
        Demo.Run();
        Demo.ReportUserChanges();
        Application->Run();
    });
}

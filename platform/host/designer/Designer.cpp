// The designer command: describes packages, shows what they put on the palette,
// and edits form files in design mode (TDesignerOptions.h has the command line).
// Exit status: 0 done, 1 a package, form or value refused (its message on stderr,
// nothing saved), 2 a bad command line.
#include "TDesignerOptions.h"
#include "host/EPackageError.h"
#include "host/PackageFormat.h"
#include "host/PackageLoader.h"
#include "host/TDesignSession.h"
#include "host/TPackage.h"
#include "host/TPalette.h"
#include "rtl/Exception.h"
#include "rtl/FileReplace.h"
#include "rtl/String.h"
#include "vcl/classes/TMetaClass.h"
#include "win/Desktop.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace {
// Digits is a least width, filled with zeros: Hex(0x409, 4) gives "0x0409", and a larger value
// still prints whole. A 32-bit value has at most eight hex digits, so with Digits up to 8 the text
// and its final zero take at most 11 bytes.
std::string Hex(uint32_t V, int Digits) {
    char B[16];
    std::snprintf(B, sizeof B, "0x%0*X", Digits, V);
    return B;
}

// A type without a case prints as OTHER, so an unfamiliar resource does not stop the listing.
const char* TypeName(uint32_t Type) {
    using namespace PackageFormat;
    switch (Type) {
    case RT_BITMAP:
        return "BITMAP";
    case RT_ICON:
        return "ICON";
    case RT_RCDATA:
        return "RCDATA";
    case RT_GROUP_ICON:
        return "GROUP_ICON";
    case RT_VERSION:
        return "VERSION";
    }
    return "OTHER";
}

// Each word brings its own leading space, so the result can follow the hex value directly and is
// empty when nothing matches.
std::string FlagWords(uint32_t Flags) {
    using namespace PackageFormat;
    std::string W;
    if (Flags & pfNeverBuild) W += " never-build";
    if (Flags & pfDesignOnly) W += " design-only";
    if (Flags & pfRunOnly) W += " run-only";
    // The module kind and the producer are values within a mask, so they are masked and compared
    // whole, not tested as single flags like those above.
    if ((Flags & pfModuleMask) == pfPackage) W += " package";
    if ((Flags & pfProducerMask) == pfProducerB) W += " producer-B";
    if ((Flags & pfProducerMask) == pfProducerD) W += " producer-D";
    return W;
}

void Info(const std::string& Path) {
    // The file's faults name it.
    TPackageFile F = TPackageFile::Read(Path);
    std::string Name = Path.substr(Path.find_last_of('/') + 1);
    // All three resources are decoded before the first line is printed, so one that is missing or
    // damaged leaves standard output empty.
    TPackageInfo I = F.Info();
    TVersionInfo V = F.Version();
    std::string D = F.Description();
    std::cout << "file " << Name << "\n"
              << "bits " << F.Bits() << "\n"
              << "strings " << (I.CharSize == 1 ? "8-bit" : "UTF-16") << "\n"
              << "description " << D << "\n"
              << "file version " << V.FileVersion << "\n"
              << "product version " << V.ProductVersion << "\n"
              << "os " << (V.FileOS == PackageFormat::VOS__WINDOWS32 ? "Win32" : Hex(V.FileOS, 8))
              << "\n"
              << "flags " << Hex(I.Flags, 8) << FlagWords(I.Flags) << "\n";
    for (const std::string& R : I.Requires)
        std::cout << "requires " << R << "\n";
    for (const TPackageInfo::TUnit& U : I.Contains) {
        std::cout << "contains " << U.Name;
        if (U.Flags & PackageFormat::UnitMain) std::cout << " main";
        if (U.Flags & PackageFormat::UnitPackage) std::cout << " package";
        if (U.Flags & PackageFormat::UnitWeak) std::cout << " weak";
        std::cout << "\n";
    }
    std::cout << "language " << Hex(V.Language, 4) << " code page " << V.CodePage << "\n";
    for (const auto& [Key, Value] : V.Strings)
        std::cout << "string " << Key << " " << Value << "\n";
    for (const TPackageResource& R : F.Resources())
        std::cout << "resource " << TypeName(R.Type) << " " << R.Name << " language "
                  << Hex(R.Language, 4) << " size " << R.Data.size() << "\n";
}

// All packages are loaded before anything is printed, so a refused one produces no partial list.
// Entries appear in the order of registration, and their class pointers are used while P still
// holds the packages.
void Palette(const std::vector<std::string>& Packages) {
    TPalette P;
    for (const std::string& Path : Packages)
        P.LoadPackage(Path);
    for (const TPalette::TEntry& E : P.Entries()) {
        std::cout << "page " << StringToUTF8(E.Page) << " class "
                  << StringToUTF8(E.Class->ClassName()) << " image ";
        // A depth of 0 is also what a class gets when its bitmap is absent or too short for a
        // header.
        if (E.Image.BitsPerPixel)
            std::cout << E.Image.Width << "x" << E.Image.Height << "x" << E.Image.BitsPerPixel;
        else
            std::cout << "none";
        std::cout << "\n";
    }
}

// The newest package of this designer's flavour, where the build or the install put
// the packages: beside the run-time library, or in packages/ next to its directory.
std::string OwnPackage() {
    const std::string Runtime = RuntimeDirectory();
    // The directory inside the runtime's own is tried first, and the first file that exists wins;
    // F_OK tests existence, not whether the package can be loaded.
    for (const std::string& Dir : {Runtime + "/packages", Runtime + "/../packages"})
        if (std::string Path = Dir + "/" DESIGNER_OWN_PACKAGE; access(Path.c_str(), F_OK) == 0)
            return Path;
    return Runtime + "/packages/" DESIGNER_OWN_PACKAGE; // refused, named by its place
}

void Edit(const TDesignerOptions& O) {
    // The locale is set before any package is loaded or the form is read, so both happen under it.
    if (O.Locale) Desktop::Get().SetLocaleName(*O.Locale);
    if (O.SaveTo) RefuseSameFile(O.FormFile, *O.SaveTo);
    // P is declared before the session and outlives it, so the packages stay loaded while the
    // session works with their classes.
    TPalette P;
    // Packages given with --package replace the default one; they do not add to it.
    if (O.Packages.empty()) P.LoadPackage(OwnPackage());
    for (const std::string& Path : O.Packages)
        P.LoadPackage(Path);
    // Saved holds the whole result outside the block, so the target is written only after the
    // changes and the save have succeeded and the session is gone. An exception on the way leaves
    // the target as it was.
    std::string Saved;
    {
        TDesignSession S(O.FormFile, P, O.CodePage);
        for (const std::string& Note : S.Notes())
            std::cerr << "designer: " << Note << std::endl;
        // Changes run in command-line order, so a --set works on the form as earlier --drop
        // options left it.
        for (const TDesignerOptions::TChange& C : O.Changes)
            if (C.Drop)
                S.Drop(UTF8ToString(C.ClassName), UTF8ToString(C.Name));
            else
                S.Set(UTF8ToString(C.Name), UTF8ToString(C.Property), UTF8ToString(C.Value));
        if (O.Client) S.SetClientSize(O.Client->first, O.Client->second);
        // The screen the form is saved on: the form was read as its file has it.
        if (O.Dpi) Desktop::Get().SetPixelsPerInch(*O.Dpi, *O.Dpi);
        // Without --text or --binary the form is saved in the format it was read in.
        if (O.SaveTo) Saved = S.Save(O.SaveBinary.value_or(S.ReadBinary()));
    }
    if (O.SaveTo) ReplaceFile(*O.SaveTo, Saved);
}
} // namespace

int main(int Argc, char** Argv) {
    TDesignerOptions O;
    return RunTool(
        "designer", [&](const std::vector<std::string>& Args) { return O.Parse(Args); },
        TDesignerOptions::Help, Argc, Argv,
        [&] {
            switch (O.Command) {
            case TDesignerOptions::dcInfo:
                Info(O.Packages.front());
                break;
            case TDesignerOptions::dcPalette:
                Palette(O.Packages);
                break;
            case TDesignerOptions::dcEdit:
                Edit(O);
                break;
            }
        });
}

/*
 * Turns the designer's argument list into a filled options object and writes the help text from
 * the same declarations. Parse finds the command's row in the table, stores its enum value, and
 * has Declare attach callbacks to a parser; the values reach the fields only while that parser
 * runs. Declare branches on Command, so Command must be set before it is called. Help repeats
 * these steps on temporary objects, which keeps the help and the accepted syntax from drifting
 * apart. A value that a callback refuses leaves it as EUsage.
 */
#include "TDesignerOptions.h"

#include "rtl/CodePage.h"

#include <cctype>

namespace {
// Name is compared exactly, case included, with the first argument. Command then selects the
// branch in Declare, while the two texts only feed the parser's help.
struct TCommandName {
    const char* Name;
    TDesignerOptions::TCommand Command;
    const char* Synopsis;
    const char* Summary;
};
const TCommandName Commands[] = {
    {"info", TDesignerOptions::dcInfo, "info PACKAGE",
     "Prints a package's file, required packages, units, version information and\nresources."},
    {"palette", TDesignerOptions::dcPalette, "palette PACKAGE...",
     "Loads the packages, calls their Register and prints the palette's pages and\nclasses."},
    {"edit", TDesignerOptions::dcEdit,
     "edit FORMFILE [--package P]... [--drop CLASS[:NAME]]...\n"
     "                [--set COMPONENT.PROPERTY=VALUE]... [--client WxH] [--dpi N]\n"
     "                [--locale ABBR] [--codepage N] [--save OUT [--text|--binary]]",
     "Opens a form file in a design session, drops components and sets properties in\n"
     "the order given, and saves the form file with the design metrics of the moment.\n"
     "An inherited form is read over its ancestors' form files (the unit source beside\n"
     "it names the ancestor's class) and saved as what it changes of them."},
};

// An empty string is refused, so a drop given as "TButton:" fails on its missing name. The casts
// to unsigned char matter: the ctype functions are undefined for negative values, which a plain
// char may hold for bytes from 0x80 up.
bool IsIdent(const std::string& S) {
    if (S.empty() || !(std::isalpha(static_cast<unsigned char>(S[0])) || S[0] == '_')) return false;
    for (char C : S)
        if (!(std::isalnum(static_cast<unsigned char>(C)) || C == '_')) return false;
    return true;
}

TOptionParser CommandParser(const TCommandName& C) {
    return TOptionParser("designer", C.Synopsis, C.Summary);
}
} // namespace

// The callbacks capture this, so the object must stay alive and in place until the parser has
// finished with them.
void TDesignerOptions::Declare(TOptionParser& P) {
    const char PackageValid[] = "a package file, such as ScalvanePKD24.bpl";
    switch (Command) {
    case dcInfo:
        P.AddOperand("PACKAGE", PackageValid,
                     [this](const std::string& V) { Packages.push_back(V); });
        return;
    case dcPalette:
        // The trailing true lets the operand repeat, which is the difference from info: each
        // package given is appended in order.
        P.AddOperand(
            "PACKAGE", PackageValid, [this](const std::string& V) { Packages.push_back(V); }, true);
        return;
    case dcEdit:
        break;
    }
    P.AddOperand("FORMFILE", "the form file to open, text or binary",
                 [this](const std::string& V) { FormFile = V; });
    P.AddValue("--package", "P", "load this package and register its classes (repeatable)",
               PackageValid, [this](const std::string& V) { Packages.push_back(V); });
    P.AddValue("--drop", "CLASS[:NAME]", "drop a component of CLASS on the form (repeatable)",
               "a class name, and a component name after a colon if given",
               [this](const std::string& V) {
                   TChange C;
                   C.Drop = true;
                   // "TButton:OkButton" splits at 7 into class "TButton" and name "OkButton".
                   // Without a colon, substr takes the whole text as the class. A second colon
                   // stays in the name, where IsIdent refuses it.
                   const size_t Colon = V.find(':');
                   C.ClassName = V.substr(0, Colon);
                   if (Colon != std::string::npos) C.Name = V.substr(Colon + 1);
                   // An empty name passes only when no colon was given; Name then stays empty in
                   // the change.
                   if (!IsIdent(C.ClassName) || (Colon != std::string::npos && !IsIdent(C.Name)))
                       throw EUsage("");
                   Changes.push_back(C);
               });
    P.AddValue("--set", "COMPONENT.PROPERTY=VALUE",
               "set a published property, as the object inspector does (repeatable)",
               "a component's name, a dot, a property's name, = and the value",
               [this](const std::string& V) {
                   // The first dot and the first '=' split the text, so later ones belong to the
                   // value. "Label1.Caption=a.b=c" has Dot 6 and Eq 14, giving "Label1", "Caption"
                   // and "a.b=c". In "Label1.Font.Size=8" the property is "Font.Size".
                   const size_t Dot = V.find('.'), Eq = V.find('=');
                   // Dot > Eq catches "A=b.c", whose only dot lies in the value. The last two
                   // tests refuse an empty component and an empty property; an empty value is
                   // accepted.
                   if (Dot == std::string::npos || Eq == std::string::npos || Dot > Eq ||
                       Dot == 0 || Eq == Dot + 1)
                       throw EUsage("");
                   // Drops and sets share one list because their order counts: a set may name a
                   // component that an earlier drop created.
                   Changes.push_back({false, "", V.substr(0, Dot), V.substr(Dot + 1, Eq - Dot - 1),
                                      V.substr(Eq + 1)});
               });
    P.AddValue("--client", "WxH", "client size of the form in the session (as read)",
               "two whole numbers from 1 to 16384", [this](const std::string& V) {
                   int W, H;
                   ParsePairIn(V, 'x', 1, 16384, W, H);
                   Client = {{W, H}};
               });
    P.AddValue("--dpi", "N", "pixels per inch of the screen (96)", "a whole number from 48 to 480",
               [this](const std::string& V) { Dpi = ParseIntIn(V, 48, 480); });
    P.AddValue("--locale", "ABBR",
               "abbreviated language name of the user, for the component's messages",
               "three letters, such as ENU or JPN", [this](const std::string& V) {
                   // The letters are kept in the case they were typed in.
                   if (V.size() != 3) throw EUsage("");
                   for (char C : V)
                       if (!std::isalpha(static_cast<unsigned char>(C))) throw EUsage("");
                   Locale = V;
               });
    P.AddValue("--codepage", "N", "read a text FORMFILE in code page N (default: the locale's)",
               "874, 932, 936, 949, 950, 1250 to 1258, or 65001 for UTF-8",
               [this](const std::string& V) {
                   // The range is only a coarse bound: 1000 passes it and is refused by
                   // IsKnownCodePage. Zero cannot be given, so it keeps its meaning of "not
                   // chosen".
                   CodePage = ParseIntIn(V, 1, 65001);
                   if (!IsKnownCodePage(CodePage)) throw EUsage("");
               });
    P.AddValue("--save", "OUT",
               "save the form file to OUT (written whole or not at all; never FORMFILE itself)",
               "a file name", [this](const std::string& V) {
                   if (V.empty()) throw EUsage("");
                   SaveTo = V;
               });
    // Repeating the same flag is harmless; only the opposite one raises. The flags' callbacks hold
    // copies of this lambda, since the local is gone by the time the parser calls them.
    auto Choose = [this](bool Binary) {
        if (SaveBinary && *SaveBinary != Binary)
            throw EUsage("--text and --binary exclude each other; give one of them");
        SaveBinary = Binary;
    };
    P.AddFlag("--text", "save in the text form (by default the form that was read)",
              [Choose] { Choose(false); });
    P.AddFlag("--binary", "save in the binary form", [Choose] { Choose(true); });
}

bool TDesignerOptions::Parse(const std::vector<std::string>& Args) {
    // Help is looked for before anything else is checked, so "edit --bogus --help" still asks for
    // help instead of failing. The scan ends at "--", after which an argument spelled like an
    // option is an operand.
    for (const std::string& A : Args) {
        if (A == "--") break;
        if (A == "--help" || A == "-h") return false;
    }
    if (Args.empty()) throw EUsage("a command is missing: info, palette or edit");
    const TCommandName* Found = nullptr;
    for (const TCommandName& C : Commands)
        if (Args[0] == C.Name) Found = &C;
    if (!Found)
        throw EUsage("unknown command '" + Args[0] + "': the commands are info, palette and edit");
    // Declare reads this field, so the assignment has to come first.
    Command = Found->Command;
    TOptionParser P = CommandParser(*Found);
    Declare(P);
    P.Parse(std::vector<std::string>(Args.begin() + 1, Args.end()));
    // This can be judged only after the whole line is read, because --text may stand before
    // --save.
    if (SaveBinary && !SaveTo) throw EUsage("--text and --binary go with --save");
    return true;
}

std::string TDesignerOptions::Help() {
    std::string R = "The host's form designer: package information, the palette, and design\n"
                    "sessions on form files. Exit status: 0 done, 1 the work failed (the message\n"
                    "names the file and the place), 2 a bad command line.\n";
    for (const TCommandName& C : Commands) {
        // A fresh object per command keeps the declarations apart. It is declared before the
        // parser and so outlives it, as the callbacks point into it.
        TDesignerOptions O;
        O.Command = C.Command;
        TOptionParser P = CommandParser(C);
        O.Declare(P);
        R += "\n" + P.Help();
    }
    return R;
}

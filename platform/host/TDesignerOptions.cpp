/*
 * Turns the argument list into one options value, or throws EDesignerUsage at the first thing it
 * cannot accept. The first argument picks the command: info and palette take only package files,
 * while edit walks the rest with an index that options move past their own value. Drops and sets
 * go into one list in the order given. Checks that span several options wait until the walk is
 * done.
 */
#include "host/TDesignerOptions.h"

#include <cctype>

namespace {
int ParsePositive(const std::string& Text, const std::string& Option) {
    size_t Used = 0;
    int V = 0;
    try {
        V = std::stoi(Text, &Used);
    } catch (const std::exception&) {
        Used = 0;
    }
    // stoi stops at the first character it cannot use, so "96dpi" gives 96 with Used 2 against a
    // size of 5 and is refused. For empty text Used equals the size, and only V, still 0, refuses
    // it.
    if (Used != Text.size() || V <= 0)
        throw EDesignerUsage(Option + " wants a positive number, not '" + Text + "'");
    return V;
}

bool IsIdent(const std::string& S) {
    if (S.empty() || !(std::isalpha(static_cast<unsigned char>(S[0])) || S[0] == '_')) return false;
    for (char C : S)
        if (!(std::isalnum(static_cast<unsigned char>(C)) || C == '_')) return false;
    return true;
}
} // namespace

TDesignerOptions TDesignerOptions::Parse(const std::vector<std::string>& Args) {
    TDesignerOptions O;
    if (Args.empty()) throw EDesignerUsage("a command is missing: info, palette or edit");
    const std::string& Command = Args[0];
    if (Command == "info" || Command == "palette") {
        O.Command = Command == "info" ? dcInfo : dcPalette;
        O.Packages.assign(Args.begin() + 1, Args.end());
        for (const std::string& P : O.Packages)
            if (P.starts_with("--")) throw EDesignerUsage("unknown option " + P);
        if (O.Packages.empty()) throw EDesignerUsage(Command + " wants a package file");
        if (O.Command == dcInfo && O.Packages.size() > 1)
            throw EDesignerUsage("info takes one package file");
        return O;
    }
    if (Command != "edit") throw EDesignerUsage("unknown command " + Command);
    O.Command = dcEdit;
    for (size_t I = 1; I < Args.size(); ++I) {
        const std::string& A = Args[I];
        auto Value = [&]() -> const std::string& {
            if (I + 1 >= Args.size()) throw EDesignerUsage(A + " wants a value");
            return Args[++I];
        };
        if (A == "--package") {
            O.Packages.push_back(Value());
        } else if (A == "--drop") {
            std::string V = Value();
            TChange C;
            C.Drop = true;
            // Without a colon substr takes the whole text and Name stays empty; "TButton:" has a
            // colon but no name and is refused.
            size_t Colon = V.find(':');
            C.ClassName = V.substr(0, Colon);
            if (Colon != std::string::npos) C.Name = V.substr(Colon + 1);
            if (!IsIdent(C.ClassName) || (Colon != std::string::npos && !IsIdent(C.Name)))
                throw EDesignerUsage("--drop wants CLASS or CLASS:NAME, not '" + V + "'");
            O.Changes.push_back(C);
        } else if (A == "--set") {
            std::string V = Value();
            // The first dot and the first equals sign split the text: "Label1.Font.Size=8" has
            // them at 6 and 16, giving property "Font.Size" and value "8". "A=1.5" is refused
            // because its dot comes after the sign.
            size_t Dot = V.find('.'), Eq = V.find('=');
            if (Dot == std::string::npos || Eq == std::string::npos || Dot > Eq || Dot == 0 ||
                Eq == Dot + 1)
                throw EDesignerUsage("--set wants COMPONENT.PROPERTY=VALUE, not '" + V + "'");
            O.Changes.push_back(
                {false, "", V.substr(0, Dot), V.substr(Dot + 1, Eq - Dot - 1), V.substr(Eq + 1)});
        } else if (A == "--client") {
            std::string V = Value();
            size_t X = V.find('x');
            if (X == std::string::npos) throw EDesignerUsage("--client wants WxH, not '" + V + "'");
            O.Client = {ParsePositive(V.substr(0, X), "--client"),
                        ParsePositive(V.substr(X + 1), "--client")};
        } else if (A == "--dpi") {
            O.Dpi = ParsePositive(Value(), "--dpi");
        } else if (A == "--locale") {
            O.Locale = Value();
        } else if (A == "--save") {
            O.SaveTo = Value();
        } else if (A == "--text" || A == "--binary") {
            O.SaveBinary = A == "--binary";
        } else if (A.starts_with("--")) {
            throw EDesignerUsage("unknown option " + A);
        } else if (O.FormFile.empty()) {
            O.FormFile = A;
        } else {
            throw EDesignerUsage("one form file only: '" + A + "' is a second");
        }
    }
    if (O.FormFile.empty()) throw EDesignerUsage("edit wants a form file");
    // SaveBinary is tested for being set, not for its value, so --text alone is refused as well.
    if (O.SaveBinary && !O.SaveTo) throw EDesignerUsage("--text and --binary go with --save");
    return O;
}

// The command lines of the tools, as a user or a script may type them: every
// argument list is taken or refused with a usage error, and what was taken holds
// together (values within what the help promises).
#include "FuzzTarget.h"

#include "host/designer/TDesignerOptions.h"
#include "rtl/CodePage.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    // Arguments are separated by NUL bytes, as they reach main.
    std::vector<std::string> Args(1);
    for (char C : InputBytes(Data, Size))
        if (C == '\0')
            Args.emplace_back();
        else
            Args.back() += C;
    TDesignerOptions O;
    try {
        if (!O.Parse(Args)) return 0;
        (void)TDesignerOptions::Help();
    } catch (const EUsage& E) {
        if (std::string(E.what()).empty()) FuzzFinding("a usage error without a word");
        return 0;
    }
    if (O.SaveBinary && !O.SaveTo) FuzzFinding("--text or --binary taken without --save");
    if (O.CodePage != 0 && !IsKnownCodePage(O.CodePage)) FuzzFinding("an unknown code page taken");
    if (O.Dpi && (*O.Dpi < 48 || *O.Dpi > 480)) FuzzFinding("--dpi out of its range taken");
    if (O.Client && (O.Client->first < 1 || O.Client->first > 16384 || O.Client->second < 1 ||
                     O.Client->second > 16384))
        FuzzFinding("--client out of its range taken");
    if (O.Command == TDesignerOptions::dcEdit && O.FormFile.empty() &&
        std::find(Args.begin(), Args.end(), "") == Args.end())
        FuzzFinding("edit taken without a form file");
    if (O.Command != TDesignerOptions::dcEdit && O.Packages.empty())
        FuzzFinding("info or palette taken without a package");
    return 0;
}

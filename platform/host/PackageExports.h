// The names under which a package exports the host's entry points and routines,
// and the names its product line's package linker gives them. ELF keeps '@' for
// symbol versions, so where the host's name has '@' the exported name has '.':
// the host's "@GetPackageInfoTable" is exported as ".GetPackageInfoTable".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace PackageExports {

// The exported name of a host's export name.
inline std::string ElfName(std::string_view HostName) {
    std::string Name(HostName);
    for (char& C : Name)
        if (C == '@') C = '.';
    return Name;
}

inline constexpr std::string_view GetPackageInfoTable = "@GetPackageInfoTable";
// The B host's run time, which the B packages link in, keeps its debugger hook here.
inline constexpr std::string_view DebuggerHook = "___CPPdebugHook";
// The routines of the unit Scalvane that lie outside its interface, which the B
// packages export under numbers, in this order.
inline constexpr const char* NumberedRoutines[] = {"FindInstance", "FormWndProc", "CallWndHookProc",
                                                   "DispatchFormMessage"};

// The host's names of what a package of the product line ('B' or 'D') exports besides
// the unit's own names: its entry points and its main unit's routines. Every package
// also exports the unit table under GetPackageInfoTable's name, as the loader reads it.
inline std::vector<std::string> HostNames(char ProductLine, std::string_view Package) {
    const std::string P(Package);
    std::vector<std::string> Names{"Initialize", "Finalize"};
    if (ProductLine == 'D') {
        Names.emplace_back(GetPackageInfoTable);
        Names.push_back("@" + P + "@initialization$qqrv");
    } else {
        Names.push_back("@@" + P + "@Initialize");
        Names.push_back("@@" + P + "@Finalize");
        Names.emplace_back(DebuggerHook);
        for (size_t I = 1; I <= std::size(NumberedRoutines); ++I)
            Names.push_back("@Scalvane@" + std::to_string(I));
    }
    return Names;
}

} // namespace PackageExports

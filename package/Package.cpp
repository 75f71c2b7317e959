// The package shell around the unit Scalvane: the entry points the host's package
// loader calls, the unit table it reads, and the registration for the palette.
// Built once per row of the release table; SCALVANE_PACKAGE_FILE names the row.
#include "component/Scalvane.h"
#include "component/window/ScalvaneUnit.h"
#include "host/PackageFormat.h"
#include "host/TPackageInfoTable.h"
#include "package/TPackageRelease.h"
#include "vcl/classes/RegisterComponents.h"

#include <string>
#include <vector>

// The host's names of the main unit's routines and entry points, with '.' for its '@'
// (see host/PackageExports.h).
#define PACKAGE_STRING2(X) #X
#define PACKAGE_STRING(X) PACKAGE_STRING2(X)
#define PACKAGE_NAME PACKAGE_STRING(SCALVANE_PACKAGE_NAME)

extern "C" {
const TPackageInfoTable* GetPackageInfoTable() __asm__(".GetPackageInfoTable");
#ifdef SCALVANE_PRODUCT_LINE_B
void MainUnitInitialize() __asm__(".." PACKAGE_NAME ".Initialize");
void MainUnitFinalize() __asm__(".." PACKAGE_NAME ".Finalize");
#else
void MainUnitInitialization() __asm__("." PACKAGE_NAME ".initialization$qqrv");
#endif
}

namespace {
constexpr int ThisRow = PackageReleaseIndex(SCALVANE_PACKAGE_FILE);
static_assert(ThisRow >= 0, "a package is built from a row of the table");
constexpr const TPackageRelease& ThisRelease = PackageReleases[ThisRow];

// The units of the row, in its order; only Scalvane's start and end do work here.
struct TUnitTableData {
    std::vector<std::string> Names;
    std::vector<TPackageInfoTable::TUnit> Units;
};

const TUnitTableData& UnitTableData() {
    static const TUnitTableData Data = [] {
        TUnitTableData D;
        std::string_view Contains = ThisRelease.Contains;
        size_t Start = 0;
        while (Start < Contains.size()) {
            size_t End = Contains.find(';', Start);
            if (End == std::string_view::npos) End = Contains.size();
            D.Names.emplace_back(Contains.substr(Start, End - Start));
            Start = End + 1;
        }
        for (std::string& Name : D.Names) {
            uint8_t Flags = 0;
            if (Name.back() == '*') Flags = PackageFormat::UnitMain | PackageFormat::UnitPackage;
            if (Name.back() == '~') Flags = PackageFormat::UnitWeak;
            if (Flags) Name.pop_back();
            TPackageInfoTable::TUnit Unit{nullptr, Flags, nullptr, nullptr};
            if (Name == "Scalvane") {
                Unit.Initialization = &ScalvaneInitialization;
                Unit.Finalization = &ScalvaneFinalization;
            } else if (Flags & PackageFormat::UnitMain) {
#ifdef SCALVANE_PRODUCT_LINE_B
                Unit.Initialization = &MainUnitInitialize;
                Unit.Finalization = &MainUnitFinalize;
#else
                Unit.Initialization = &MainUnitInitialization;
#endif
            }
            D.Units.push_back(Unit);
        }
        // Names last: the vector no longer moves its strings.
        for (size_t I = 0; I < D.Units.size(); ++I)
            D.Units[I].Name = D.Names[I].c_str();
        return D;
    }();
    return Data;
}

const TPackageInfoTable& InfoTable() {
    static const TPackageInfoTable Table = [] {
        const TUnitTableData& D = UnitTableData();
        static TMetaClass* const Classes[] = {&TScalvane::StaticClass()};
        return TPackageInfoTable{static_cast<uint32_t>(D.Units.size()), D.Units.data(),
                                 static_cast<uint32_t>(std::size(Classes)), Classes, "Scalvane"};
    }();
    return Table;
}
} // namespace

extern "C" {
const TPackageInfoTable* GetPackageInfoTable() {
    return &InfoTable();
}

void Initialize() {
    const TPackageInfoTable& T = InfoTable();
    for (uint32_t I = 0; I < T.UnitCount; ++I)
        if (T.Units[I].Initialization) T.Units[I].Initialization();
}

void Finalize() {
    const TPackageInfoTable& T = InfoTable();
    for (uint32_t I = T.UnitCount; I-- > 0;)
        if (T.Units[I].Finalization) T.Units[I].Finalization();
}

// The designer calls it once, when it loads the package.
void Register() {
    RegisterComponents(_D("QuillonCtrl"), {&TScalvane::StaticClass()});
}

// The main unit holds only the package's list of units: nothing to start or end.
#ifdef SCALVANE_PRODUCT_LINE_B
void MainUnitInitialize() {}
void MainUnitFinalize() {}
#else
void MainUnitInitialization() {}
#endif
}

#ifdef SCALVANE_PRODUCT_LINE_B
// What the B host's run time, linked into its packages, brings along: its debugger
// hook, which a debugger sets to hear of exceptions, and the unit's other routines
// under numbers, in the order of PackageExports::NumberedRoutines.
extern "C" {
int CppDebugHook __asm__("___CPPdebugHook") = 0;
TScalvane* NumberedFindInstance(HWND Wnd) __asm__(".Scalvane.1");
LRESULT CALLBACK NumberedFormWndProc(HWND Wnd, UINT Msg, WPARAM WParam,
                                     LPARAM LParam) __asm__(".Scalvane.2");
LRESULT CALLBACK NumberedCallWndHookProc(int Code, WPARAM WParam,
                                         LPARAM LParam) __asm__(".Scalvane.3");
void NumberedDispatchFormMessage(TScalvane* Instance, HWND Wnd, UINT Msg, WPARAM WParam,
                                 LPARAM LParam, bool HookPath) __asm__(".Scalvane.4");
}

TScalvane* NumberedFindInstance(HWND Wnd) {
    return FindInstance(Wnd);
}
LRESULT CALLBACK NumberedFormWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    return FormWndProc(Wnd, Msg, WParam, LParam);
}
LRESULT CALLBACK NumberedCallWndHookProc(int Code, WPARAM WParam, LPARAM LParam) {
    return CallWndHookProc(Code, WParam, LParam);
}
void NumberedDispatchFormMessage(TScalvane* Instance, HWND Wnd, UINT Msg, WPARAM WParam,
                                 LPARAM LParam, bool HookPath) {
    DispatchFormMessage(Instance, Wnd, Msg, WParam, LParam, HookPath);
}
#endif

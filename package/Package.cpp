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
            bool Ours = Name == "Scalvane";
            D.Units.push_back({nullptr, Flags, Ours ? &ScalvaneInitialization : nullptr,
                               Ours ? &ScalvaneFinalization : nullptr});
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
}

// Units register their initialization and finalization here; registering does
// no work. A program runs the units of its module in dependency order at start
// and in reverse at its end; a package runs its own table from its Initialize
// and Finalize. Each module (program or shared library) has a table of its own,
// so loading a library runs nothing by itself.
#pragma once

#include <string>
#include <vector>

struct TUnitInfo {
    std::string Name;
    std::vector<std::string> Uses; // units that must start before this one
    void (*Initialization)() = nullptr;
    void (*Finalization)() = nullptr;
};

class TUnitTable {
public:
    // The table of the module this code is compiled into (defined below).
    static TUnitTable& Module();

    void Register(TUnitInfo Unit);
    // Runs every registered unit's initialization, each after the units it
    // uses that are in the table; a cycle or a second call raises Exception.
    void Initialize();
    // Runs the finalizations of the units initialised, in reverse order.
    void Finalize();

private:
    std::vector<TUnitInfo> FUnits;
    std::vector<std::string> FInitOrder;
    bool FInitialized = false;
};

// Inline and hidden: each module (program or shared library) that asks gets a table
// of its own, while the code that runs a table lives once, in the run-time library.
__attribute__((visibility("hidden"))) inline TUnitTable& TUnitTable::Module() {
    static TUnitTable Table;
    return Table;
}

// Static registration object: `static TUnitRegistration Reg{{"Name", {"Uses"}, Init, Fini}};`
// Hidden as Module() is: a library's units must not register, through a program's
// copy of this inline constructor, into the program's table.
struct __attribute__((visibility("hidden"))) TUnitRegistration {
    explicit TUnitRegistration(TUnitInfo Unit) { TUnitTable::Module().Register(std::move(Unit)); }
};

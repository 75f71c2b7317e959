/*
 * Starts units depth first through their Uses lists and ends them in the opposite order.
 * Initialize records the order in FInitOrder, which Finalize walks backwards; FInitialized ties
 * the two calls together.
 */
#include "UnitTable.h"

#include "Exception.h"

#include <algorithm>
#include <functional>

void TUnitTable::Register(TUnitInfo Unit) {
    FUnits.push_back(std::move(Unit));
}

void TUnitTable::Initialize() {
    if (FInitialized) throw Exception(_D("Units already initialized"));
    // Set before any unit runs, so an initialization that calls Initialize on this table again
    // gets the exception.
    FInitialized = true;
    FInitOrder.clear();
    std::vector<int> State(FUnits.size(), 0); // 0 new, 1 visiting, 2 done
    std::function<void(size_t)> Visit = [&](size_t I) {
        if (State[I] == 2) return;
        // Meeting a unit still being visited means that it uses itself, directly or through
        // others.
        if (State[I] == 1)
            throw Exception(UTF8ToString("Circular unit reference to " + FUnits[I].Name));
        State[I] = 1;
        for (const std::string& U : FUnits[I].Uses) {
            auto It = std::find_if(FUnits.begin(), FUnits.end(),
                                   [&](const TUnitInfo& X) { return X.Name == U; });
            // A used unit that is not in this table is passed over without an error.
            if (It != FUnits.end()) Visit(static_cast<size_t>(It - FUnits.begin()));
        }
        State[I] = 2;
        FInitOrder.push_back(FUnits[I].Name);
        if (FUnits[I].Initialization) FUnits[I].Initialization();
    };
    for (size_t I = 0; I < FUnits.size(); ++I)
        Visit(I);
}

void TUnitTable::Finalize() {
    if (!FInitialized) return;
    for (auto It = FInitOrder.rbegin(); It != FInitOrder.rend(); ++It) {
        auto U = std::find_if(FUnits.begin(), FUnits.end(),
                              [&](const TUnitInfo& X) { return X.Name == *It; });
        if (U != FUnits.end() && U->Finalization) U->Finalization();
    }
    FInitialized = false;
}

#include "component/engine/TCtrlIndex.h"

#include "component/Scalvane.h"

#include <vector>

int TCtrlIndex::Find(const TList& Records, StringView ParentName, StringView Name) const {
    // Records follow the form's component order, as the walks that look them up do, so
    // the record after the last one found is tried first; it is the first of its names
    // as long as no name is borne twice.
    if (!FDuplicates && FHint < Records.Count()) {
        auto* R = static_cast<const TCtrlInfo*>(Records.Items(FHint));
        if (R->Name == Name && R->ParentName == ParentName) return FHint++;
    }
    auto It = FFirst.find({ParentName, Name});
    if (It == FFirst.end()) return -1;
    FHint = It->second + 1;
    return It->second;
}

void TCtrlIndex::Appended(const TCtrlInfo& Record, int Index) {
    if (!FFirst.try_emplace({Record.ParentName, Record.Name}, Index).second) FDuplicates = true;
}

void TCtrlIndex::Clear() {
    FFirst.clear();
    FDuplicates = false;
    FHint = 0;
}

void TCtrlIndex::Rebuild(const TList& Records) {
    Clear();
    FFirst.reserve(static_cast<size_t>(Records.Count()));
    for (int I = 0; I < Records.Count(); ++I)
        if (auto* R = static_cast<const TCtrlInfo*>(Records.Items(I))) Appended(*R, I);
}

void TCtrlIndex::Pack(TList& Records) {
    if (FDuplicates) {
        // Dropping the first record of a name borne twice makes a later one the first.
        Records.Pack();
        Rebuild(Records);
        return;
    }
    std::vector<int> NewIndex(static_cast<size_t>(Records.Count()));
    int Kept = 0;
    for (int I = 0; I < Records.Count(); ++I)
        NewIndex[static_cast<size_t>(I)] = Records.Items(I) ? Kept++ : -1;
    if (Kept == Records.Count()) return;
    // Every record is the first of its names here, so each entry's slot either emptied
    // (the entry goes, its key still naming the live record) or moved down.
    for (auto It = FFirst.begin(); It != FFirst.end();) {
        const int To = NewIndex[static_cast<size_t>(It->second)];
        if (To < 0) {
            It = FFirst.erase(It);
        } else {
            It->second = To;
            ++It;
        }
    }
    Records.Pack();
    FHint = 0;
}

int TCtrlIndex::Scan(const TList& Records, StringView ParentName, StringView Name) {
    for (int I = 0; I < Records.Count(); ++I) {
        auto* R = static_cast<const TCtrlInfo*>(Records.Items(I));
        if (R->ParentName == ParentName && R->Name == Name) return I;
    }
    return -1;
}

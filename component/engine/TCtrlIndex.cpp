#include "component/engine/TCtrlIndex.h"

#include "component/Scalvane.h"

int TCtrlIndex::Find(StringView ParentName, StringView Name) const {
    auto It = FFirst.find({ParentName, Name});
    return It == FFirst.end() ? -1 : It->second;
}

void TCtrlIndex::Appended(const TCtrlInfo& Record, int Index) {
    FFirst.try_emplace({Record.ParentName, Record.Name}, Index);
}

void TCtrlIndex::Rebuild(const TList& Records) {
    FFirst.clear();
    FFirst.reserve(static_cast<size_t>(Records.Count()));
    for (int I = 0; I < Records.Count(); ++I)
        if (auto* R = static_cast<const TCtrlInfo*>(Records.Items(I))) Appended(*R, I);
}

int TCtrlIndex::Scan(const TList& Records, StringView ParentName, StringView Name) {
    for (int I = 0; I < Records.Count(); ++I) {
        auto* R = static_cast<const TCtrlInfo*>(Records.Items(I));
        if (R->ParentName == ParentName && R->Name == Name) return I;
    }
    return -1;
}

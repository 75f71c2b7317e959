#include "component/engine/TCtrlIndex.h"

#include "component/Scalvane.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {
constexpr int32_t EmptySlot = -1;
constexpr int32_t TakenOut = -2;
} // namespace

uint32_t TCtrlIndex::HashOf(StringView ParentName, StringView Name) {
    std::hash<StringView> H;
    const size_t Full = H(Name) * 31 ^ H(ParentName);
    return static_cast<uint32_t>(Full ^ (Full >> 32));
}

size_t TCtrlIndex::Probe(uint32_t Hash, StringView ParentName, StringView Name) const {
    const size_t Mask = FSlots.size() - 1;
    std::optional<size_t> FirstTakenOut;
    for (size_t I = Hash & Mask;; I = (I + 1) & Mask) {
        const TSlot& S = FSlots[I];
        if (S.Index == EmptySlot) return FirstTakenOut ? *FirstTakenOut : I;
        if (S.Index == TakenOut) {
            if (!FirstTakenOut) FirstTakenOut = I;
        } else if (S.Hash == Hash && S.Record->Name == Name && S.Record->ParentName == ParentName) {
            return I;
        }
    }
}

int TCtrlIndex::Find(const TList& Records, StringView ParentName, StringView Name) const {
    // Records follow the form's component order, as the walks that look them up do, so
    // the record after the last one found is tried first; it is the first of its names
    // as long as no name is borne twice.
    if (!FDuplicates && FHint < Records.Count()) {
        auto* R = static_cast<const TCtrlInfo*>(Records.Items(FHint));
        if (R->Name == Name && R->ParentName == ParentName) return FHint++;
    }
    if (FSlots.empty()) return -1;
    const TSlot& S = FSlots[Probe(HashOf(ParentName, Name), ParentName, Name)];
    if (S.Index < 0) return -1;
    FHint = S.Index + 1;
    return S.Index;
}

void TCtrlIndex::Grow() {
    // Kept at most half full counting taken-out slots, so that every probe meets an
    // empty slot soon; growing drops the taken-out ones.
    size_t Live = 0;
    for (const TSlot& S : FSlots)
        Live += S.Index >= 0;
    size_t Size = std::max<size_t>(FSlots.size(), 16);
    while ((Live + 1) * 2 > Size)
        Size *= 2;
    std::vector<TSlot> Old(Size);
    Old.swap(FSlots);
    FUsed = 0;
    const size_t Mask = Size - 1;
    for (const TSlot& S : Old) {
        if (S.Index < 0) continue;
        size_t I = S.Hash & Mask;
        while (FSlots[I].Index != EmptySlot)
            I = (I + 1) & Mask;
        FSlots[I] = S;
        ++FUsed;
    }
}

void TCtrlIndex::Appended(const TCtrlInfo& Record, int Index) {
    if ((FUsed + 1) * 2 > FSlots.size()) Grow();
    const uint32_t Hash = HashOf(Record.ParentName, Record.Name);
    TSlot& S = FSlots[Probe(Hash, Record.ParentName, Record.Name)];
    if (S.Index >= 0) {
        FDuplicates = true;
        return;
    }
    if (S.Index == EmptySlot) ++FUsed;
    S = {&Record, Hash, Index};
}

void TCtrlIndex::Clear() {
    std::vector<TSlot>().swap(FSlots);
    FUsed = 0;
    FDuplicates = false;
    FHint = 0;
}

void TCtrlIndex::Rebuild(const TList& Records) {
    Clear();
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
    // Few slots empty at a time: a kept record moves down by the number before it.
    std::vector<int> Emptied;
    for (int I = 0; I < Records.Count(); ++I)
        if (!Records.Items(I)) Emptied.push_back(I);
    if (Emptied.empty()) return;
    // Every record is the first of its names here, so each entry's slot either emptied
    // (the entry is taken out) or moved down.
    for (TSlot& S : FSlots) {
        if (S.Index < 0) continue;
        auto Before = std::lower_bound(Emptied.begin(), Emptied.end(), S.Index);
        if (Before != Emptied.end() && *Before == S.Index) {
            S = {nullptr, 0, TakenOut};
        } else {
            S.Index -= static_cast<int32_t>(Before - Emptied.begin());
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

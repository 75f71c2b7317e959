// The first record of each name in one record list, so that finding a control's
// record costs the same on a form of ten controls as on one of ten thousand.
#pragma once

#include "rtl/String.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TList;
struct TCtrlInfo;

class TCtrlIndex {
public:
    // The index in Records, the list this index follows, of the first record with
    // exactly these names (case-sensitive), or -1.
    int Find(const TList& Records, StringView ParentName, StringView Name) const;
    // A record appended at Index; an earlier record of the same names stays the first.
    void Appended(const TCtrlInfo& Record, int Index);
    // The list changed in place (slots emptied and packed): indexed anew from it.
    void Rebuild(const TList& Records);
    // Packs Records, whose emptied slots held records that must still be alive, and
    // moves each kept record's entry down with it instead of indexing anew.
    void Pack(TList& Records);
    void Clear();

    // The plain scan from the front, as the lookups were made before the index.
    static int Scan(const TList& Records, StringView ParentName, StringView Name);

private:
    // One block of slots found by open addressing: a large form's index is one
    // allocation to make and to free, not a node per record. A slot names its
    // record, whose names are the key: records never change their names, and a
    // record leaves its list (and so this index) before it is freed.
    struct TSlot {
        const TCtrlInfo* Record = nullptr;
        uint32_t Hash = 0;
        int32_t Index = -1; // -1: empty; -2: an entry taken out, still on probe paths
    };
    static uint32_t HashOf(StringView ParentName, StringView Name);
    // The slot holding these names, or the first free one on their probe path.
    size_t Probe(uint32_t Hash, StringView ParentName, StringView Name) const;
    void Grow();

    std::vector<TSlot> FSlots; // a power of two long, or empty
    size_t FUsed = 0;          // slots that are not empty (entries and taken-out ones)
    // Whether some names are borne by more than one record.
    bool FDuplicates = false;
    // The record after the last one found: lookups mostly come in the list's order.
    mutable int FHint = 0;
};

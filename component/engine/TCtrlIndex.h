// The first record of each name in one record list, so that finding a control's
// record costs the same on a form of ten controls as on one of ten thousand.
#pragma once

#include "rtl/String.h"

#include <cstddef>
#include <unordered_map>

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
    // Views into the record's own names: records never change their names, and a
    // record leaves its list (and so this index) before it is freed.
    struct TKey {
        StringView ParentName;
        StringView Name;
        bool operator==(const TKey&) const = default;
    };
    struct THash {
        size_t operator()(const TKey& K) const {
            std::hash<StringView> H;
            return H(K.Name) * 31 ^ H(K.ParentName);
        }
    };
    std::unordered_map<TKey, int, THash> FFirst;
    // Whether some names are borne by more than one record.
    bool FDuplicates = false;
    // The record after the last one found: lookups mostly come in the list's order.
    mutable int FHint = 0;
};

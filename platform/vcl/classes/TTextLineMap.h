// Where the parts of a binary form came from in the text form it was converted
// from: errors found while reading the binary can then name the text line.
#pragma once

#include <cstddef>
#include <vector>

class TTextLineMap {
public:
    // Entries arrive in increasing offset order, as the converter writes them.
    void Add(size_t Offset, int Line);
    // The line of the last entry at or before Offset; 0 when there is none.
    int LineAt(size_t Offset) const;
    bool Empty() const { return FEntries.empty(); }
    void Clear() { FEntries.clear(); }

private:
    struct TEntry {
        size_t Offset;
        int Line;
    };
    std::vector<TEntry> FEntries;
};

#include "vcl/classes/TTextLineMap.h"

#include <algorithm>

void TTextLineMap::Add(size_t Offset, int Line) {
    FEntries.push_back({Offset, Line});
}

int TTextLineMap::LineAt(size_t Offset) const {
    // Of entries at the same offset the later one wins: it is the more precise.
    auto It = std::upper_bound(FEntries.begin(), FEntries.end(), Offset,
                               [](size_t O, const TEntry& E) { return O < E.Offset; });
    return It == FEntries.begin() ? 0 : std::prev(It)->Line;
}

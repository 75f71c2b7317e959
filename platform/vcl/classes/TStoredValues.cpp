/*
 * Answers the lookups on a component's stored values by walking the lists in file order. Kept
 * values are found without regard to ASCII case, the as-loaded ones by exact spelling.
 */
#include "vcl/classes/TStoredValues.h"

namespace {
// Only a to z are folded (97 - 32 = 65, 'A'); bytes of multi-byte UTF-8 characters must match
// exactly.
bool SameName(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (size_t I = 0; I < A.size(); ++I) {
        char X = A[I], Y = B[I];
        if (X >= 'a' && X <= 'z') X = static_cast<char>(X - 32);
        if (Y >= 'a' && Y <= 'z') Y = static_cast<char>(Y - 32);
        if (X != Y) return false;
    }
    return true;
}
} // namespace

size_t TStoredValues::KeptCount() const {
    size_t N = 0;
    for (const TEntry& E : FEntries)
        N += E.Kept ? 1 : 0;
    return N;
}

// Entries that a property took are passed over even when the name matches. The pointer leads into
// FEntries, so a later Add may invalidate it.
const TStoredValues::TEntry* TStoredValues::FindKept(std::string_view Name) const {
    for (const TEntry& E : FEntries)
        if (E.Kept && SameName(E.Name, Name)) return &E;
    return nullptr;
}

const std::string* TStoredValues::AsLoaded(std::string_view Name) const {
    for (const auto& [N, V] : FAsLoaded)
        if (N == Name) return &V;
    return nullptr;
}

/*
 * Gives value tags their wording for messages and compares form-file names by folding ASCII
 * letters only.
 */
#include "vcl/classes/TValueType.h"

std::string ValueTypeName(int Tag) {
    // Indexed by tag number: entry 5 is vaExtended, entry 21 vaDouble. A new tag needs its name at
    // its own position, and LastValueType must grow with it.
    static const char* const Names[] = {
        "end of list", "list",       "integer",      "integer", "integer",  "extended",
        "string",      "identifier", "False",        "True",    "binary",   "set",
        "long string", "nil",        "collection",   "single",  "currency", "date",
        "wide string", "Int64",      "UTF-8 string", "double"};
    if (Tag >= 0 && Tag <= LastValueType) return Names[Tag];
    return "value type " + std::to_string(Tag);
}

bool SameAscii(std::string_view A, std::string_view B) {
    auto Lower = [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; };
    if (A.size() != B.size()) return false;
    for (size_t I = 0; I < A.size(); ++I)
        if (Lower(A[I]) != Lower(B[I])) return false;
    return true;
}

/*
 * Turns a value tag into words by using it as the index into a table: 6 gives "string", while -1
 * gives "value type -1".
 */
#include "TValueType.h"

std::string ValueTypeName(int Tag) {
    static const char* const Names[] = {
        "end of list", "list",       "integer",      "integer", "integer",  "extended",
        "string",      "identifier", "False",        "True",    "binary",   "set",
        "long string", "nil",        "collection",   "single",  "currency", "date",
        "wide string", "Int64",      "UTF-8 string", "double"};
    if (Tag >= 0 && Tag <= LastValueType) return Names[Tag];
    return "value type " + std::to_string(Tag);
}

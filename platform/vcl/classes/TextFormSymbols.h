// What the text form takes as a name: the one rule that both converters follow, so
// that a binary form converts to text only when that text reads back.
#pragma once

#include <string_view>

inline bool IsSymbolStart(unsigned char C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_' || C >= 0x80;
}
inline bool IsSymbolChar(unsigned char C) {
    return IsSymbolStart(C) || (C >= '0' && C <= '9');
}

// One symbol as the scanner reads it, at most 255 bytes; beyond ASCII only as
// UTF-8, the one encoding the text carries every name in.
bool IsTextFormSymbol(std::string_view S);
// A property name or reference: symbols joined by dots.
bool IsTextFormDottedName(std::string_view S);
// A set element: a symbol or an integer as the scanner reads it.
bool IsTextFormSetElement(std::string_view S);

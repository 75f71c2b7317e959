// Text helpers of the run time: trimming, case, number conversion and Format.
#pragma once

#include "String.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <variant>

// Removes leading and trailing blanks and control characters (codes up to 32).
String Trim(const String& S);

// Upper-casing by the user's locale rules: ASCII and, in the wide build, the
// letters that have one simple upper-case form. 8-bit double-byte characters
// (code page 932) are left alone, their trail bytes included.
String AnsiUpperCase(const String& S);
// The same in place.
void AnsiUpperCaseInPlace(Char* S, size_t Size);
// Calls Use with S in capitals, made on the stack when S is as short as names are: a
// look-up by name then makes no string.
template <class TUse> decltype(auto) WithUpperCase(StringView S, TUse&& Use) {
    Char Short[64];
    if (S.size() <= std::size(Short)) {
        std::copy(S.begin(), S.end(), Short);
        AnsiUpperCaseInPlace(Short, S.size());
        return Use(StringView(Short, S.size()));
    }
    String Long(S);
    AnsiUpperCaseInPlace(Long.data(), Long.size());
    return Use(StringView(Long));
}
bool SameText(const String& A, const String& B);

String IntToStr(int64_t Value);
// Decimal, with an optional sign; anything else raises EConvertError.
int64_t StrToInt64(const String& S);

// One argument of Format.
class TVarRec {
public:
    TVarRec(int V) : FValue(static_cast<int64_t>(V)) {}
    TVarRec(int64_t V) : FValue(V) {}
    TVarRec(double V) : FValue(V) {}
    TVarRec(const String& V) : FValue(V) {}
    TVarRec(const Char* V) : FValue(String(V)) {}
    const std::variant<int64_t, double, String>& Value() const { return FValue; }

private:
    std::variant<int64_t, double, String> FValue;
};

// The host's Format for the directives the system uses: %d with width and
// precision ("%.4d" pads with zeros to four digits), %x, %s, %g and %%. A bad
// directive or argument raises EConvertError.
String Format(const String& Fmt, std::initializer_list<TVarRec> Args);

/*
 * Tests whether a string can stand as a symbol, a dotted name or a set element. The dotted-name
 * and set-element tests both build on the symbol test, and a set element may also be a decimal or
 * $-prefixed hexadecimal number.
 */
#include "vcl/classes/TextFormSymbols.h"

#include "rtl/CodePage.h"

#include <charconv>
#include <cstdint>

bool IsTextFormSymbol(std::string_view S) {
    if (S.empty() || S.size() > 255 || !IsSymbolStart(static_cast<unsigned char>(S[0])))
        return false;
    bool Ascii = true;
    for (char C : S) {
        if (!IsSymbolChar(static_cast<unsigned char>(C))) return false;
        Ascii = Ascii && static_cast<unsigned char>(C) < 0x80;
    }
    std::u16string Unused;
    size_t Bad = 0;
    // Pure ASCII skips the conversion; otherwise its result decides, and the converted text is
    // dropped.
    return Ascii || CodePageToUTF16(CP_UTF8_TEXT, S, Unused, Bad);
}

bool IsTextFormDottedName(std::string_view S) {
    if (S.size() > 255) return false;
    for (size_t Start = 0;;) {
        size_t Dot = S.find('.', Start);
        // Without a further dot the count is huge and substr stops at the end. Empty parts, as in
        // "A..B" or "A.", fail here.
        if (!IsTextFormSymbol(S.substr(Start, Dot - Start))) return false;
        if (Dot == std::string_view::npos) return true;
        Start = Dot + 1;
    }
}

bool IsTextFormSetElement(std::string_view S) {
    if (IsTextFormSymbol(S)) return true;
    if (S.empty() || S.size() > 255) return false;
    std::string_view Digits = S;
    if (Digits[0] == '-' || Digits[0] == '+') Digits.remove_prefix(1);
    if (Digits.empty()) return false;
    if (Digits[0] == '$') {
        Digits.remove_prefix(1);
        // Sixteen hexadecimal digits fill 64 bits; leading zeros count too.
        if (Digits.empty() || Digits.size() > 16) return false;
        for (char C : Digits)
            if (!((C >= '0' && C <= '9') || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f')))
                return false;
        return true;
    }
    for (char C : Digits)
        if (C < '0' || C > '9') return false;
    // The scanner reads the sign with the digits; a plus sign it skips.
    std::string_view Signed = S[0] == '+' ? S.substr(1) : S;
    int64_t V = 0;
    auto R = std::from_chars(Signed.data(), Signed.data() + Signed.size(), V);
    // Out-of-range values fail: 9223372036854775808 is refused, -9223372036854775808 accepted.
    return R.ec == std::errc() && R.ptr == Signed.data() + Signed.size();
}

/*
 * Trims, upper-cases, converts integers and fills in format strings, for whichever character width
 * the build chose. Upper-casing in place has one body per width; AnsiUpperCase copies its input
 * and runs that body on the copy, and SameText compares two such copies. StrToInt64 and Format
 * raise EConvertError on bad input, so a caller gets a full result or none.
 */
#include "SysUtils.h"

#include "Exception.h"

#include <clocale>
#include <cstdio>
#include <cwctype>
#include <locale.h>
#include <span>
#include <vector>

String Trim(const String& S) {
    size_t B = 0, E = S.size();
    // The unsigned cast matters in the narrow build: where char is signed, a byte such as 0x83
    // would be negative, pass this test and be trimmed as a blank.
    while (B < E && static_cast<std::make_unsigned_t<Char>>(S[B]) <= ' ')
        ++B;
    while (E > B && static_cast<std::make_unsigned_t<Char>>(S[E - 1]) <= ' ')
        --E;
    return S.substr(B, E - B);
}

#ifdef RTL_NARROW_STRING
static bool IsLeadByte(unsigned char C) {
    return (C >= 0x81 && C <= 0x9F) || (C >= 0xE0 && C <= 0xFC);
}

void AnsiUpperCaseInPlace(Char* R, size_t Size) {
    for (size_t I = 0; I < Size; ++I) {
        unsigned char C = static_cast<unsigned char>(R[I]);
        // The byte after a lead byte is skipped because it may lie between 'a' and 'z': 0x83 0x61
        // would otherwise become 0x83 0x41, a different character.
        if (IsLeadByte(C))
            ++I;
        else if (C >= 'a' && C <= 'z')
            R[I] = static_cast<char>(C - 32);
    }
}
#else
void AnsiUpperCaseInPlace(Char* R, size_t Size) {
    for (Char& C : std::span(R, Size)) {
        if (C >= u'a' && C <= u'z')
            C = static_cast<Char>(C - 32);
        else if (C >= 0x80) {
            // Unicode's simple upper-case mapping, independent of the process locale.
            static locale_t Utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
            wint_t U = Utf8 ? towupper_l(static_cast<wint_t>(C), Utf8) : C;
            // A mapping that does not fit one 16-bit unit is dropped and the letter stays as it
            // was, so the length cannot change.
            if (U <= 0xFFFF && U != 0) C = static_cast<Char>(U);
        }
    }
}
#endif

String AnsiUpperCase(const String& S) {
    String R = S;
    AnsiUpperCaseInPlace(R.data(), R.size());
    return R;
}

bool SameText(const String& A, const String& B) {
    // Upper-casing keeps the length, so texts of different sizes are told apart without making the
    // copies.
    return A.size() == B.size() && AnsiUpperCase(A) == AnsiUpperCase(B);
}

String IntToStr(int64_t Value) {
    return UTF8ToString(std::to_string(Value));
}

int64_t StrToInt64(const String& S) {
    size_t I = 0;
    bool Negative = false;
    if (I < S.size() && (S[I] == '-' || S[I] == '+')) Negative = S[I++] == '-';
    if (I == S.size()) throw EConvertError(_D("'") + S + _D("' is not a valid integer value"));
    uint64_t V = 0;
    for (; I < S.size(); ++I) {
        // The bound keeps V * 10 + 9 within 64 bits, so V cannot wrap round before the range check
        // after the loop.
        if (S[I] < '0' || S[I] > '9' || V > (UINT64_MAX - 9) / 10)
            throw EConvertError(_D("'") + S + _D("' is not a valid integer value"));
        V = V * 10 + static_cast<uint64_t>(S[I] - '0');
    }
    // A minus sign allows a magnitude one larger, 9223372036854775808; the unsigned negation below
    // then gives INT64_MIN without signed overflow.
    if (V > static_cast<uint64_t>(INT64_MAX) + (Negative ? 1 : 0))
        throw EConvertError(_D("'") + S + _D("' is not a valid integer value"));
    return Negative ? static_cast<int64_t>(0 - V) : static_cast<int64_t>(V);
}

String Format(const String& Fmt, std::initializer_list<TVarRec> Args) {
    auto Bad = [&]() {
        return EConvertError(_D("Format '") + Fmt + _D("' invalid or incompatible with argument"));
    };
    std::vector<TVarRec> A(Args);
    size_t Next = 0;
    String R;
    for (size_t I = 0; I < Fmt.size(); ++I) {
        if (Fmt[I] != '%') {
            R += Fmt[I];
            continue;
        }
        if (++I >= Fmt.size()) throw Bad();
        if (Fmt[I] == '%') {
            R += '%';
            continue;
        }
        // Flags, width and precision are kept as typed and handed to snprintf.
        std::string Directive = "%";
        while (I < Fmt.size() &&
               (Fmt[I] == '-' || (Fmt[I] >= '0' && Fmt[I] <= '9') || Fmt[I] == '.'))
            Directive += static_cast<char>(Fmt[I++]);
        if (I >= Fmt.size() || Next >= A.size()) throw Bad();
        const auto& V = A[Next++].Value();
        char Buf[128];
        switch (Fmt[I]) {
        case 'd':
        case 'x':
            if (!std::holds_alternative<int64_t>(V)) throw Bad();
            Directive += Fmt[I] == 'd' ? "lld" : "llx";
            std::snprintf(Buf, sizeof Buf, Directive.c_str(),
                          static_cast<long long>(std::get<int64_t>(V)));
            R += UTF8ToString(Buf);
            break;
        case 'g':
            if (!std::holds_alternative<double>(V)) throw Bad();
            Directive += 'g';
            std::snprintf(Buf, sizeof Buf, Directive.c_str(), std::get<double>(V));
            R += UTF8ToString(Buf);
            break;
        case 's':
            if (!std::holds_alternative<String>(V)) throw Bad();
            R += std::get<String>(V);
            break;
        default:
            throw Bad();
        }
    }
    return R;
}

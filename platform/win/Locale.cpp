// The user's locale: its abbreviated language name, upper-casing and comparison of
// 8-bit text by its rules.

#include "DesktopState.h"

#include <cstdlib>
#include <cstring>

using namespace WinImpl;

namespace {

struct TLanguage {
    const char* Language;
    const char* Territory; // empty: the language's default
    const char* Name;
};

// Abbreviated language names by ISO language and territory.
constexpr TLanguage Languages[] = {
    {"en", "", "ENU"},   {"en", "GB", "ENG"}, {"en", "AU", "ENA"}, {"en", "CA", "ENC"},
    {"en", "NZ", "ENZ"}, {"en", "IE", "ENI"}, {"ja", "", "JPN"},   {"de", "", "DEU"},
    {"de", "AT", "DEA"}, {"de", "CH", "DES"}, {"fr", "", "FRA"},   {"fr", "BE", "FRB"},
    {"fr", "CA", "FRC"}, {"fr", "CH", "FRS"}, {"es", "", "ESN"},   {"es", "MX", "ESM"},
    {"it", "", "ITA"},   {"it", "CH", "ITS"}, {"pt", "", "PTB"},   {"pt", "PT", "PTG"},
    {"nl", "", "NLD"},   {"nl", "BE", "NLB"}, {"zh", "", "CHS"},   {"zh", "TW", "CHT"},
    {"zh", "HK", "ZHH"}, {"ko", "", "KOR"},   {"ru", "", "RUS"},   {"pl", "", "PLK"},
    {"sv", "", "SVE"},   {"da", "", "DAN"},   {"fi", "", "FIN"},   {"nb", "", "NOR"},
    {"no", "", "NOR"},   {"nn", "", "NON"},   {"cs", "", "CSY"},   {"sk", "", "SKY"},
    {"hu", "", "HUN"},   {"tr", "", "TRK"},   {"el", "", "ELL"},   {"uk", "", "UKR"},
    {"he", "", "HEB"},   {"ar", "", "ARA"},   {"th", "", "THA"},   {"ca", "", "CAT"},
};

char AsciiLower(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C + 32) : C;
}
char AsciiUpper(char C) {
    return C >= 'a' && C <= 'z' ? static_cast<char>(C - 32) : C;
}

bool IsLeadByte932(unsigned char C) {
    return (C >= 0x81 && C <= 0x9F) || (C >= 0xE0 && C <= 0xFC);
}

// Upper case of one byte in code page 1252, where the accented letters have theirs.
unsigned char Upper1252(unsigned char C) {
    if (C >= 'a' && C <= 'z') return C - 32;
    if (C >= 0xE0 && C <= 0xFE && C != 0xF7) return C - 32;
    switch (C) {
    case 0x9A:
        return 0x8A;
    case 0x9C:
        return 0x8C;
    case 0x9E:
        return 0x8E;
    case 0xFF:
        return 0x9F;
    default:
        return C;
    }
}

// The ANSI code page follows the locale: 932 for Japanese, 1252 otherwise.
bool JapaneseCodePage() {
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    return S.LocaleName == "JPN";
}

// Sort weight of a byte without its case: punctuation, then digits, then letters.
int PrimaryWeight(unsigned char C) {
    unsigned char Folded = static_cast<unsigned char>(AsciiLower(static_cast<char>(C)));
    if (C >= 0x80) return 0x300 + C;
    if (Folded >= 'a' && Folded <= 'z') return 0x200 + Folded;
    if (C >= '0' && C <= '9') return 0x100 + C;
    return C;
}

} // namespace

std::string Desktop::AbbrevLangName(std::string_view PosixLocale) {
    size_t End = PosixLocale.find_first_of(".@");
    std::string_view Name = PosixLocale.substr(0, End);
    size_t Underscore = Name.find('_');
    std::string Language, Territory;
    for (char C : Name.substr(0, Underscore))
        Language += AsciiLower(C);
    if (Underscore != std::string_view::npos)
        for (char C : Name.substr(Underscore + 1))
            Territory += AsciiUpper(C);
    const char* Fallback = "ENU";
    for (const TLanguage& L : Languages)
        if (Language == L.Language) {
            if (Territory == L.Territory) return L.Name;
            if (!*L.Territory) Fallback = L.Name;
        }
    return Fallback;
}

std::string Desktop::LocaleNameFromEnvironment() {
    for (const char* Variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* Value = std::getenv(Variable); Value && *Value)
            return AbbrevLangName(Value);
    return AbbrevLangName("");
}

int GetLocaleInfoA(LCID Locale, LCTYPE LCType, LPSTR lpLCData, int cchData) {
    if (ShouldFail("GetLocaleInfoA")) return 0;
    std::string Name;
    {
        auto& S = State();
        TDesktopLock Lock(S.Mutex);
        Name = S.LocaleName;
    }
    DWORD Error = ERROR_SUCCESS;
    if ((Locale != LOCALE_USER_DEFAULT && Locale != LOCALE_SYSTEM_DEFAULT) || cchData < 0 ||
        (cchData > 0 && !lpLCData) || Name.empty())
        Error = ERROR_INVALID_PARAMETER;
    else if ((LCType & ~(LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP)) != LOCALE_SABBREVLANGNAME)
        Error = ERROR_INVALID_FLAGS;
    if (Error != ERROR_SUCCESS) {
        SetLastError(Error);
        return 0;
    }
    // The count includes the terminating zero; a count of 0 asks for it.
    int Needed = static_cast<int>(Name.size()) + 1;
    if (cchData == 0) return Needed;
    if (cchData < Needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(lpLCData, Name.c_str(), Needed);
    return Needed;
}

LPSTR CharUpperA(LPSTR lpsz) {
    bool Japanese = JapaneseCodePage();
    // A pointer whose high word is zero carries one character in its low byte.
    auto Single = reinterpret_cast<uintptr_t>(lpsz);
    if (Single >> 16 == 0) {
        auto C = static_cast<unsigned char>(Single & 0xFF);
        C = Japanese ? static_cast<unsigned char>(AsciiUpper(static_cast<char>(C))) : Upper1252(C);
        return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(C));
    }
    for (auto* P = reinterpret_cast<unsigned char*>(lpsz); *P; ++P) {
        if (Japanese && IsLeadByte932(*P)) {
            // Double-byte characters have no case; a lead byte at the end stands alone.
            if (!P[1]) break;
            ++P;
        } else
            *P = Japanese ? static_cast<unsigned char>(AsciiUpper(static_cast<char>(*P)))
                          : Upper1252(*P);
    }
    return lpsz;
}

int lstrcmpA(LPCSTR lpString1, LPCSTR lpString2) {
    if (!lpString1 || !lpString2) return lpString1 ? 1 : lpString2 ? -1 : 0;
    auto* A = reinterpret_cast<const unsigned char*>(lpString1);
    auto* B = reinterpret_cast<const unsigned char*>(lpString2);
    // Letters compare alphabetically first; only equal texts are told apart by case,
    // lower case first, as the locale's word sort does.
    size_t I = 0;
    for (; A[I] && B[I]; ++I)
        if (int D = PrimaryWeight(A[I]) - PrimaryWeight(B[I])) return D < 0 ? -1 : 1;
    if (A[I] || B[I]) return A[I] ? 1 : -1;
    for (I = 0; A[I]; ++I)
        if (A[I] != B[I]) return A[I] > B[I] ? -1 : 1;
    return 0;
}

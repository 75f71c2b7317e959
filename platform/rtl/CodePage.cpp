/*
 * Chooses an ANSI code page from a locale, the environment or a language abbreviation, and
 * converts 8-bit text to UTF-16 without replacing anything. The choices are table searches that
 * fall back to 1252. CodePageToUTF16 widens pure ASCII directly; other text goes through a cached
 * iconv converter, which is run again on shorter prefixes when a failure has to be located. The
 * UTF-8 check decodes by hand and needs no converter, and the character set lookups search the
 * table in the header.
 */
#include "rtl/CodePage.h"

#include "Converters.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Language must be lower case and Territory upper case, because the lookup brings the locale name
// to that form before comparing. The first matching row wins.
struct TLocaleCodePage {
    const char* Language;
    const char* Territory; // empty: every territory
    int CodePage;
};

// Territory-specific entries come before the language's general one.
constexpr TLocaleCodePage LocaleCodePages[] = {
    {"ja", "", 932},  {"zh", "TW", 950}, {"zh", "HK", 950}, {"zh", "", 936},  {"ko", "", 949},
    {"ru", "", 1251}, {"uk", "", 1251},  {"bg", "", 1251},  {"be", "", 1251}, {"sr", "", 1251},
    {"mk", "", 1251}, {"cs", "", 1250},  {"pl", "", 1250},  {"hu", "", 1250}, {"sk", "", 1250},
    {"sl", "", 1250}, {"hr", "", 1250},  {"ro", "", 1250},  {"el", "", 1253}, {"tr", "", 1254},
    {"he", "", 1255}, {"ar", "", 1256},  {"et", "", 1257},  {"lv", "", 1257}, {"lt", "", 1257},
    {"vi", "", 1258}, {"th", "", 874},
};

// Name must be upper case, since only the caller's text is converted before the comparison.
struct TLanguageCodePage {
    const char* Name;
    int CodePage;
};

constexpr TLanguageCodePage LanguageCodePages[] = {
    {"JPN", 932},  {"CHS", 936},  {"CHT", 950},  {"ZHH", 950},  {"KOR", 949},  {"RUS", 1251},
    {"UKR", 1251}, {"BGR", 1251}, {"CSY", 1250}, {"PLK", 1250}, {"HUN", 1250}, {"SKY", 1250},
    {"SLV", 1250}, {"HRV", 1250}, {"ROM", 1250}, {"ELL", 1253}, {"TRK", 1254}, {"HEB", 1255},
    {"ARA", 1256}, {"ETI", 1257}, {"LVI", 1257}, {"LTH", 1257}, {"VIT", 1258}, {"THA", 874},
};

// These two lists serve IsKnownCodePage alone. A code page added to a locale table has to be added
// here too, or it will be refused as unknown.
constexpr int SingleByteCodePages[] = {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};
constexpr int DoubleByteCodePages[] = {932, 936, 949, 950};

// Written out instead of calling tolower so that the result does not depend on the process's
// locale. Bytes outside A to Z pass unchanged.
char AsciiLower(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C + 32) : C;
}
char AsciiUpper(char C) {
    return C >= 'a' && C <= 'z' ? static_cast<char>(C - 32) : C;
}

std::string IconvName(int CodePage) {
    if (CodePage == CP_UTF8_TEXT) return "UTF-8";
    return "CP" + std::to_string(CodePage);
}

} // namespace

int AnsiCodePageOfLocale(std::string_view PosixLocale) {
    // The encoding and modifier are cut off first: "zh_TW.Big5" leaves "zh_TW", then "zh" and
    // "TW", which gives 950. "zh_SG" misses both territory rows and takes the general 936.
    std::string_view Name = PosixLocale.substr(0, PosixLocale.find_first_of(".@"));
    size_t Underscore = Name.find('_');
    std::string Language, Territory;
    for (char C : Name.substr(0, Underscore))
        Language += AsciiLower(C);
    // Without an underscore the territory stays empty and matches only rows that accept every
    // territory, so plain "zh" gives 936.
    if (Underscore != std::string_view::npos)
        for (char C : Name.substr(Underscore + 1))
            Territory += AsciiUpper(C);
    for (const TLocaleCodePage& L : LocaleCodePages)
        if (Language == L.Language && (!*L.Territory || Territory == L.Territory))
            return L.CodePage;
    return 1252;
}

int AnsiCodePageFromEnvironment() {
    // The first variable that is set and not empty decides, even if its language is unknown. An
    // empty LC_ALL is passed over, but LC_ALL=C gives 1252 whatever LANG says.
    for (const char* Variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* Value = std::getenv(Variable); Value && *Value)
            return AnsiCodePageOfLocale(Value);
    return 1252;
}

int AnsiCodePageOfLanguage(std::string_view AbbrevLangName) {
    std::string Upper;
    for (char C : AbbrevLangName)
        Upper += AsciiUpper(C);
    for (const TLanguageCodePage& L : LanguageCodePages)
        if (Upper == L.Name) return L.CodePage;
    return 1252;
}

// Follows the same precedence as AnsiCodePageFromEnvironment: LC_ALL=C with LANG=ja_JP answers
// false. The suffix is removed before comparing, so "C.UTF-8" counts as "C".
bool EnvironmentLocaleNamesLanguage() {
    for (const char* Variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* Value = std::getenv(Variable); Value && *Value) {
            const std::string_view Name(Value);
            const std::string_view Base = Name.substr(0, Name.find_first_of(".@"));
            return Base != "C" && Base != "POSIX";
        }
    return false;
}

bool IsKnownCodePage(int CodePage) {
    if (CodePage == CP_UTF8_TEXT) return true;
    for (int C : SingleByteCodePages)
        if (C == CodePage) return true;
    for (int C : DoubleByteCodePages)
        if (C == CodePage) return true;
    return false;
}

namespace {

// One conversion from the initial shift state; false where the converter stopped,
// with Stop where its input pointer was left.
bool ConvertToUTF16(iconv_t Cd, std::string_view Bytes, std::u16string& Out, size_t& Stop) {
    // The converter is reset here as well as when it is fetched, because one fetched converter
    // serves several attempts in CodePageToUTF16 and a failed one may leave state behind.
    iconv(Cd, nullptr, nullptr, nullptr, nullptr);
    // The extra 16 bytes leave room for the final flush and keep the buffer from being empty for
    // empty input.
    std::vector<char> Buf(Bytes.size() * 4 + 16);
    char* InPtr = const_cast<char*>(Bytes.data());
    size_t InLeft = Bytes.size();
    char* OutPtr = Buf.data();
    size_t OutLeft = Buf.size();
    // Two UTF-16 units at most per input byte: the buffer always suffices.
    size_t R = iconv(Cd, &InPtr, &InLeft, &OutPtr, &OutLeft);
    bool Ok = R != static_cast<size_t>(-1);
    // The letter a converter holds back for a mark that may follow (1255, 1258) is
    // given out even when an invalid byte stopped it.
    Ok = iconv(Cd, nullptr, nullptr, &OutPtr, &OutLeft) != static_cast<size_t>(-1) && Ok;
    size_t Units = static_cast<size_t>(OutPtr - Buf.data()) / 2;
    Out.resize(Units);
    // The converter is asked for little-endian output, so the units are put together by hand and
    // do not depend on the machine's byte order: bytes 42 30 become 0x3042. The unsigned casts
    // prevent sign extension.
    for (size_t I = 0; I < Units; ++I)
        Out[I] = static_cast<char16_t>(static_cast<unsigned char>(Buf[2 * I]) |
                                       (static_cast<unsigned char>(Buf[2 * I + 1]) << 8));
    Stop = static_cast<size_t>(InPtr - Bytes.data());
    return Ok;
}

} // namespace

bool CodePageToUTF16(int CodePage, std::string_view Bytes, std::u16string& Out, size_t& BadOffset) {
    Out.clear();
    BadOffset = 0;
    bool Ascii = true;
    for (char C : Bytes)
        Ascii = Ascii && static_cast<unsigned char>(C) < 0x80;
    // Every code page here agrees with ASCII below 0x80; most texts need no more.
    if (Ascii) {
        Out.assign(Bytes.begin(), Bytes.end());
        return true;
    }
    iconv_t Cd = RtlImpl::Converter("UTF-16LE", IconvName(CodePage).c_str());
    // With no converter for the code page, the answer is false with Out empty and BadOffset 0.
    if (Cd == reinterpret_cast<iconv_t>(-1)) return false;
    size_t Stop = 0;
    if (ConvertToUTF16(Cd, Bytes, Out, Stop)) return true;
    // Some converters step past the character they refuse (glibc's 949 does, for a
    // pair it lacks): the refused byte is the last place up to a character's length
    // back whose bytes before it convert to exactly what was given.
    const size_t LongestCharacter = 4;
    std::u16string Before;
    size_t Unused = 0;
    // Take "A" and then a refused pair that the converter stepped over, so Stop is 3. The prefixes
    // of 3 and 2 bytes fail, the one of 1 byte yields "A" as before, and BadOffset becomes 1. The
    // bound on Stop keeps the subtraction from wrapping around.
    for (size_t Back = 0; Back <= LongestCharacter && Back <= Stop; ++Back) {
        if (ConvertToUTF16(Cd, Bytes.substr(0, Stop - Back), Before, Unused) && Before == Out) {
            BadOffset = Stop - Back;
            return false;
        }
    }
    // No prefix reproduced the output, so the converter's own stopping place is the best answer
    // left.
    BadOffset = Stop;
    return false;
}

bool IsValidUTF8(std::string_view Bytes) {
    size_t I = 0;
    while (I < Bytes.size()) {
        const auto B = static_cast<unsigned char>(Bytes[I]);
        if (B < 0x80) {
            ++I;
            continue;
        }
        int More;
        uint32_t Code, Min;
        // C0 and C1 could only begin overlong forms, and bytes above F4 only values past the
        // Unicode range, so neither is accepted as a lead byte. Nor is a stray continuation byte.
        // Min is the smallest value that needs this length.
        if (B >= 0xC2 && B <= 0xDF) {
            More = 1, Code = B & 0x1F, Min = 0x80;
        } else if (B >= 0xE0 && B <= 0xEF) {
            More = 2, Code = B & 0x0F, Min = 0x800;
        } else if (B >= 0xF0 && B <= 0xF4) {
            More = 3, Code = B & 0x07, Min = 0x10000;
        } else {
            return false;
        }
        // The lead byte counts among those left, so more than More must remain. E3 81 at the end
        // leaves 2 where 3 are needed; without the test the loop would read past the view.
        if (Bytes.size() - I <= static_cast<size_t>(More)) return false;
        for (int K = 1; K <= More; ++K) {
            const auto C = static_cast<unsigned char>(Bytes[I + K]);
            if ((C & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
            Code = Code << 6 | (C & 0x3F);
        }
        // Catches what the lead byte alone cannot show: E0 80 80 decodes to 0, below its minimum
        // 0x800, and ED A0 80 to the surrogate 0xD800.
        if (Code < Min || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return false;
        I += static_cast<size_t>(More) + 1;
    }
    return true;
}

// The result points into a constant table, so it stays valid for the whole run and is not the
// caller's to free.
const TCharsetInfo* FindCharset(int Charset) {
    for (const TCharsetInfo& C : Charsets)
        if (C.Charset == Charset) return &C;
    return nullptr;
}

const TCharsetInfo* FindCharset(std::string_view Name) {
    for (const TCharsetInfo& C : Charsets) {
        const std::string_view N(C.Name);
        // Unequal lengths end the comparison before any indexing. Only the caller's name is
        // converted to upper case, so the table's names must be stored that way.
        bool Same = N.size() == Name.size();
        for (size_t I = 0; Same && I < N.size(); ++I)
            Same = AsciiUpper(Name[I]) == N[I];
        if (Same) return &C;
    }
    return nullptr;
}

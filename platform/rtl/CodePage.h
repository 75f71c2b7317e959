// The desktop's ANSI code pages: which one a locale uses, and strict conversion of
// 8-bit text to UTF-16. Strict means a byte sequence the code page lacks is an
// error at its offset, never a '?' in its place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The code page number that stands for UTF-8 (a text with a byte-order mark).
constexpr int CP_UTF8_TEXT = 65001;

// The ANSI code page of a POSIX locale name such as "ru_RU.UTF-8": 932 for Japanese,
// 936 and 950 for Chinese by territory, 949 Korean, 1250 to 1258 and 874 by script,
// 1252 for anything else.
int AnsiCodePageOfLocale(std::string_view PosixLocale);
// The same for the locale of the environment, as the desktop takes it
// (LC_ALL, then LC_MESSAGES, then LANG).
int AnsiCodePageFromEnvironment();
// The same for the desktop's abbreviated language name (JPN, RUS, ...); 1252 when unknown.
int AnsiCodePageOfLanguage(std::string_view AbbrevLangName);
// False when the environment's locale names no language: unset, C, POSIX or C.UTF-8.
bool EnvironmentLocaleNamesLanguage();
// True for the code pages above and CP_UTF8_TEXT.
bool IsKnownCodePage(int CodePage);

// Converts Bytes in CodePage to UTF-16. On a byte sequence the code page does not
// define, returns false with BadOffset at its first byte; Out then holds what came before.
bool CodePageToUTF16(int CodePage, std::string_view Bytes, std::u16string& Out, size_t& BadOffset);

// True when Bytes is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUTF8(std::string_view Bytes);

// The host's font character sets: the names form files give them, their numbers,
// and the code page of 8-bit text in a font of that set as the desktop maps one to
// the other (0 for DEFAULT_CHARSET: the desktop's own ANSI code page).
struct TCharsetInfo {
    const char* Name;
    int Charset;
    int CodePage;
};
inline constexpr TCharsetInfo Charsets[] = {
    {"ANSI_CHARSET", 0, 1252},         {"DEFAULT_CHARSET", 1, 0},
    {"SYMBOL_CHARSET", 2, 42},         {"MAC_CHARSET", 77, 10000},
    {"SHIFTJIS_CHARSET", 128, 932},    {"HANGEUL_CHARSET", 129, 949},
    {"JOHAB_CHARSET", 130, 1361},      {"GB2312_CHARSET", 134, 936},
    {"CHINESEBIG5_CHARSET", 136, 950}, {"GREEK_CHARSET", 161, 1253},
    {"TURKISH_CHARSET", 162, 1254},    {"VIETNAMESE_CHARSET", 163, 1258},
    {"HEBREW_CHARSET", 177, 1255},     {"ARABIC_CHARSET", 178, 1256},
    {"BALTIC_CHARSET", 186, 1257},     {"RUSSIAN_CHARSET", 204, 1251},
    {"THAI_CHARSET", 222, 874},        {"EASTEUROPE_CHARSET", 238, 1250},
    {"OEM_CHARSET", 255, 437}};
// The entry of a character set by number, or by name (case-insensitive); nullptr when none.
const TCharsetInfo* FindCharset(int Charset);
const TCharsetInfo* FindCharset(std::string_view Name);

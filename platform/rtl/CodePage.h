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
// True for the code pages above and CP_UTF8_TEXT.
bool IsKnownCodePage(int CodePage);

// Converts Bytes in CodePage to UTF-16. On a byte sequence the code page does not
// define, returns false with BadOffset at its first byte; Out then holds what came before.
bool CodePageToUTF16(int CodePage, std::string_view Bytes, std::u16string& Out, size_t& BadOffset);

// The host's string type. One build chooses its width for every layer: UTF-16 by
// default, 8-bit (the ANSI code page 932) when RTL_NARROW_STRING is defined.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#ifdef RTL_NARROW_STRING
using Char = char;
#define _D(s) s
#else
using Char = char16_t;
#define _D(s) u##s
#endif

using String = std::basic_string<Char>;
using StringView = std::basic_string_view<Char>;

// Conversions at the edges (files, terminal, source literals). Invalid input is
// replaced, never rejected: these never throw.
String UTF8ToString(std::string_view Utf8);
std::string StringToUTF8(const String& S);

// Code page 932 (Shift-JIS as the host writes it) in both directions.
std::string UTF8ToCP932(std::string_view Utf8);
std::string CP932ToUTF8(std::string_view Bytes);

// UTF-16 in both directions, for form-file wide strings whatever the build's width.
std::u16string UTF8ToUTF16(std::string_view Utf8);
std::string UTF16ToUTF8(std::u16string_view Utf16);

// Conversion between the two forms of a form file: the text form that the
// designer writes and people edit, and the binary form that programs load.
// Both directions are purely syntactic: no class needs to be known.
//
// Text form, as the host's designer lays it out (two spaces per level, CRLF):
//   object Name: TClass [3]           (or inherited / inline; "[n]" child position)
//     Left = -8                       integers (input also $hex)
//     Ratio = 0.500000000000000000    floats; 1.5s single, 12.5c currency, 2.0d date
//     Caption = 'It'#39's'            strings: quoted runs and #code, ' +' continues
//     Align = alTop                   identifiers (dotted: Other.Name), True, nil
//     Anchors = [akLeft, akTop]       sets
//     Items = (                       lists, one item a line
//       'one'
//       2)
//     Data = {                        binary, 32 bytes a line
//       0A0B}
//     Columns = <                     collections, "item [n]" with an order
//       item
//         Width = 10
//       end>
//     object Child: TChild ... end    child objects after the properties
//   end
#pragma once

#include "rtl/String.h"

#include <string>
#include <string_view>

class TTextLineMap;

// Lines, when given, receives the text line of every object, collection item and
// property at the binary offset where it starts. Errors throw EReadError naming
// the line: "Unit1.dfm(12): Unterminated string".
// The text is 8-bit text in CodePage (0: the one TextFormCodePage takes); a text
// that starts with a UTF-8 byte order mark is UTF-8.
std::string ObjectTextToBinary(std::string_view Text, const String& SourceName,
                               TTextLineMap* Lines = nullptr, int CodePage = 0);

// The code page a text form file is read in when the user names none: the ANSI code
// page of the environment's locale. A locale that names no language (C, POSIX,
// C.UTF-8) says nothing of the file's text, so then a text that is valid UTF-8 is
// read as UTF-8, and any other in the code page of the first Font.Charset it gives
// (the form's own), 1252 without one. Why receives a line saying which code page
// was taken and why when that choice decided anything (8-bit text, no byte order
// mark, a locale without a language), else it is cleared.
int TextFormCodePage(std::string_view Text, String* Why = nullptr);

// Errors throw EReadError naming the offset: "Unit1.dfm: offset 123: ...". A
// resource header in front of the stream is passed over.
std::string ObjectBinaryToText(std::string_view Binary, const String& SourceName);

// The binary form starts with the signature "TPF0", or with the resource header
// that the designer writes in front of it; anything else is taken as text.
bool IsBinaryForm(std::string_view Data);

// The bare stream of a binary form, without its resource header.
std::string_view WithoutResourceHeader(std::string_view Binary, const String& SourceName);
// The binary form as the designer saves it: the resource header (named after the
// root's class, in capitals) and then the bare stream.
std::string WithResourceHeader(std::string_view Binary, const String& SourceName);

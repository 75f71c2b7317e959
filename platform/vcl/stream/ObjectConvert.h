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
std::string ObjectTextToBinary(std::string_view Text, const String& SourceName,
                               TTextLineMap* Lines = nullptr);

// Errors throw EReadError naming the offset: "Unit1.dfm: offset 123: ...".
std::string ObjectBinaryToText(std::string_view Binary, const String& SourceName);

// The binary form starts with the signature "TPF0"; anything else is taken as text.
bool IsBinaryForm(std::string_view Data);

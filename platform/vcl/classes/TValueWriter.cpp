/*
 * Appends values to FData in the encoding that TValueReader reads: a tag byte, then the payload
 * with its lowest byte first. For integers and strings it picks the encoding from the value
 * itself, so callers do not choose a width. Lengths that their field cannot hold end in an
 * EWriteError.
 */
#include "vcl/classes/TValueWriter.h"

#include "rtl/Exception.h"

#include <algorithm>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "extended values are written as the x86 80-bit long double");

namespace {

// Lengths are stored in 32 bits; a larger one would be cut short and no longer match the bytes
// that follow it.
void CheckLength(uint64_t Length) {
    if (Length > std::numeric_limits<uint32_t>::max())
        throw EWriteError(_D("Value too large for a form file"));
}

} // namespace

// 0x1234 in two bytes is written as 34 12. Negative numbers arrive as their two's complement, so
// the low bytes are enough for the reader to restore the sign.
void TValueWriter::WriteLittleEndian(uint64_t Value, int Bytes) {
    for (int I = 0; I < Bytes; ++I)
        FData.push_back(static_cast<char>((Value >> (8 * I)) & 0xFF));
}

void TValueWriter::WriteUInt32(uint32_t Value) {
    WriteLittleEndian(Value, 4);
}

void TValueWriter::WriteSignature() {
    FData.append("TPF0");
}

void TValueWriter::WritePrefix(int Flags, int ChildPos) {
    // ffEmptyPrefix is 0x10 and so not 0: it passes this test, and its low nibble of 0 produces
    // the bare byte 0xF0.
    if (Flags == 0) return;
    FData.push_back(static_cast<char>(0xF0 | (Flags & 0x0F)));
    if (Flags & ffChildPos) WriteInteger(ChildPos);
}

// The length has a single byte, hence the limit of 255. An empty string becomes one 0 byte, which
// also serves as an end mark.
void TValueWriter::WriteStr(std::string_view Bytes) {
    if (Bytes.size() > 255)
        throw EWriteError(_D("Name too long for a form file: ") +
                          UTF8ToString(Bytes.substr(0, 64)) + _D("..."));
    FData.push_back(static_cast<char>(Bytes.size()));
    FData.append(Bytes);
}

void TValueWriter::WriteValue(TValueType Tag) {
    FData.push_back(static_cast<char>(Tag));
}

// Takes the narrowest signed form: 127 fits vaInt8, 128 needs vaInt16 and is written as 80 00
// after its tag.
void TValueWriter::WriteInteger(int64_t Value) {
    if (Value >= INT8_MIN && Value <= INT8_MAX) {
        WriteValue(vaInt8);
        WriteLittleEndian(static_cast<uint64_t>(Value), 1);
    } else if (Value >= INT16_MIN && Value <= INT16_MAX) {
        WriteValue(vaInt16);
        WriteLittleEndian(static_cast<uint64_t>(Value), 2);
    } else if (Value >= INT32_MIN && Value <= INT32_MAX) {
        WriteValue(vaInt32);
        WriteLittleEndian(static_cast<uint64_t>(Value), 4);
    } else {
        WriteValue(vaInt64);
        WriteLittleEndian(static_cast<uint64_t>(Value), 8);
    }
}

void TValueWriter::WriteUnicodeString(std::u16string_view Value) {
    // Counted at two bytes a character before the form is chosen, so Latin-1 text has the same
    // limit of 2147483647 characters. Nothing has been appended yet when this throws.
    CheckLength(uint64_t{Value.size()} * 2);
    // One character above U+00FF makes the whole string wide; otherwise each takes one byte. An
    // empty string counts as Latin-1 and becomes vaString with length 0.
    bool Latin1 = std::all_of(Value.begin(), Value.end(), [](char16_t C) { return C <= 0xFF; });
    if (Latin1) {
        if (Value.size() <= 255) {
            WriteValue(vaString);
            FData.push_back(static_cast<char>(Value.size()));
        } else {
            WriteValue(vaLString);
            WriteUInt32(static_cast<uint32_t>(Value.size()));
        }
        for (char16_t C : Value)
            FData.push_back(static_cast<char>(C));
    } else {
        WriteValue(vaWString);
        // The length is in characters, not bytes; the reader doubles it.
        WriteUInt32(static_cast<uint32_t>(Value.size()));
        for (char16_t C : Value)
            WriteLittleEndian(C, 2);
    }
}

void TValueWriter::WriteString(const String& Value) {
#ifdef RTL_NARROW_STRING
    WriteUnicodeString(UTF8ToUTF16(StringToUTF8(Value)));
#else
    WriteUnicodeString(Value);
#endif
}

// Constants match in any letter case and shrink to a bare tag, so "TRUE" is read back as "True".
// Other names keep their spelling.
void TValueWriter::WriteIdentUTF8(std::string_view Ident) {
    if (SameAscii(Ident, "False"))
        WriteValue(vaFalse);
    else if (SameAscii(Ident, "True"))
        WriteValue(vaTrue);
    else if (SameAscii(Ident, "nil"))
        WriteValue(vaNil);
    else if (SameAscii(Ident, "Null"))
        WriteValue(vaNull);
    else {
        WriteValue(vaIdent);
        WriteStr(Ident);
    }
}

void TValueWriter::WriteIdent(const String& Ident) {
    WriteIdentUTF8(StringToUTF8(Ident));
}

void TValueWriter::WriteFloat(long double Value) {
    char Bytes[sizeof(long double)];
    std::memcpy(Bytes, &Value, sizeof Value);
    WriteValue(vaExtended);
    // Only the first ten bytes carry the number; the rest of a long double is padding.
    FData.append(Bytes, 10);
}

void TValueWriter::WriteSingle(float Value) {
    char Bytes[4];
    std::memcpy(Bytes, &Value, 4);
    WriteValue(vaSingle);
    FData.append(Bytes, 4);
}

// Value is already scaled by ten thousand: 1.5 is passed as 15000.
void TValueWriter::WriteCurrency(int64_t Value) {
    WriteValue(vaCurrency);
    WriteLittleEndian(static_cast<uint64_t>(Value), 8);
}

void TValueWriter::WriteDate(double Value) {
    char Bytes[8];
    std::memcpy(Bytes, &Value, 8);
    WriteValue(vaDate);
    FData.append(Bytes, 8);
}

void TValueWriter::WriteSet(const std::vector<String>& Elements) {
    WriteValue(vaSet);
    for (const String& E : Elements) {
        std::string Name = StringToUTF8(E);
        // An empty name would end the set early.
        if (Name.empty()) throw EWriteError(_D("Empty set element name"));
        WriteStr(Name);
    }
    // The empty name ends the set, so an empty set is the tag followed by a single 0.
    WriteStr("");
}

void TValueWriter::WriteBinary(std::string_view Bytes) {
    CheckLength(Bytes.size());
    WriteValue(vaBinary);
    WriteUInt32(static_cast<uint32_t>(Bytes.size()));
    FData.append(Bytes);
}

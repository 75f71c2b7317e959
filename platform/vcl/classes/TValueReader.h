// Reads the values of a binary form file, one primitive at a time, for TReader
// and the converters. The input is untrusted: every read is checked against the
// bytes that are left, no length is believed before it is checked, nesting is
// bounded, and every fault ends in an EReadError that names the source and the
// offset (or, given a line map, the text line).
#pragma once

#include "rtl/String.h"
#include "vcl/classes/TValueType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TTextLineMap;

class TValueReader {
public:
    // Deep enough for any designed form, shallow enough for any stack: objects,
    // lists and collections each count one level.
    static constexpr int MaxNesting = 64;

    // Data is not copied: it must outlive the reader.
    TValueReader(std::string_view Data, const String& SourceName,
                 const TTextLineMap* Lines = nullptr);

    size_t Position() const { return FPos; }
    // The bytes read between two positions.
    std::string_view Slice(size_t From, size_t To) const { return FData.substr(From, To - From); }
    size_t Size() const { return FData.size(); }
    const String& SourceName() const { return FSourceName; }

    // The four bytes "TPF0", after the resource header that the designer's binary
    // form files start with, when there is one.
    void ReadSignature();
    // The header of a compiled form resource: 0xFF, the 16-bit type 10, the name
    // ending in 0, 16-bit flags and the 32-bit size of the data that follows.
    static bool HasResourceHeader(std::string_view Data);
    // The optional prefix byte of an object: flags (ffInherited, ffChildPos,
    // ffInline) and the child position; 0 and 0 when there is no prefix.
    void ReadPrefix(int& Flags, int& ChildPos);
    // A short string (length byte, bytes), as it stands: names are UTF-8.
    std::string ReadStr();

    // The next tag, without consuming it.
    TValueType NextValue() const;
    TValueType ReadValue();
    // Reads the next tag and requires it to be Expected.
    void CheckValue(TValueType Expected);
    // The next byte is the 0 that ends a list (not consumed).
    bool EndOfList() const;
    void ReadListBegin() { CheckValue(vaList); }
    void ReadListEnd() { CheckValue(vaNull); }

    // vaInt8, vaInt16, vaInt32.
    int32_t ReadInteger();
    // Any integer tag, vaInt64 included.
    int64_t ReadInt64();
    // Any string tag: vaString and vaLString bytes are Latin-1 code points,
    // vaWString UTF-16, vaUTF8String UTF-8.
    String ReadString();
    // The same as UTF-16 whatever the build's string width, so that nothing is lost.
    std::u16string ReadUnicodeString();
    // vaIdent, and vaFalse, vaTrue, vaNil, vaNull as "False", "True", "nil", "Null".
    String ReadIdent();
    bool ReadBoolean();
    // vaExtended, vaDouble or vaSingle.
    long double ReadFloat();
    float ReadSingle();
    // In ten-thousandths, as the host stores its currency values.
    int64_t ReadCurrency();
    double ReadDate();
    // The element names of a vaSet.
    std::vector<String> ReadSet();
    std::string ReadBinary();
    // Any one value, lists and collections with all they hold.
    void SkipValue();

    // For readers that recurse on their own (objects in objects): throws once the
    // nesting passes MaxNesting.
    void EnterNesting();
    void LeaveNesting() { --FDepth; }

    [[noreturn]] void Error(const String& Message) const { ErrorAt(FPos, Message); }
    [[noreturn]] void ErrorAt(size_t Offset, const String& Message) const;

private:
    // Requires Count more bytes at the read position; they are then safe to take.
    void Need(uint64_t Count) const;
    void SkipResourceHeader();
    uint8_t ReadByte();
    uint32_t ReadUInt32();
    std::string_view ReadBytes(uint64_t Count);
    [[noreturn]] void WrongValue(size_t Offset, TValueType Found, const char* Expected) const;
    int64_t ReadIntegerTagged(TValueType Tag);
    std::string_view ReadStringPayload(TValueType Tag);
    std::u16string ReadStringTagged(TValueType Tag);

    std::string_view FData;
    size_t FPos = 0;
    String FSourceName;
    const TTextLineMap* FLines;
    int FDepth = 0;
};

// Builds the binary form of a form file value by value, for TWriter and the
// converters. Each value takes the smallest encoding that holds it exactly, as
// the host's writer chooses them.
#pragma once

#include "rtl/String.h"
#include "vcl/classes/TValueType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TValueWriter {
public:
    const std::string& Data() const { return FData; }
    std::string TakeData() { return std::move(FData); }
    size_t Position() const { return FData.size(); }
    // For writers that encode values first and place them afterwards.
    void Truncate(size_t Size) { FData.resize(Size); }
    void WriteRaw(std::string_view Bytes) { FData.append(Bytes); }

    void WriteSignature();
    // Nothing when Flags is 0; ChildPos is written only with ffChildPos.
    void WritePrefix(int Flags, int ChildPos);
    // A short string; EWriteError beyond 255 bytes.
    void WriteStr(std::string_view Bytes);
    void WriteValue(TValueType Tag);
    void WriteListBegin() { WriteValue(vaList); }
    void WriteListEnd() { WriteValue(vaNull); }
    // A collection is vaCollection, then per item an optional order (WriteInteger)
    // and a property list (WriteListBegin ... WriteListEnd), then WriteListEnd.
    void WriteCollectionBegin() { WriteValue(vaCollection); }

    // vaInt8, vaInt16 or vaInt32, whichever is smallest; vaInt64 beyond.
    void WriteInteger(int64_t Value);
    // vaString (up to 255 characters) or vaLString when every character is in
    // Latin-1, vaWString otherwise.
    void WriteString(const String& Value);
    void WriteUnicodeString(std::u16string_view Value);
    // False, True, nil and Null (in any case) become their own tags.
    void WriteIdent(const String& Ident);
    void WriteIdentUTF8(std::string_view Ident);
    void WriteBoolean(bool Value) { WriteValue(Value ? vaTrue : vaFalse); }
    void WriteFloat(long double Value);
    void WriteSingle(float Value);
    // In ten-thousandths.
    void WriteCurrency(int64_t Value);
    void WriteDate(double Value);
    void WriteSet(const std::vector<String>& Elements);
    void WriteBinary(std::string_view Bytes);

private:
    void WriteUInt32(uint32_t Value);
    void WriteLittleEndian(uint64_t Value, int Bytes);

    std::string FData;
};

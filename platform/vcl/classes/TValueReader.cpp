/*
 * Turns the bytes of a binary form into typed values, moving one read position forward over a view
 * it does not own. A typed reader takes the tag, compares it with those it accepts and then takes
 * the payload whose size the tag or a length field gives. Bounds are checked before bytes are
 * taken, and faults leave through ErrorAt as an EReadError. For a whole form ReadSignature comes
 * first, since it may step over a resource header and shorten the view to the resource's end.
 */
#include "vcl/classes/TValueReader.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/TTextLineMap.h"

#include <cstring>
#include <limits>

// ReadFloat copies ten raw bytes into a long double, which gives the right number only with a
// 64-bit mantissa. Where long double is a plain double (53 bits) the build stops here.
static_assert(std::numeric_limits<long double>::digits == 64,
              "extended values are read as the x86 80-bit long double");

namespace {

String Ascii(const char* S) {
    return UTF8ToString(S);
}

// UTF-16 is the common form in which strings are decoded; a narrow build converts it through UTF-8
// to its own String.
String FromUnicode(std::u16string U) {
#ifdef RTL_NARROW_STRING
    return UTF8ToString(UTF16ToUTF8(U));
#else
    return U;
#endif
}

} // namespace

TValueReader::TValueReader(std::string_view Data, const String& SourceName,
                           const TTextLineMap* Lines)
    : FData(Data), FSourceName(SourceName), FLines(Lines) {}

void TValueReader::ErrorAt(size_t Offset, const String& Message) const {
    if (FLines)
        if (int Line = FLines->LineAt(Offset); Line > 0)
            throw EReadError(FSourceName + _D("(") + IntToStr(Line) + _D("): ") + Message);
    throw EReadError(FSourceName + _D(": offset ") + IntToStr(static_cast<int64_t>(Offset)) +
                     _D(": ") + Message);
}

void TValueReader::Need(uint64_t Count) const {
    // Compared with the remainder rather than by adding Count to FPos, since that sum could wrap
    // around. FPos never passes the end, so the subtraction cannot.
    if (Count > FData.size() - FPos) Error(_D("Unexpected end of data"));
}

uint8_t TValueReader::ReadByte() {
    Need(1);
    return static_cast<uint8_t>(FData[FPos++]);
}

uint32_t TValueReader::ReadUInt32() {
    Need(4);
    uint32_t V = 0;
    // The lowest byte comes first: 10 01 00 00 gives 0x110 = 272. The cast to uint8_t keeps a byte
    // above 0x7F from being sign-extended.
    for (int I = 0; I < 4; ++I)
        V |= uint32_t{static_cast<uint8_t>(FData[FPos + I])} << (8 * I);
    FPos += 4;
    return V;
}

// The result points into the input and is not a copy, so it lasts only as long as the data given
// to the constructor.
std::string_view TValueReader::ReadBytes(uint64_t Count) {
    Need(Count);
    std::string_view R = FData.substr(FPos, static_cast<size_t>(Count));
    FPos += static_cast<size_t>(Count);
    return R;
}

void TValueReader::EnterNesting() {
    // Level 64 is accepted and level 65 throws. The count is taken back first, because the refused
    // level was never entered and gets no LeaveNesting.
    if (++FDepth > MaxNesting) {
        --FDepth;
        Error(_D("Nesting too deep (more than ") + IntToStr(MaxNesting) + _D(" levels)"));
    }
}

void TValueReader::WrongValue(size_t Offset, TValueType Found, const char* Expected) const {
    ErrorAt(Offset, _D("Invalid property value: ") + Ascii(Expected) + _D(" expected, ") +
                        UTF8ToString(ValueTypeName(Found)) + _D(" found"));
}

// The signature is looked for at the current position, so this must run before any other read.
void TValueReader::ReadSignature() {
    if (HasResourceHeader(FData.substr(FPos))) SkipResourceHeader();
    if (FData.size() - FPos < 4 || FData.substr(FPos, 4) != "TPF0")
        Error(_D("Invalid stream format (no TPF0 signature)"));
    FPos += 4;
}

bool TValueReader::HasResourceHeader(std::string_view Data) {
    return Data.size() >= 3 && Data.substr(0, 3) == std::string_view("\xFF\x0A\x00", 3);
}

void TValueReader::SkipResourceHeader() {
    FPos += 3;
    size_t NameStart = FPos;
    while (ReadByte() != 0) {
        // Stops a name with no ending 0 from being followed through the whole input: 255
        // characters pass, the 256th throws.
        if (FPos - NameStart > 255) Error(_D("Resource name too long"));
    }
    Need(2); // the memory flags tell nothing here
    FPos += 2;
    size_t SizeAt = FPos;
    uint32_t Size = ReadUInt32();
    // Checked before the view is cut, and reported at the size field instead of the position after
    // it.
    if (Size > FData.size() - FPos)
        ErrorAt(SizeAt,
                _D("Resource size ") + IntToStr(Size) + _D(" runs past the end of the data"));
    // The stream ends where the resource says it does.
    FData = FData.substr(0, FPos + Size);
}

void TValueReader::ReadPrefix(int& Flags, int& ChildPos) {
    Flags = 0;
    ChildPos = 0;
    Need(1);
    uint8_t B = static_cast<uint8_t>(FData[FPos]);
    // Without 0xF in the high nibble the byte is already the length of the class name, so it stays
    // unread.
    if ((B & 0xF0) != 0xF0) return;
    ++FPos;
    // 0xF3 gives flags 3, inherited with a child position, which follows as a tagged integer. 0xF0
    // gives ffEmptyPrefix instead of 0, so the caller can tell it from a missing prefix.
    Flags = B & 0x0F ? B & 0x0F : ffEmptyPrefix;
    if (Flags & ffChildPos) ChildPos = ReadInteger();
}

std::string TValueReader::ReadStr() {
    uint8_t Len = ReadByte();
    return std::string(ReadBytes(Len));
}

TValueType TValueReader::NextValue() const {
    Need(1);
    uint8_t Tag = static_cast<uint8_t>(FData[FPos]);
    // Unknown tags stop here, since their payload size is unknown and nothing after them could be
    // read. The cast below therefore yields only declared values.
    if (Tag > LastValueType)
        Error(_D("Invalid property value: unknown ") + UTF8ToString(ValueTypeName(Tag)));
    return static_cast<TValueType>(Tag);
}

TValueType TValueReader::ReadValue() {
    TValueType V = NextValue();
    ++FPos;
    return V;
}

void TValueReader::CheckValue(TValueType Expected) {
    // Taken before the tag is consumed, so the message points at the tag itself; the other typed
    // readers do the same.
    size_t At = FPos;
    TValueType V = ReadValue();
    if (V != Expected) WrongValue(At, V, ValueTypeName(Expected).c_str());
}

bool TValueReader::EndOfList() const {
    Need(1);
    // The same 0 byte serves as vaNull where a value could stand and as an empty name where a
    // property name could.
    return FData[FPos] == 0;
}

// The tag is already consumed; only the payload is read. Narrow values are widened with their
// sign: the vaInt16 bytes FE FF form 0xFFFE, which becomes -2.
int64_t TValueReader::ReadIntegerTagged(TValueType Tag) {
    switch (Tag) {
    case vaInt8:
        return static_cast<int8_t>(ReadByte());
    case vaInt16: {
        std::string_view B = ReadBytes(2);
        return static_cast<int16_t>(static_cast<uint8_t>(B[0]) | (static_cast<uint8_t>(B[1]) << 8));
    }
    case vaInt32:
        return static_cast<int32_t>(ReadUInt32());
    default: {
        // The low half comes first in the file, so these two reads must stay separate and in this
        // order.
        uint64_t Lo = ReadUInt32();
        uint64_t Hi = ReadUInt32();
        return static_cast<int64_t>(Lo | (Hi << 32));
    }
    }
}

int32_t TValueReader::ReadInteger() {
    size_t At = FPos;
    TValueType V = ReadValue();
    if (V != vaInt8 && V != vaInt16 && V != vaInt32) WrongValue(At, V, "integer");
    return static_cast<int32_t>(ReadIntegerTagged(V));
}

int64_t TValueReader::ReadInt64() {
    size_t At = FPos;
    TValueType V = ReadValue();
    if (V != vaInt8 && V != vaInt16 && V != vaInt32 && V != vaInt64) WrongValue(At, V, "integer");
    return ReadIntegerTagged(V);
}

std::string_view TValueReader::ReadStringPayload(TValueType Tag) {
    size_t At = FPos;
    uint64_t Count = Tag == vaString ? ReadByte() : ReadUInt32();
    // Wide strings count characters, not bytes. In 64 bits a count of 0x80000000 doubles to
    // 4294967296; in 32 bits it would wrap to 0 and pass the check below.
    uint64_t Bytes = Tag == vaWString ? Count * 2 : Count;
    if (Bytes > FData.size() - FPos)
        ErrorAt(At, _D("Length ") + IntToStr(static_cast<int64_t>(Count)) +
                        _D(" runs past the end of the data"));
    return ReadBytes(Bytes);
}

std::u16string TValueReader::ReadStringTagged(TValueType Tag) {
    std::string_view B = ReadStringPayload(Tag);
    std::u16string R;
    switch (Tag) {
    case vaWString:
        R.resize(B.size() / 2);
        for (size_t I = 0; I < R.size(); ++I)
            R[I] = static_cast<char16_t>(static_cast<uint8_t>(B[2 * I]) |
                                         (static_cast<uint8_t>(B[2 * I + 1]) << 8));
        return R;
    case vaUTF8String:
        return UTF8ToUTF16(B);
    default:
        R.reserve(B.size());
        // Each byte is one Latin-1 code point: E9 becomes U+00E9. Without the cast a signed char
        // would give U+FFE9.
        for (char C : B)
            R.push_back(static_cast<uint8_t>(C));
        return R;
    }
}

std::u16string TValueReader::ReadUnicodeString() {
    size_t At = FPos;
    TValueType V = ReadValue();
    if (V != vaString && V != vaLString && V != vaWString && V != vaUTF8String)
        WrongValue(At, V, "string");
    return ReadStringTagged(V);
}

String TValueReader::ReadString() {
    return FromUnicode(ReadUnicodeString());
}

String TValueReader::ReadIdent() {
    size_t At = FPos;
    // The four constants are tags without payload, so their names are supplied here; only vaIdent
    // has text to read.
    switch (TValueType V = ReadValue()) {
    case vaIdent:
        return UTF8ToString(ReadStr());
    case vaFalse:
        return _D("False");
    case vaTrue:
        return _D("True");
    case vaNil:
        return _D("nil");
    case vaNull:
        return _D("Null");
    default:
        WrongValue(At, V, "identifier");
    }
}

bool TValueReader::ReadBoolean() {
    size_t At = FPos;
    TValueType V = ReadValue();
    if (V != vaFalse && V != vaTrue) WrongValue(At, V, "boolean");
    return V == vaTrue;
}

long double TValueReader::ReadFloat() {
    size_t At = FPos;
    switch (TValueType V = ReadValue()) {
    case vaExtended: {
        long double R = 0;
        // An extended value fills ten bytes of a larger long double; the rest keeps the zeros it
        // was initialized with.
        std::memcpy(&R, ReadBytes(10).data(), 10);
        return R;
    }
    case vaDouble: {
        double R = 0;
        std::memcpy(&R, ReadBytes(8).data(), 8);
        return R;
    }
    case vaSingle: {
        float R = 0;
        std::memcpy(&R, ReadBytes(4).data(), 4);
        return R;
    }
    default:
        WrongValue(At, V, "floating point value");
    }
}

// Stricter than ReadFloat: a vaDouble or vaExtended value is refused instead of being narrowed.
float TValueReader::ReadSingle() {
    CheckValue(vaSingle);
    float R = 0;
    std::memcpy(&R, ReadBytes(4).data(), 4);
    return R;
}

int64_t TValueReader::ReadCurrency() {
    CheckValue(vaCurrency);
    // The payload has the same eight-byte layout as vaInt64, so that branch is reused after the
    // tag check.
    return ReadIntegerTagged(vaInt64);
}

double TValueReader::ReadDate() {
    CheckValue(vaDate);
    double R = 0;
    std::memcpy(&R, ReadBytes(8).data(), 8);
    return R;
}

std::vector<String> TValueReader::ReadSet() {
    CheckValue(vaSet);
    std::vector<String> R;
    // The set has no count; an empty name ends it, and that read consumes the ending byte.
    for (std::string S = ReadStr(); !S.empty(); S = ReadStr())
        R.push_back(UTF8ToString(S));
    return R;
}

std::string TValueReader::ReadBinary() {
    CheckValue(vaBinary);
    size_t At = FPos;
    uint32_t Count = ReadUInt32();
    // Checked before the string is built, so a false length cannot cause a huge allocation.
    if (Count > FData.size() - FPos)
        ErrorAt(At, _D("Length ") + IntToStr(Count) + _D(" runs past the end of the data"));
    return std::string(ReadBytes(Count));
}

// Consumes exactly one value, leaving the position at whatever follows. It must move just as far
// as the typed readers do, or every later read would start in the wrong place.
void TValueReader::SkipValue() {
    size_t At = FPos;
    switch (TValueType V = ReadValue()) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil:
        return;
    case vaList:
        EnterNesting();
        while (!EndOfList())
            SkipValue();
        ReadListEnd();
        LeaveNesting();
        return;
    case vaCollection:
        EnterNesting();
        while (!EndOfList()) {
            TValueType Item = NextValue();
            // An item may start with an integer of any width before its list; it is read past and
            // dropped.
            if (Item == vaInt8 || Item == vaInt16 || Item == vaInt32 || Item == vaInt64)
                ReadInt64();
            ReadListBegin();
            // Inside an item stand pairs of an untagged name and a tagged value, until a 0 takes
            // the place of the next name's length.
            while (!EndOfList()) {
                ReadStr();
                SkipValue();
            }
            ReadListEnd();
        }
        ReadListEnd();
        LeaveNesting();
        return;
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64:
        ReadIntegerTagged(V);
        return;
    case vaExtended:
        ReadBytes(10);
        return;
    case vaDouble:
    case vaDate:
    case vaCurrency:
        ReadBytes(8);
        return;
    case vaSingle:
        ReadBytes(4);
        return;
    case vaIdent:
        ReadStr();
        return;
    case vaString:
    case vaLString:
    case vaWString:
    case vaUTF8String:
        ReadStringPayload(V);
        return;
    case vaSet:
        while (!ReadStr().empty()) {
        }
        return;
    case vaBinary:
        // Back to the tag, because ReadBinary checks it itself.
        FPos = At;
        ReadBinary();
        return;
    }
}

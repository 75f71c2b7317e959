/*
 * Converts text between UTF-8, UTF-16 and code page 932, and defines what String means for the
 * build: CP932 bytes with RTL_NARROW_STRING, UTF-16 without. The conversions share Convert, which
 * borrows a converter from the per-thread cache and carries on past bad input. UTF-16 passes
 * through iconv as little-endian bytes that the callers pack and unpack. All-ASCII text skips
 * iconv in the two UTF-16 functions.
 */
#include "String.h"

#include "Converters.h"

#include <cerrno>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace RtlImpl {

// The cache owns the descriptor, so callers must not close it. Fetching the same pair again on
// this thread returns the same one and resets it, so a conversion must be finished first.
iconv_t Converter(const char* To, const char* From) {
    struct TCache {
        std::map<std::pair<std::string, std::string>, iconv_t> Open;
        // Runs when the thread ends and closes what that thread opened.
        ~TCache() {
            for (auto& [Names, Cd] : Open)
                if (Cd != reinterpret_cast<iconv_t>(-1)) iconv_close(Cd);
        }
    };
    thread_local TCache Cache;
    // The entry starts as the failure value, so a pair iconv does not support is remembered too
    // and not tried again.
    auto [It, New] = Cache.Open.try_emplace({To, From}, reinterpret_cast<iconv_t>(-1));
    if (New) It->second = iconv_open(To, From);
    // Back to the initial shift state, whatever the last conversion left.
    if (It->second != reinterpret_cast<iconv_t>(-1))
        iconv(It->second, nullptr, nullptr, nullptr, nullptr);
    return It->second;
}

} // namespace RtlImpl

namespace {

bool IsAscii(std::string_view Bytes) {
    for (char C : Bytes)
        if (static_cast<unsigned char>(C) >= 0x80) return false;
    return true;
}

// One conversion through iconv; a sequence the target cannot hold becomes '?'.
std::string Convert(const char* To, const char* From, std::string_view In, size_t UnitSize) {
    iconv_t Cd = RtlImpl::Converter(To, From);
    // Without a converter the input comes back unchanged, still in its old encoding.
    if (Cd == reinterpret_cast<iconv_t>(-1)) return std::string(In);
    std::string Out;
    std::vector<char> Buf(In.size() * 4 + 16);
    char* InPtr = const_cast<char*>(In.data());
    size_t InLeft = In.size();
    // Each round starts with an empty buffer, so running out of space only means going round again
    // with the input that is left.
    while (InLeft > 0) {
        char* OutPtr = Buf.data();
        size_t OutLeft = Buf.size();
        size_t R = iconv(Cd, &InPtr, &InLeft, &OutPtr, &OutLeft);
        Out.append(Buf.data(), OutPtr - Buf.data());
        if (R == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: skip one input unit and mark the loss.
            size_t Skip = InLeft < UnitSize ? InLeft : UnitSize;
            InPtr += Skip;
            InLeft -= Skip;
            if (std::string_view(To).starts_with("UTF-16"))
                Out.append("?\0", 2);
            else
                Out.push_back('?');
        }
    }
    return Out;
}

} // namespace

std::u16string UTF8ToUTF16(std::string_view Utf8) {
    // ASCII is the same in both; most names and captions are nothing else.
    if (IsAscii(Utf8)) return std::u16string(Utf8.begin(), Utf8.end());
    std::string Bytes = Convert("UTF-16LE", "UTF-8", Utf8, 1);
    std::u16string R(Bytes.size() / 2, u'\0');
    for (size_t I = 0; I < R.size(); ++I)
        R[I] = static_cast<char16_t>(static_cast<unsigned char>(Bytes[2 * I]) |
                                     (static_cast<unsigned char>(Bytes[2 * I + 1]) << 8));
    return R;
}

std::string UTF16ToUTF8(std::u16string_view Utf16) {
    bool Ascii = true;
    for (char16_t C : Utf16)
        Ascii = Ascii && C < 0x80;
    if (Ascii) return std::string(Utf16.begin(), Utf16.end());
    std::string Bytes(Utf16.size() * 2, '\0');
    // The low byte goes first, as the source encoding's name demands: 0x3042 becomes 42 30. A
    // surrogate pair is simply two units in a row, which iconv joins.
    for (size_t I = 0; I < Utf16.size(); ++I) {
        Bytes[2 * I] = static_cast<char>(Utf16[I] & 0xFF);
        Bytes[2 * I + 1] = static_cast<char>(Utf16[I] >> 8);
    }
    return Convert("UTF-8", "UTF-16LE", Bytes, 2);
}

std::string UTF8ToCP932(std::string_view Utf8) {
    return Convert("CP932", "UTF-8", Utf8, 1);
}
std::string CP932ToUTF8(std::string_view Bytes) {
    return Convert("UTF-8", "CP932", Bytes, 1);
}

#ifdef RTL_NARROW_STRING
// In this build, characters that code page 932 lacks are already lost here, replaced by '?'.
String UTF8ToString(std::string_view Utf8) {
    return UTF8ToCP932(Utf8);
}
std::string StringToUTF8(const String& S) {
    return CP932ToUTF8(S);
}
#else
String UTF8ToString(std::string_view Utf8) {
    return UTF8ToUTF16(Utf8);
}
std::string StringToUTF8(const String& S) {
    return UTF16ToUTF8(S);
}
#endif

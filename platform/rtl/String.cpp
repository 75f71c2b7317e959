#include "String.h"

#include <cerrno>
#include <iconv.h>
#include <vector>

namespace {

// One conversion through iconv; a sequence the target cannot hold becomes '?'.
std::string Convert(const char* To, const char* From, std::string_view In, size_t UnitSize) {
    iconv_t Cd = iconv_open(To, From);
    if (Cd == reinterpret_cast<iconv_t>(-1)) return std::string(In);
    std::string Out;
    std::vector<char> Buf(In.size() * 4 + 16);
    char* InPtr = const_cast<char*>(In.data());
    size_t InLeft = In.size();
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
    iconv_close(Cd);
    return Out;
}

} // namespace

std::u16string UTF8ToUTF16(std::string_view Utf8) {
    std::string Bytes = Convert("UTF-16LE", "UTF-8", Utf8, 1);
    std::u16string R(Bytes.size() / 2, u'\0');
    for (size_t I = 0; I < R.size(); ++I)
        R[I] = static_cast<char16_t>(static_cast<unsigned char>(Bytes[2 * I]) |
                                     (static_cast<unsigned char>(Bytes[2 * I + 1]) << 8));
    return R;
}

std::string UTF16ToUTF8(std::u16string_view Utf16) {
    std::string Bytes(Utf16.size() * 2, '\0');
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

/*
 * Decodes a version resource in layout order through one TByteReader: signature, two versions,
 * four fixed fields, then counted key and value strings. A wrong signature, an oversized string
 * count or trailing bytes are refused.
 */
#include "host/TVersionInfo.h"

#include "host/PackageFormat.h"
#include "host/TByteReader.h"

TVersionInfo TVersionInfo::Parse(std::string_view Bytes) {
    TByteReader R(Bytes, "version resource");
    if (R.U32("signature") != PackageFormat::VersionSignature) R.Fail("no signature");
    auto Dotted = [&](const char* Field) {
        std::string S;
        for (int I = 0; I < 4; ++I)
            S += (I ? "." : "") + std::to_string(R.U16(Field));
        return S;
    };
    TVersionInfo V;
    V.FileVersion = Dotted("file version");
    V.ProductVersion = Dotted("product version");
    V.FileOS = R.U32("operating system");
    V.FileType = R.U32("file type");
    V.Language = R.U16("language");
    V.CodePage = R.U16("code page");
    uint32_t Count = R.U32("count of strings");
    if (Count > R.Left() / 4)
        R.Fail(std::to_string(Count) + " strings in " + std::to_string(R.Left()) + " bytes");
    for (uint32_t I = 0; I < Count; ++I) {
        // The key is read in its own statement because the order in which call arguments are
        // evaluated is not fixed, and the key comes first in the bytes.
        std::string Key = R.CountedUTF16("string key");
        V.Strings.emplace_back(std::move(Key), R.CountedUTF16("string value"));
    }
    if (R.Left()) R.Fail(std::to_string(R.Left()) + " bytes past its end");
    return V;
}

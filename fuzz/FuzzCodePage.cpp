// 8-bit text in each of the desktop's code pages, as a text form file brings it:
// converted, or refused at a byte; what the converter gives before that byte is
// exactly what the bytes before it give, so that nothing that came before is lost.
#include "FuzzTarget.h"

#include "rtl/CodePage.h"

#include <string>

namespace {
const int CodePages[] = {874,  932,  936,  949,  950,  1250, 1251, 1252,
                         1253, 1254, 1255, 1256, 1257, 1258, 65001};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size == 0) return 0;
    const int CodePage = CodePages[Data[0] % std::size(CodePages)];
    const std::string_view Bytes = InputBytes(Data + 1, Size - 1);
    std::u16string Out;
    size_t Bad = 0;
    if (CodePageToUTF16(CodePage, Bytes, Out, Bad)) {
        // A text that converts gives no more units than two per byte.
        if (Out.size() > 2 * Bytes.size()) FuzzFinding("more text than bytes");
        return 0;
    }
    if (Bad >= Bytes.size()) FuzzFinding("refused past the end of the bytes");
    std::u16string Before;
    size_t BadBefore = 0;
    if (!CodePageToUTF16(CodePage, Bytes.substr(0, Bad), Before, BadBefore))
        FuzzFinding("the bytes before the refused one are refused at " + std::to_string(BadBefore) +
                    " in code page " + std::to_string(CodePage));
    if (Before != Out)
        FuzzFinding("what came before the refused byte is not what those bytes give, code page " +
                    std::to_string(CodePage));
    return 0;
}

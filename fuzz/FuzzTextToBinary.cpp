// Text form to binary form. Whatever converts must come back: the binary gives
// text, and that text gives the same binary again.
#include "FuzzTarget.h"

#include "rtl/Exception.h"
#include "vcl/classes/ObjectConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    std::string Binary;
    try {
        Binary = ObjectTextToBinary(InputBytes(Data, Size), _D("fuzz.dfm"));
    } catch (const EReadError&) {
        return 0;
    }
    try {
        std::string Text = ObjectBinaryToText(Binary, _D("fuzz.bin"));
        if (ObjectTextToBinary(Text, _D("fuzz.dfm")) != Binary)
            FuzzFinding("the text written from the binary reads as another binary");
    } catch (const EReadError& E) {
        FuzzFinding(std::string("the binary written from valid text is refused: ") + E.what());
    }
    return 0;
}

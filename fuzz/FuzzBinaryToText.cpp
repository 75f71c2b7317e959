// Binary form to text form. Text written from a binary must read back, and the
// binary it gives writes the same text again.
#include "FuzzTarget.h"

#include "rtl/Exception.h"
#include "vcl/classes/ObjectConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    std::string Text;
    try {
        Text = ObjectBinaryToText(InputBytes(Data, Size), _D("fuzz.bin"));
    } catch (const EReadError&) {
        return 0;
    }
    try {
        std::string Binary = ObjectTextToBinary(Text, _D("fuzz.dfm"));
        if (ObjectBinaryToText(Binary, _D("fuzz.bin")) != Text)
            FuzzFinding("the binary read from the written text writes other text");
    } catch (const EReadError& E) {
        FuzzFinding(std::string("the text written from a valid binary is refused: ") + E.what());
    }
    return 0;
}

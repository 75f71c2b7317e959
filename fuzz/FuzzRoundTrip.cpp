// A form file read by the reader that keeps everything, as every tool reads a
// user's file, and written again: it is refused with a read error, or it comes back
// byte for byte, every entry where it was and every value as it was. A form that
// was scaled to the screen comes back as it now is, and stays so when read again.
// FUZZ_TEXT_FORM takes the input as the text form (compared as its binary form).
#include "FuzzTarget.h"

#include "rtl/Exception.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TComponent.h"
#include "vcl/classes/TStoredValues.h"
#include "vcl/classes/TValueReader.h"
#include "vcl/classes/TWriter.h"
#include "vcl/forms/TCustomForm.h"
#include "win/Desktop.h"

#include <memory>

namespace {
// Reads the file and writes the root into Written; false when the file is refused.
// Scaled: the form was read at other pixels per inch than the screen's.
bool ReadAndWrite(const std::string& Binary, std::string& Written, bool& Scaled) {
    std::unique_ptr<TComponent> Root;
    try {
        Root.reset(ReadAnyFormFile(Binary, _D("fuzz")).Root);
    } catch (const EReadError&) {
        return false;
    } catch (const EClassNotFound&) {
        return false;
    } catch (const Exception& E) {
        FuzzFinding(std::string("not a read error: ") + E.what());
    }
    Scaled = false;
    auto* Form = DynamicCast<TCustomForm>(Root.get());
    if (Form && Form->Scaled() && Root->StoredValues())
        for (const TStoredValues::TEntry& E : Root->StoredValues()->Entries())
            if (SameAscii(E.Name, "PixelsPerInch")) try {
                    TValueReader In(E.Value, _D("fuzz"));
                    const int64_t Dpi = In.ReadInteger();
                    Scaled = Dpi > 0 && Dpi != Desktop::Get().PixelsPerInchY();
                } catch (const EReadError&) {
                }
    try {
        Written = WriteComponentToBinary(Root.get());
    } catch (const EWriteError&) {
        return false; // a value this writer cannot put into a form file (a name too long)
    } catch (const Exception& E) {
        FuzzFinding(std::string("writing what was read failed: ") + E.what());
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    StartFuzzing();
    const std::string File(InputBytes(Data, Size));
    std::string Binary;
    try {
#ifdef FUZZ_TEXT_FORM
        if (IsBinaryForm(File)) return 0;
        Binary = ObjectTextToBinary(File, _D("fuzz.dfm"), nullptr, 1252);
#else
        if (!IsBinaryForm(File)) return 0;
        Binary = std::string(WithoutResourceHeader(File, _D("fuzz.bin")));
#endif
    } catch (const EReadError&) {
        return 0;
    }
    std::string Written;
    bool Scaled = false;
    if (!ReadAndWrite(Binary, Written, Scaled)) return 0;
    if (Written == Binary) return 0;
    // Only a form read at other pixels per inch than the screen's may change, once.
    std::string Again;
    bool ScaledAgain = false;
    if (!Scaled) FuzzFinding("the form written differs from the file read");
    if (!ReadAndWrite(Written, Again, ScaledAgain))
        FuzzFinding("the form written from a scaled form is refused");
    if (Again != Written) FuzzFinding("a scaled form written again differs");
    return 0;
}

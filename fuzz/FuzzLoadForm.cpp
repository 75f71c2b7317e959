// A form file read into a form, as a program creates its form from a user's file:
// the form is built, or the file is refused with a read error; then it is freed.
// FUZZ_TEXT_FORM chooses the text form; otherwise the input is the binary form.
#include "FuzzTarget.h"

#include "rtl/Exception.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TComponent.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    StartFuzzing();
    std::string File(InputBytes(Data, Size));
#ifdef FUZZ_TEXT_FORM
    if (IsBinaryForm(File)) return 0;
#else
    if (!IsBinaryForm(File)) return 0;
#endif
    try {
        std::unique_ptr<TComponent> Form(ReadComponentFromFormFile(File, _D("fuzz"), nullptr));
    } catch (const EReadError&) {
    } catch (const EClassNotFound&) {
    } catch (const Exception& E) {
        FuzzFinding(std::string("not a read error: ") + E.what());
    }
    return 0;
}

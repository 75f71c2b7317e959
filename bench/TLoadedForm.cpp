/*
 * Turns a form shape into a live form: the text is generated or taken from the cache, read,
 * checked, shown, and its messages handled before the constructor returns. The destructor pumps
 * again, for messages left by the freeing.
 */
#include "TLoadedForm.h"

#include "rtl/Exception.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/forms/TApplication.h"

#include <map>

TLoadedForm::TLoadedForm(const TFormShape& Shape) : FForm(Read(FormFile(Shape))) {
    FForm->Show();
    PumpMessages();
}

TLoadedForm::~TLoadedForm() {
    delete FForm;
    PumpMessages();
}

const std::string& TLoadedForm::FormFile(const TFormShape& Shape) {
    static std::map<std::pair<int, bool>, std::string> Files;
    // One lookup both finds and inserts; the text is generated just when the shape is new.
    auto [It, Made] = Files.try_emplace({Shape.Controls, Shape.Frames});
    if (Made) It->second = GenerateForm(Shape);
    return It->second;
}

TBenchForm* TLoadedForm::Read(const std::string& Data) {
    TComponent* Root = ReadComponentFromFormFile(Data, _D("Bench.dfm"), nullptr);
    auto* Form = DynamicCast<TBenchForm>(Root);
    if (!Form || !Form->Scalvane1) {
        delete Root;
        throw EReadError(_D("Bench.dfm: not a TBenchForm with its TScalvane"));
    }
    return Form;
}

void PumpMessages() {
    MSG Msg;
    // Only peeks: ProcessMessage has to find the message still queued.
    while (!Application->Terminated() && PeekMessageW(&Msg, nullptr, 0, 0, PM_NOREMOVE))
        Application->ProcessMessage();
}

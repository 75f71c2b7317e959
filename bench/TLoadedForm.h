// A generated form read from its form file and shown on the desktop, freed with
// its controls when it goes.
#pragma once

#include "FormGenerator.h"
#include "TBenchForm.h"

#include <string>

class TLoadedForm {
public:
    explicit TLoadedForm(const TFormShape& Shape);
    ~TLoadedForm();
    TLoadedForm(const TLoadedForm&) = delete;
    TLoadedForm& operator=(const TLoadedForm&) = delete;

    TBenchForm* Form() const { return FForm; }
    HWND Handle() const { return FForm->Handle(); }

    // The form file of that shape, made once per shape and kept.
    static const std::string& FormFile(const TFormShape& Shape);
    // Reads a form file into a new form, not shown.
    static TBenchForm* Read(const std::string& Data);

private:
    TBenchForm* FForm;
};

// Handles what the window manager posted, as the message loop would.
void PumpMessages();

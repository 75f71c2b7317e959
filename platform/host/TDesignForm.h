// The form of a design session. The designer has none of the program's own form
// classes, so this form answers to the class name that its form file gives and has
// a published method for every event handler the file names: the file is read and
// written back as it was, whatever program it belongs to. No handler ever runs in
// the designer; the methods only carry their names.
#pragma once

#include "vcl/controls/TForm.h"

#include <memory>
#include <vector>

class TDesignForm : public TForm {
public:
    TDesignForm(const String& ClassName, const std::vector<String>& Handlers);
    TMetaClass& ClassType() const override { return *FClass; }

private:
    std::unique_ptr<TMetaClass> FClass;
    // One distinct address per handler, by which the writer finds its name again.
    std::unique_ptr<char[]> FHandlerCodes;
};

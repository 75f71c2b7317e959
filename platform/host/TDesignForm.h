// The form of a design session. The designer has none of the program's own form
// classes, so this form answers to the class name that its form file gives: the file
// is read and written back as it was, whatever program it belongs to.
#pragma once

#include "vcl/forms/TForm.h"

#include <memory>

class TDesignForm : public TForm {
public:
    explicit TDesignForm(const String& ClassName);
    TMetaClass& ClassType() const override { return *FClass; }

protected:
    // A file without a client size or a text height is a frame's, as the previewer
    // takes it too: the frame's size is the client area.
    bool ReadFromFrameFile() const override { return !TextHeightRead(); }

private:
    std::unique_ptr<TMetaClass> FClass;
};

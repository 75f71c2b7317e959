// A form of a class this program does not have, made while its form file is read:
// the class carries the file's class name and a published field for every
// component the file names, as the form's own unit would declare them, so that
// components that look themselves up by field (TScalvane) find their field.
#pragma once

#include "vcl/forms/TForm.h"

#include <memory>
#include <vector>

class TRuntimeForm : public TForm {
public:
    using inherited = TForm;
    static TMetaClass& StaticClass();
    // AClass derives from StaticClass(); its fields address this instance's slots.
    TRuntimeForm(TComponent* AOwner, std::shared_ptr<TMetaClass> AClass);
    // The owned components go while the fields that hold them still exist: one that
    // knows itself by its field (TScalvane) still finds it as it goes.
    ~TRuntimeForm() override;
    TMetaClass& ClassType() const override { return *FClass; }
    // The slot behind the class's published field number Index.
    TComponent** FieldSlot(size_t Index) { return &FFields.at(Index); }

protected:
    // A file without a client size or a text height is a frame's, as no form's is.
    bool ReadFromFrameFile() const override { return !TextHeightRead(); }

private:
    std::shared_ptr<TMetaClass> FClass;
    std::vector<TComponent*> FFields;
};

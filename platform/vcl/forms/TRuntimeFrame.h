// A frame of a class this program does not have, made while the form file that
// holds it inline is read: as TRuntimeForm, with a published field for every
// component the frame's entry names.
#pragma once

#include "vcl/forms/TFrame.h"

#include <memory>
#include <vector>

class TRuntimeFrame : public TFrame {
public:
    using inherited = TFrame;
    static TMetaClass& StaticClass();
    TRuntimeFrame(TComponent* AOwner, std::shared_ptr<TMetaClass> AClass);
    // The owned components go while the fields that hold them still exist: one that
    // knows itself by its field (TScalvane) still finds it as it goes.
    ~TRuntimeFrame() override;
    TMetaClass& ClassType() const override { return *FClass; }
    TComponent** FieldSlot(size_t Index) { return &FFields.at(Index); }

private:
    std::shared_ptr<TMetaClass> FClass;
    std::vector<TComponent*> FFields;
};

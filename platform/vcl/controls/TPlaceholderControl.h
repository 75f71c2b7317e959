// A control of a class this program does not have, read from a form file with a
// place and size but no entries inside it. It takes its geometry, so that layout,
// the component and the painter treat it as the control it stands for, and keeps
// every other value the file gave it for writing the form back.
#pragma once

#include "vcl/controls/TGraphicControl.h"

#include <memory>

class TPlaceholderControl : public TGraphicControl {
public:
    using inherited = TGraphicControl;
    static TMetaClass& StaticClass();
    TPlaceholderControl(TComponent* AOwner, std::shared_ptr<TMetaClass> AClass);
    TMetaClass& ClassType() const override { return *FClass; }

private:
    std::shared_ptr<TMetaClass> FClass;
};

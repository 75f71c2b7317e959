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

    // The size a placeholder has where its file gives none (its class sets it in code):
    // large enough to be seen, and to be told from a control that the file sizes.
    static constexpr int DefaultWidth = 100;
    static constexpr int DefaultHeight = 40;

private:
    std::shared_ptr<TMetaClass> FClass;
};

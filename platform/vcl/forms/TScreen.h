// The screen as forms see it: its size and pixels per inch, asked of the desktop
// at every call.
#pragma once

#include "vcl/classes/TComponent.h"

class TScreen : public TComponent {
    VCL_DECLARE_CLASS(TScreen, TComponent)
public:
    explicit TScreen(TComponent* AOwner) : TComponent(AOwner) {}
    int PixelsPerInch() const;
    int Width() const;
    int Height() const;
};

extern TScreen* Screen;

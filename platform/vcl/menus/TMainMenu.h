// The menu bar of a form. A form shows it above its client area, which loses the
// bar's height while the window keeps its size.
#pragma once

#include "vcl/menus/TMenu.h"

class TMainMenu : public TMenu {
    VCL_DECLARE_CLASS(TMainMenu, TMenu)
public:
    explicit TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}
    // Whether the bar shows: it needs a visible item.
    bool HasVisibleItems() const;
};

// What main and pop-up menus share: the items, under a root item of their own.
#pragma once

#include "vcl/menus/TMenuItem.h"

#include <memory>

class TMenu : public TComponent {
    VCL_DECLARE_CLASS(TMenu, TComponent)
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;

    TMenuItem* Items() const { return FItems.get(); }
    TMenuItemAutoFlag AutoHotkeys() const { return FAutoHotkeys; }
    void SetAutoHotkeys(TMenuItemAutoFlag Value) {
        FAutoHotkeys = Value == maParent ? maAutomatic : Value;
    }

    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

private:
    std::unique_ptr<TMenuItem> FItems;
    TMenuItemAutoFlag FAutoHotkeys = maAutomatic;
};

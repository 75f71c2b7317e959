// A menu that opens at the mouse for the control it is given to.
#pragma once

#include "vcl/menus/TMenu.h"
#include "win/WinDef.h"

enum TPopupAlignment { paLeft, paRight, paCenter };
extern const TTypeInfo TypeInfoTPopupAlignment;

class TPopupMenu : public TMenu {
    VCL_DECLARE_CLASS(TPopupMenu, TMenu)
public:
    explicit TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

    TPopupAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TPopupAlignment Value) { FAlignment = Value; }
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool Value) { FAutoPopup = Value; }
    // Opening the menu at X, Y on the screen raises OnPopup first.
    void Popup(int X, int Y);
    POINT PopupPoint() const { return FPopupPoint; }
    const TNotifyEvent& OnPopup() const { return FOnPopup; }
    void SetOnPopup(TNotifyEvent Value) { FOnPopup = Value; }

private:
    TPopupAlignment FAlignment = paLeft;
    bool FAutoPopup = true;
    POINT FPopupPoint{0, 0};
    TNotifyEvent FOnPopup;
};

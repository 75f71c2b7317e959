// A button of a tool bar: pushed, checked, with a drop-down arrow, or a separator between groups.
#pragma once

#include "vcl/controls/TGraphicControl.h"

class TBasicAction;
class TPopupMenu;

class TToolButton : public TGraphicControl {
    VCL_DECLARE_CLASS(TToolButton, TGraphicControl)
public:
    explicit TToolButton(TComponent* AOwner);

    TBasicAction* Action() const { return FAction; }
    void SetAction(TBasicAction* Value);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value) { FAllowAllUp = Value; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { FAutoSize = Value; }
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    TPopupMenu* DropdownMenu() const { return FDropdownMenu; }
    void SetDropdownMenu(TPopupMenu* Value);
    bool Grouped() const { return FGrouped; }
    void SetGrouped(bool Value) { FGrouped = Value; }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value) { FImageIndex = Value; }
    // The image's name in a named image collection, kept as given.
    const String& ImageName() const { return FImageName; }
    void SetImageName(const String& Value) { FImageName = Value; }
    bool Marked() const { return FMarked; }
    void SetMarked(bool Value) { FMarked = Value; }
    TToolButtonStyle Style() const { return FStyle; }
    void SetStyle(TToolButtonStyle Value);
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value);
    // A click on a check button turns it over (a grouped one puts its group's others
    // up); then OnClick runs, or the action when there is no handler.
    void Click() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void ActionChange(bool CheckDefaults);
    // Values the button shares with its action are the action's to store.
    bool IsCaptionStored() const;
    bool IsImageIndexStored() const;
    bool IsHintStored() const;
    bool IsEnabledStored() const;
    bool IsVisibleStored() const;
    bool IsWidthStored() const;
    TBasicAction* FAction = nullptr;
    bool FAllowAllUp = false;
    bool FAutoSize = false;
    bool FDown = false;
    TPopupMenu* FDropdownMenu = nullptr;
    bool FGrouped = false;
    int FImageIndex = -1;
    String FImageName;
    bool FMarked = false;
    TToolButtonStyle FStyle = tbsButton;
    bool FWrap = false;
};

// An item of a main or pop-up menu, with the items of its submenu. Form files
// hold the items inside their menu's entry, each inside its parent item's.
#pragma once

#include "vcl/classes/TComponent.h"
#include "vcl/typinfo/TypInfo.h"

#include <vector>

class TMenu;
class TBasicAction;

enum TMenuItemAutoFlag { maAutomatic, maManual, maParent };
extern const TTypeInfo TypeInfoTMenuAutoFlag;
extern const TTypeInfo TypeInfoTMenuItemAutoFlag;

class TMenuItem : public TComponent {
    VCL_DECLARE_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}
    ~TMenuItem() override;

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int Index) const; // EListError outside the items
    // Adds Item at the end of the submenu, taking it from where it was.
    void Add(TMenuItem* Item);
    void Remove(TMenuItem* Item);
    TMenuItem* Parent() const { return FParent; }
    // The menu the item belongs to, through its parents.
    TMenu* GetParentMenu() const;

    // Linked to an action, the item shows the action's caption and state; the
    // values it shares with the action are not stored.
    TBasicAction* Action() const { return FAction; }
    void SetAction(TBasicAction* Value);
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool Value) { FAutoCheck = Value; }
    TMenuItemAutoFlag AutoHotkeys() const { return FAutoHotkeys; }
    void SetAutoHotkeys(TMenuItemAutoFlag Value) { FAutoHotkeys = Value; }
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { FCaption = Value; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool Default() const { return FDefault; }
    void SetDefault(bool Value) { FDefault = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value) { FGroupIndex = Value; }
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value) { FHint = Value; }
    int ImageIndex() const { return FImageIndex; }
    // The image's name in a named image collection, kept as given.
    const String& ImageName() const { return FImageName; }
    void SetImageName(const String& Value) { FImageName = Value; }
    void SetImageIndex(int Value) { FImageIndex = Value; }
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool Value) { FRadioItem = Value; }
    int ShortCut() const { return FShortCut; }
    void SetShortCut(int Value) { FShortCut = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    // A separator is an item whose caption is a single dash.
    bool IsLine() const { return FCaption == _D("-"); }

    // What choosing the item does: an auto-checked item turns its check over, then
    // OnClick runs, or the action when there is no handler.
    void Click();
    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent Value) { FOnClick = Value; }

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TMenu;
    // Takes the action's values: all of them, or only those still at their defaults.
    void ActionChange(bool CheckDefaults);
    bool IsCaptionStored() const;
    bool IsCheckedStored() const;
    bool IsEnabledStored() const;
    bool IsHintStored() const;
    bool IsImageIndexStored() const;
    bool IsShortCutStored() const;
    bool IsVisibleStored() const;

    std::vector<TMenuItem*> FItems;
    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr; // set on a menu's own root item
    TBasicAction* FAction = nullptr;
    bool FAutoCheck = false;
    TMenuItemAutoFlag FAutoHotkeys = maParent;
    String FCaption;
    bool FChecked = false;
    bool FDefault = false;
    bool FEnabled = true;
    int FGroupIndex = 0;
    String FHint;
    int FImageIndex = -1;
    String FImageName;
    bool FRadioItem = false;
    int FShortCut = 0;
    bool FVisible = true;
    TNotifyEvent FOnClick;
};

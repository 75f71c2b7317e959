// An action of an action list: a caption, hint, image and state that the
// controls and menu items linked to it show, and what they do when clicked.
#pragma once

#include "vcl/classes/TBasicAction.h"

class TActionList;

class TAction : public TBasicAction {
    VCL_DECLARE_CLASS(TAction, TBasicAction)
public:
    explicit TAction(TComponent* AOwner) : TBasicAction(AOwner) {}
    ~TAction() override;

    const String& Category() const { return FCategory; }
    void SetCategory(const String& Value) { FCategory = Value; }
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool Value) { FAutoCheck = Value; }
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { FCaption = Value; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value) { FChecked = Value; }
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
    int ShortCut() const { return FShortCut; }
    void SetShortCut(int Value) { FShortCut = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    const TNotifyEvent& OnUpdate() const { return FOnUpdate; }

    // A disabled action does nothing; an auto-checked one turns its check over first.
    bool Execute() override;

    TActionList* ActionList() const { return FActionList; }
    void SetActionList(TActionList* Value);
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;

private:
    friend class TActionList;
    String FCategory;
    bool FAutoCheck = false;
    String FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    int FGroupIndex = 0;
    String FHint;
    int FImageIndex = -1;
    String FImageName;
    int FShortCut = 0;
    bool FVisible = true;
    TNotifyEvent FOnUpdate;
    TActionList* FActionList = nullptr;
};

// A non-visual list of actions, written in form files with its actions inside it.
#pragma once

#include "vcl/classes/TComponent.h"

#include <vector>

class TAction;
class TImageList;

class TActionList : public TComponent {
    VCL_DECLARE_CLASS(TActionList, TComponent)
public:
    explicit TActionList(TComponent* AOwner) : TComponent(AOwner) {}
    ~TActionList() override;

    int ActionCount() const { return static_cast<int>(FActions.size()); }
    TAction* Actions(int Index) const; // EListError outside the list
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

    // The images of its actions, each by its ImageIndex.
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* Value);
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TAction;
    std::vector<TAction*> FActions;
    TImageList* FImages = nullptr;
};

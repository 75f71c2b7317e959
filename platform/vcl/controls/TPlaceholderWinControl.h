// A windowed control of a class this program does not have: a form-file entry with
// a place and size and entries inside it (a page, a tool bar). Controls read inside
// it are its children; other entries read inside it are kept in their order.
#pragma once

#include "vcl/controls/TWinControl.h"

#include <memory>
#include <vector>

class TPlaceholderWinControl : public TWinControl {
public:
    using inherited = TWinControl;
    static TMetaClass& StaticClass();
    TPlaceholderWinControl(TComponent* AOwner, std::shared_ptr<TMetaClass> AClass);
    TMetaClass& ClassType() const override { return *FClass; }

    // Told when a child goes, whoever owns it.
    void AddFileChild(TComponent* AChild) {
        FFileChildren.push_back(AChild);
        AChild->FreeNotification(this);
    }
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    std::shared_ptr<TMetaClass> FClass;
    std::vector<TComponent*> FFileChildren;
};

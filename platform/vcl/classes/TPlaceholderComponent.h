// A component of a class this program does not have, read from a form file with
// only a designer position (or nothing): it keeps every value the file gave it,
// and the entries read inside it, so that writing the form gives them back.
#pragma once

#include "vcl/classes/TComponent.h"

#include <memory>
#include <vector>

class TPlaceholderComponent : public TComponent {
public:
    using inherited = TComponent;
    static TMetaClass& StaticClass();
    // AClass carries the file's class name; the instance keeps it alive.
    TPlaceholderComponent(TComponent* AOwner, std::shared_ptr<TMetaClass> AClass);
    TMetaClass& ClassType() const override { return *FClass; }

    // Entries read inside this one that have no control parent (menu items, actions).
    // Told when a child goes, whoever owns it.
    void AddFileChild(TComponent* AChild) {
        FFileChildren.push_back(AChild);
        AChild->FreeNotification(this);
    }
    void SetFileParent(TComponent* AParent) { ReferTo(FFileParent, AParent); }
    bool HasParent() const override { return FFileParent != nullptr; }
    TComponent* GetParentComponent() const override { return FFileParent; }
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    std::shared_ptr<TMetaClass> FClass;
    TComponent* FFileParent = nullptr;
    std::vector<TComponent*> FFileChildren;
};

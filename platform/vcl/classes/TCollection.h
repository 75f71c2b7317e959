// A list of items of one class that its owner keeps: a status bar's panels, a
// list view's columns. Form files hold it as Panels = <item ... end item ... end>.
#pragma once

#include "vcl/classes/TPersistent.h"

#include <functional>
#include <memory>
#include <vector>

class TCollection;

class TCollectionItem : public TPersistent {
    VCL_DECLARE_CLASS(TCollectionItem, TPersistent)
public:
    explicit TCollectionItem(TCollection* ACollection) : FCollection(ACollection) {}
    TCollection* Collection() const { return FCollection; }
    int Index() const;
    // Copies the published values of an item of the same class.
    void Assign(const TPersistent* Source) override;

protected:
    // Tells the collection, and so its owner, that the item changed.
    void Changed();

private:
    TCollection* FCollection;
};

class TCollection : public TPersistent {
    VCL_DECLARE_CLASS(TCollection, TPersistent)
public:
    using TItemFactory = std::function<std::unique_ptr<TCollectionItem>(TCollection*)>;
    explicit TCollection(TItemFactory Factory) : FFactory(std::move(Factory)) {}

    int Count() const { return static_cast<int>(FItems.size()); }
    TCollectionItem* Items(int Index) const; // EListError outside the items
    TCollectionItem* Add();
    void Delete(int Index);
    void Clear();
    int IndexOf(const TCollectionItem* Item) const;

    // Changes between the two calls are reported once, at the last EndUpdate.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    void Changed();

    void Assign(const TPersistent* Source) override;
    void SetOnChange(std::function<void()> Handler) { FOnChange = std::move(Handler); }

private:
    TItemFactory FFactory;
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
    int FUpdateCount = 0;
    bool FPendingChange = false;
    std::function<void()> FOnChange;
};

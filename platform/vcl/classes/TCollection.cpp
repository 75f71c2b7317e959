/*
 * A collection owns its items, makes them through its factory and funnels every change, its own or
 * an item's, into Changed. That either calls the owner's handler or, inside BeginUpdate and
 * EndUpdate, only marks a change as pending for the last EndUpdate to report.
 */
#include "vcl/classes/TCollection.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/TClassBuilder.h"

TMetaClass& TCollectionItem::StaticClass() {
    static TMetaClass M(_D("TCollectionItem"), &TPersistent::StaticClass(), nullptr);
    return M;
}

TMetaClass& TCollection::StaticClass() {
    static TMetaClass M(_D("TCollection"), &TPersistent::StaticClass(), nullptr);
    return M;
}

int TCollectionItem::Index() const {
    return FCollection ? FCollection->IndexOf(this) : -1;
}

// Values travel through the published getters and setters, ordinals, strings and floats only;
// object and event properties are not copied.
void TCollectionItem::Assign(const TPersistent* Source) {
    if (!Source || &Source->ClassType() != &ClassType()) return TPersistent::Assign(Source);
    for (const TPropInfo* P : ClassType().Properties()) {
        if (P->GetOrd && P->SetOrd) P->SetOrd(this, P->GetOrd(Source));
        if (P->GetStr && P->SetStr) P->SetStr(this, P->GetStr(Source));
        if (P->GetFloat && P->SetFloat) P->SetFloat(this, P->GetFloat(Source));
    }
}

void TCollectionItem::Changed() {
    if (FCollection) FCollection->Changed();
}

TCollectionItem* TCollection::Items(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError(Format(_D("List index out of bounds (%d)"), {Index}));
    return FItems[static_cast<size_t>(Index)].get();
}

TCollectionItem* TCollection::Add() {
    FItems.push_back(FFactory(this));
    Changed();
    return FItems.back().get();
}

void TCollection::Delete(int Index) {
    // Called only for its range check, which throws before erase can get a bad index.
    Items(Index);
    FItems.erase(FItems.begin() + Index);
    Changed();
}

void TCollection::Clear() {
    if (FItems.empty()) return;
    FItems.clear();
    Changed();
}

int TCollection::IndexOf(const TCollectionItem* Item) const {
    for (size_t I = 0; I < FItems.size(); ++I)
        if (FItems[I].get() == Item) return static_cast<int>(I);
    return -1;
}

void TCollection::EndUpdate() {
    if (FUpdateCount > 0) --FUpdateCount;
    if (FUpdateCount == 0 && FPendingChange) Changed();
}

void TCollection::Changed() {
    if (FUpdateCount > 0) {
        FPendingChange = true;
        return;
    }
    // Cleared before the handler runs, so a change deferred by the handler itself is not lost.
    FPendingChange = false;
    if (FOnChange) FOnChange();
}

void TCollection::Assign(const TPersistent* Source) {
    const auto* S = DynamicCast<TCollection>(Source);
    if (!S) return TPersistent::Assign(Source);
    BeginUpdate();
    FItems.clear();
    for (const auto& Item : S->FItems)
        Add()->Assign(Item.get());
    // With three source items each Add has already marked this, but an empty source adds nothing,
    // and the clearing must still be reported.
    FPendingChange = true;
    EndUpdate();
}

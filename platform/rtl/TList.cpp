/*
 * Keeps untyped addresses in a vector and compares them by address alone. Reads, writes and
 * deletions by index pass through Check first, so a bad index raises EListError before the vector
 * is touched.
 */
#include "TList.h"

#include "Exception.h"
#include "SysUtils.h"

#include <algorithm>

void TList::Check(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError(Format(_D("List index out of bounds (%d)"), {Index}));
}

int TList::Add(void* Item) {
    FItems.push_back(Item);
    return Count() - 1;
}

int TList::IndexOf(void* Item) const {
    auto It = std::find(FItems.begin(), FItems.end(), Item);
    return It == FItems.end() ? -1 : static_cast<int>(It - FItems.begin());
}

int TList::Remove(void* Item) {
    int Index = IndexOf(Item);
    if (Index >= 0) Delete(Index);
    return Index;
}

// Later entries move down by one, so a loop that deletes as it goes should run from the end.
void TList::Delete(int Index) {
    Check(Index);
    FItems.erase(FItems.begin() + Index);
}

void TList::Pack() {
    std::erase(FItems, nullptr);
}

void* TList::Items(int Index) const {
    Check(Index);
    return FItems[Index];
}

void TList::SetItems(int Index, void* Item) {
    Check(Index);
    FItems[Index] = Item;
}

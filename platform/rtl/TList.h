// A list of untyped addresses, as the host's TList: it owns nothing it points to.
#pragma once

#include <vector>

class TList {
public:
    int Add(void* Item);
    // Removes the first entry equal to Item; returns its former index or -1.
    int Remove(void* Item);
    void Delete(int Index);
    int IndexOf(void* Item) const;
    void Pack(); // drops the empty (null) entries, keeping the order of the others
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    void* Items(int Index) const;
    void SetItems(int Index, void* Item);

private:
    void Check(int Index) const;
    std::vector<void*> FItems;
};

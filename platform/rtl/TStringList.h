// An unsorted list of strings that keeps duplicates and finds entries without
// regard to letter case, as the host's TStringList with its default settings.
#pragma once

#include "String.h"

#include <vector>

class TStringList {
public:
    int Add(const String& S);
    void Insert(int Index, const String& S);
    void Delete(int Index);
    void Clear() { FStrings.clear(); }
    int Count() const { return static_cast<int>(FStrings.size()); }
    const String& Strings(int Index) const;
    void SetStrings(int Index, const String& S);
    // First entry equal to S under a case-insensitive comparison; -1 when absent.
    int IndexOf(const String& S) const;
    // The entries joined by line breaks, as the host's Text property.
    String Text() const;
    void SetText(const String& S);
    bool operator==(const TStringList& Other) const { return FStrings == Other.FStrings; }

private:
    void Check(int Index) const;
    std::vector<String> FStrings;
};

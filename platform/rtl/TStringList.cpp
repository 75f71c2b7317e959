/*
 * Holds strings in a vector in the order given, with EListError for a bad index, and converts the
 * whole list to and from one text with line breaks.
 */
#include "TStringList.h"

#include "Exception.h"
#include "SysUtils.h"

void TStringList::Check(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError(Format(_D("List index out of bounds (%d)"), {Index}));
}

int TStringList::Add(const String& S) {
    FStrings.push_back(S);
    return Count() - 1;
}

void TStringList::Insert(int Index, const String& S) {
    // An Index equal to Count() is let through and appends; other values must name an existing
    // entry.
    if (Index != Count()) Check(Index);
    FStrings.insert(FStrings.begin() + Index, S);
}

void TStringList::Delete(int Index) {
    Check(Index);
    FStrings.erase(FStrings.begin() + Index);
}

const String& TStringList::Strings(int Index) const {
    Check(Index);
    return FStrings[Index];
}

void TStringList::SetStrings(int Index, const String& S) {
    Check(Index);
    FStrings[Index] = S;
}

int TStringList::IndexOf(const String& S) const {
    for (int I = 0; I < Count(); ++I)
        if (SameText(FStrings[I], S)) return I;
    return -1;
}

String TStringList::Text() const {
    String R;
    // The last entry gets a line break too, which SetText does not turn into an extra empty entry.
    for (const String& S : FStrings)
        R += S + _D("\n");
    return R;
}

void TStringList::SetText(const String& S) {
    FStrings.clear();
    size_t Start = 0;
    while (Start < S.size()) {
        size_t End = S.find_first_of(_D("\r\n"), Start);
        if (End == String::npos) End = S.size();
        FStrings.push_back(S.substr(Start, End - Start));
        // A CR LF pair counts as one break: "a\r\n\nb" gives "a", an empty entry and "b".
        if (End < S.size() && S[End] == '\r' && End + 1 < S.size() && S[End + 1] == '\n') ++End;
        Start = End + 1;
    }
}

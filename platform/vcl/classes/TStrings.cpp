/*
 * Wraps a string list so that each change made through it reaches Changed, which either calls the
 * owner's handler or, between BeginUpdate and EndUpdate, only notes that a call is due. Loading
 * from a form file and assigning take the same path as edits by hand. The list is always altered
 * before Changed runs, so the handler sees the new contents.
 */
#include "vcl/classes/TStrings.h"

#include "vcl/classes/TFiler.h"
#include "vcl/classes/TReader.h"
#include "vcl/classes/TWriter.h"

TMetaClass& TStrings::StaticClass() {
    static TMetaClass M(_D("TStrings"), &TPersistent::StaticClass(), nullptr);
    return M;
}

void TStrings::SetStrings(int Index, const String& S) {
    FList.SetStrings(Index, S);
    Changed();
}

int TStrings::Add(const String& S) {
    int Index = FList.Add(S);
    Changed();
    return Index;
}

void TStrings::Insert(int Index, const String& S) {
    FList.Insert(Index, S);
    Changed();
}

void TStrings::Delete(int Index) {
    FList.Delete(Index);
    Changed();
}

// Clearing an empty list reports nothing, unlike the other changes, which report even when the
// text stays the same.
void TStrings::Clear() {
    if (FList.Count() == 0) return;
    FList.Clear();
    Changed();
}

void TStrings::SetText(const String& S) {
    FList.SetText(S);
    Changed();
}

// With two BeginUpdate calls and one Add, the first EndUpdate lowers the count from 2 to 1 and
// stays silent; the second reaches 0 and reports once. A call without a matching BeginUpdate does
// nothing.
void TStrings::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0 && FPendingChange) Changed();
}

void TStrings::Changed() {
    if (FUpdateCount > 0) {
        FPendingChange = true;
        return;
    }
    // Cleared before the handler runs, so a change the handler makes inside its own update block
    // is recorded afresh.
    FPendingChange = false;
    if (FOnChange) FOnChange();
}

// Only the entries are copied; the handler and the update count stay this object's own. A source
// that is not a TStrings is left to the base class.
void TStrings::Assign(const TPersistent* Source) {
    const TStrings* S = DynamicCast<TStrings>(Source);
    if (!S) return TPersistent::Assign(Source);
    if (S == this) return;
    FList = S->FList;
    Changed();
}

void TStrings::DefineProperties(TFiler& Filer) {
    // Against an ancestor's list, what differs from it, an empty list too.
    const auto* Theirs = DynamicCast<TStrings>(Filer.Ancestor());
    // The last argument decides whether the entry is written: without an ancestor list, only when
    // there are entries.
    Filer.DefineProperty(
        _D("Strings"), [this](TReader& R) { ReadStrings(R); },
        [this](TWriter& W) { WriteStrings(W); }, Theirs ? !Equals(*Theirs) : Count() > 0);
}

void TStrings::ReadStrings(TReader& Reader) {
    // Built aside first, so that a list that fails half-way leaves the old one whole.
    TStringList Read;
    Reader.ReadListBegin();
    // The end mark is only looked at here, so ReadListEnd must still consume it.
    while (!Reader.EndOfList())
        Read.Add(Reader.ReadString());
    Reader.ReadListEnd();
    FList = Read;
    Changed();
}

void TStrings::WriteStrings(TWriter& Writer) const {
    Writer.WriteListBegin();
    for (int I = 0; I < Count(); ++I)
        Writer.WriteString(Strings(I));
    Writer.WriteListEnd();
}

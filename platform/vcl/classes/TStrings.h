// A list of strings that tells its owner of every change: the items of list
// boxes and combo boxes. Form files hold it as Items.Strings = ('a' 'b').
#pragma once

#include "rtl/TStringList.h"
#include "vcl/classes/TPersistent.h"

#include <functional>

class TReader;
class TWriter;

class TStrings : public TPersistent {
    VCL_DECLARE_CLASS(TStrings, TPersistent)
public:
    int Count() const { return FList.Count(); }
    const String& Strings(int Index) const { return FList.Strings(Index); }
    void SetStrings(int Index, const String& S);
    int Add(const String& S);
    void Insert(int Index, const String& S);
    void Delete(int Index);
    void Clear();
    // First entry equal to S without regard to letter case; -1 when absent.
    int IndexOf(const String& S) const { return FList.IndexOf(S); }
    // The entries joined by line breaks; setting it splits at CR, LF or CR LF.
    String Text() const { return FList.Text(); }
    void SetText(const String& S);
    bool Equals(const TStrings& Other) const { return FList == Other.FList; }

    // Changes between the two calls are reported once, at the last EndUpdate.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    void Assign(const TPersistent* Source) override;
    void DefineProperties(TFiler& Filer) override;

    void SetOnChange(std::function<void()> Handler) { FOnChange = std::move(Handler); }

private:
    void Changed();
    void ReadStrings(TReader& Reader);
    void WriteStrings(TWriter& Writer) const;

    TStringList FList;
    int FUpdateCount = 0;
    bool FPendingChange = false;
    std::function<void()> FOnChange;
};

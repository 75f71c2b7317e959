// Writes a component and the components it contains into the binary form of a
// form file: published properties that differ from their defaults, values that
// components define themselves, events by handler name, references by name.
#pragma once

#include "vcl/classes/TFiler.h"
#include "vcl/classes/TValueWriter.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TPersistent;

class TWriter : public TFiler {
public:
    TWriter() = default;
    void WriteRootComponent(TComponent* Root);
    // Remembers with every component read by a reader that keeps everything what
    // this writer makes of it now, just after loading: a value that still encodes
    // the same when the form is written is written as the file had it, so a form
    // read and written again comes out as it was.
    // AsNow: the file's values count as changed, so they are written as they are then.
    static void RememberAsLoaded(TComponent* Root, bool AsNow = false);
    const std::string& Data() const { return FOut.Data(); }

    // Values, for components' own DefineProperties writers.
    void WriteInteger(int64_t Value) { FOut.WriteInteger(Value); }
    void WriteString(const String& Value) { FOut.WriteString(Value); }
    void WriteIdent(const String& Value) { FOut.WriteIdent(Value); }
    void WriteBoolean(bool Value) { FOut.WriteBoolean(Value); }
    void WriteFloat(double Value) { FOut.WriteFloat(Value); }
    void WriteListBegin() { FOut.WriteListBegin(); }
    void WriteListEnd() { FOut.WriteListEnd(); }

    void DefineProperty(const String& Name, TReaderProc ReadData, TWriterProc WriteData,
                        bool HasData) override;
    void DefineBinaryProperty(const String& Name, TBinaryReadProc ReadData,
                              TBinaryWriteProc WriteData, bool HasData) override;

private:
    // One property as this writer would write it: the value is encoded, not yet placed.
    struct TEntry {
        std::string Name;
        std::string Value;
        bool Default; // left out unless the component's form file had it
        bool Defined; // a component's own value: what its writer says now is what is saved
    };

    void WriteComponent(TComponent* Component);
    // Components with no parent of their own that the file held inside another entry.
    void FindFilePlaces(TComponent* Root);
    void WriteEntries(TComponent* Component, const std::vector<TEntry>& Entries);
    void CollectProperties(TPersistent* Instance, const String& Prefix, int Depth);
    void AddEntry(const String& Name, size_t ValueStart, bool Default, bool Defined = false);
    String ReferenceName(TComponent* Target) const;

    TValueWriter FOut;
    String FPrefix; // the path of the persistent being written, as "Font."
    TComponent* FMethodRoot = nullptr;
    std::vector<TEntry>* FEntries = nullptr; // where CollectProperties puts them
    bool FRemembering = false;
    bool FAsNow = false;
    std::unordered_map<TComponent*, std::vector<TComponent*>> FFileChildren;
    std::unordered_set<TComponent*> FInFileParent; // written by their file parent alone
};

// The root and everything it contains, in the binary form.
std::string WriteComponentToBinary(TComponent* Root);

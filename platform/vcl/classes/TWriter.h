// Writes a component and the components it contains into the binary form of a
// form file: published properties that differ from their defaults, values that
// components define themselves, events by handler name, references by name. An
// inherited form is written against its ancestor: what the ancestor already gives
// it is left out.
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
    // Writes Root as a descendant of AAncestor, a form of Root's ancestor class read
    // from the ancestor's form file: a component the ancestor has is an inherited
    // entry that holds only the values differing from the ancestor's component of its
    // name, and is left out when nothing of it or inside it differs (unless Root's own
    // file had it); components the ancestor lacks are entries of their own.
    void WriteDescendent(TComponent* Root, TComponent* AAncestor);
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
        bool Default;   // left out unless the component's form file had it
        bool Defined;   // a component's own value: what its writer says now is what is saved
        bool NotStored; // the property says it is not written, whatever the ancestor's is
    };

    void WriteComponent(TComponent* Component);
    // Components with no parent of their own that the file held inside another entry.
    void FindFilePlaces(TComponent* Root);
    void WriteEntries(TComponent* Component, const std::vector<TEntry>& Entries);
    // Ancestor: Instance's counterpart in the ancestor's form, for the values that
    // Instance defines itself (TFiler::Ancestor).
    void CollectProperties(TPersistent* Instance, const String& Prefix, int Depth,
                           TPersistent* Ancestor = nullptr);
    void AddEntry(const String& Name, size_t ValueStart, bool Default, bool Defined = false,
                  bool NotStored = false);
    String ReferenceName(TComponent* Target) const;
    // The ancestor's component that Component inherits, by its name among its owner's.
    TComponent* AncestorOf(TComponent* Component) const;
    // Puts the children that only the ancestor's file has where they stand in it.
    void PlaceAsInAncestor(std::vector<TComponent*>& Children, TComponent* Ancestor) const;
    // Marks as default what Component's ancestor A already has.
    void CompareWithAncestor(TComponent* A, std::vector<TEntry>& Entries);

    TValueWriter FOut;
    String FPrefix; // the path of the persistent being written, as "Font."
    TComponent* FMethodRoot = nullptr;
    TComponent* FWrittenRoot = nullptr;      // the root whole, while FRoot is an inline frame
    TComponent* FRootAncestor = nullptr;     // the ancestor's form, when a descendant is written
    std::vector<TEntry>* FEntries = nullptr; // where CollectProperties puts them
    bool FRemembering = false;
    bool FAsNow = false;
    std::unordered_map<TComponent*, std::vector<TComponent*>> FFileChildren;
    std::unordered_set<TComponent*> FInFileParent; // written by their file parent alone
};

// The root and everything it contains, in the binary form; with Ancestor, as its
// descendant (TWriter::WriteDescendent).
std::string WriteComponentToBinary(TComponent* Root, TComponent* Ancestor = nullptr);

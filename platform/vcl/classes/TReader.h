// Reads a component and everything it owns from the binary form of a form file:
// creates the registered classes, sets published properties by name, binds
// events to the root's published methods, resolves component references once
// everything is read, and then tells every component that loading has finished.
#pragma once

#include "vcl/classes/TFiler.h"
#include "vcl/classes/TStandIns.h"
#include "vcl/classes/TTextLineMap.h"
#include "vcl/classes/TValueReader.h"

#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

class TPersistent;
class TMetaClass;
class TCollection;
struct TPropInfo;

class TReader : public TFiler {
public:
    // Lines, when given, maps offsets back to the text form the binary came from,
    // so that errors name the line.
    TReader(std::string_view Binary, const String& SourceName, const TTextLineMap* Lines = nullptr);

    // Reads the root entry into Root (whose class must be the stored one or derive
    // from it), or into a new instance of the stored class when Root is nullptr. On
    // failure everything that was built is freed (Root itself only when created here).
    TComponent* ReadRootComponent(TComponent* Root);

    // Reads any form file without losing anything: a root class the program lacks
    // becomes a form class made at run time (an inline one a frame class), an entry
    // of such a class a placeholder, and values that no property or handler takes
    // are kept with their component. Off by default: the host's reader refuses them.
    void SetKeepUnknown(bool Value) { FKeepUnknown = Value; }
    // Entries read as placeholders, and values only kept.
    int PlaceholderCount() const { return FPlaceholderCount; }
    int KeptValueCount() const { return FKeptValueCount; }

    // Values, for components' own DefineProperties readers.
    int64_t ReadInteger();
    String ReadString();
    String ReadIdent();
    bool ReadBoolean();
    double ReadFloat();
    void ReadListBegin();
    void ReadListEnd();
    bool EndOfList();
    TValueType NextValue();

    // The component whose entry is being read and the one its children go into.
    TComponent* Owner() const { return FOwner; }
    TComponent* Parent() const { return FParent; }

    void DefineProperty(const String& Name, TReaderProc ReadData, TWriterProc WriteData,
                        bool HasData) override;
    void DefineBinaryProperty(const String& Name, TBinaryReadProc ReadData,
                              TBinaryWriteProc WriteData, bool HasData) override;

private:
    // An entry's prefix and names, as the file holds them and as read, with where
    // the entry starts.
    struct TEntryHead {
        size_t Start;
        TValueReader AtEntry; // reads from the entry's start
        int Flags = 0, ChildPos = 0;
        std::string RawClassName, RawName;
        String ClassName, Name;
    };
    TEntryHead ReadEntryHead();

    struct TFixup {
        TPersistent* Instance;
        const TPropInfo* Prop;
        String Name;
        TComponent* Owner;
        size_t Offset;
        TComponent* Component; // whose stored entry the value is, when values are kept
        size_t Entry;
    };

    void ReadComponentBody(TComponent* Instance);
    void ReadComponent(TComponent* AParent);
    void ReadProperty(TPersistent* Instance, TComponent* Component);
    void ReadCollection(TCollection* Collection, TComponent* Component);
    // False when the value was consumed but left to be kept (a handler the root lacks).
    bool ReadPropValue(TPersistent* Instance, const TPropInfo& Prop, TComponent* Component);
    // A placeholder's value: one its property cannot take is kept rather than refused,
    // and a number of any kind still gives an integer property (a size) its value.
    bool ReadPlaceholderValue(TPersistent* Instance, const TPropInfo& Prop, TComponent* Component);
    void Keep(TComponent* Component, const std::string& Path, size_t ValueStart, bool Kept);
    // A component for an entry of a class the program does not have; AtEntry reads
    // from the entry's start, the reader itself from its properties.
    TComponent* CreateStandIn(const String& ClassName, int Flags, const TValueReader& AtEntry);
    // What stands in for the classes the program lacks: nullptr unless unknown
    // entries are kept and a unit provides stand-ins.
    TStandIns* StandIns();
    // The names of the components that the instance of the entry at In will own.
    static std::vector<String> OwnedNames(TValueReader In);
    void ResolveFixups();
    // Runs a component's reader of a defined value, placing its errors in the file.
    void RunDefined(const String& Name, const std::function<void()>& Read);
    // Runs Action, giving any error it raises the place Offset in the file.
    void PlacedAt(size_t Offset, const std::function<void()>& Action) const;
    TMetaClass* FindComponentClass(const String& ClassName) const;
    [[noreturn]] void Error(const String& Message, size_t Offset) const;
    [[noreturn]] void ClassNotFound(const String& ClassName, size_t Offset) const;
    [[noreturn]] void PropertyError(const String& Message, TComponent* Component,
                                    size_t Offset) const;

    TValueReader FIn;
    TComponent* FOwner = nullptr;
    TComponent* FParent = nullptr;
    TComponent* FMethodRoot = nullptr;
    String FPropName; // set while a defined property is looked for; cleared once read
    size_t FPropOffset = 0;
    TComponent* FComponent = nullptr; // whose property is being read
    std::vector<TComponent*> FLoaded;
    std::unordered_set<TComponent*> FLoadedSet; // FLoaded, asked without a walk
    std::vector<TFixup> FFixups;
    // Collections being read, and whether one of their items had a value to keep.
    int FCollectionDepth = 0;
    bool FCollectionLost = false;
    bool FKeepUnknown = false;
    std::unique_ptr<TStandIns> FStandIns;
    std::unordered_set<TComponent*> FPlaceholders; // made here for classes the program lacks
    size_t FSequence = 0;
    int FPlaceholderCount = 0;
    int FKeptValueCount = 0;
};

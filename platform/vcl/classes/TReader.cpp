#include "vcl/classes/TReader.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TCollection.h"
#include "vcl/classes/TComponent.h"
#include "vcl/classes/TStoredValues.h"
#include "vcl/classes/TWriter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

namespace {
String Ascii(const std::string& S) {
    return UTF8ToString(S);
}

// The entry at In's position and everything inside it: with Collect, the names of
// the components its instance will own.
void CollectOwnedNames(TValueReader& In, std::vector<String>& Names, bool Top, bool Collect) {
    In.EnterNesting();
    int Flags = 0, ChildPos = 0;
    In.ReadPrefix(Flags, ChildPos);
    In.ReadStr();
    std::string Name = In.ReadStr();
    if (!Top && Collect && !Name.empty()) Names.push_back(UTF8ToString(Name));
    while (!In.EndOfList()) {
        In.ReadStr();
        In.SkipValue();
    }
    In.ReadListEnd();
    // What an inline frame's entry holds belongs to the frame.
    bool Inner = Collect && (Top || !(Flags & ffInline));
    while (!In.EndOfList())
        CollectOwnedNames(In, Names, false, Inner);
    In.ReadListEnd();
    In.LeaveNesting();
}
} // namespace

TReader::TReader(std::string_view Binary, const String& SourceName, const TTextLineMap* Lines)
    : FIn(Binary, SourceName, Lines) {}

void TReader::Error(const String& Message, size_t Offset) const {
    FIn.ErrorAt(Offset, Message);
}

void TReader::ClassNotFound(const String& ClassName, size_t Offset) const {
    // The same place in the message as every other error, under the host's class.
    try {
        FIn.ErrorAt(Offset, _D("Class ") + ClassName + _D(" not found"));
    } catch (const EReadError& E) {
        throw EClassNotFound(E.Message());
    }
}

void TReader::PropertyError(const String& Message, TComponent* Component, size_t Offset) const {
    String Where = Component && !Component->Name().empty() ? Component->Name() + _D(".") : String();
    Error(_D("Error reading ") + Where + FPropName + _D(": ") + Message, Offset);
}

TReader::TEntryHead TReader::ReadEntryHead() {
    TEntryHead E{FIn.Position(), FIn, 0, 0, {}, {}, {}, {}};
    FIn.ReadPrefix(E.Flags, E.ChildPos);
    E.RawClassName = FIn.ReadStr();
    E.RawName = FIn.ReadStr();
    E.ClassName = Ascii(E.RawClassName);
    E.Name = Ascii(E.RawName);
    return E;
}

TComponent* TReader::ReadRootComponent(TComponent* Root) {
    FIn.ReadSignature();
    const TEntryHead E = ReadEntryHead();
    bool Created = false;
    if (!Root) {
        TMetaClass* C = GetClass(E.ClassName);
        if (!C && !StandIns()) ClassNotFound(E.ClassName, E.Start);
        TCreateNewScope OnlyThisFile;
        Root = C ? C->Create(nullptr) : StandIns()->CreateForm(E.ClassName, OwnedNames(E.AtEntry));
        Created = true;
    } else if (!SameText(Root->ClassName(), E.ClassName) &&
               !(GetClass(E.ClassName) && Root->InheritsFrom(*GetClass(E.ClassName)))) {
        Error(_D("Form file holds a ") + E.ClassName + _D(", not a ") + Root->ClassName(), E.Start);
    }
    try {
        FRoot = FOwner = FMethodRoot = Root;
        Root->BeginLoading();
        FLoaded.push_back(Root);
        FLoadedSet.insert(Root);
        if (!E.Name.empty()) PlacedAt(E.Start, [&] { Root->SetName(E.Name); });
        if (FKeepUnknown) {
            Root->EnsureStoredValues().SetPlace(E.Flags, E.ChildPos, 0);
            Root->EnsureStoredValues().SetFileNames(E.RawClassName, E.RawName);
        }
        FParent = Root;
        ReadComponentBody(Root);
        // Every reader refuses what follows the root entry, rather than drop it.
        if (FIn.Position() != FIn.Size())
            Error(_D("Data after the end of the root object"), FIn.Position());
        const bool Scaled = Root->RootReadDone();
        ResolveFixups();
        for (TComponent* C : FLoaded)
            C->EndReading();
        // Loaded runs once every component is read, root first, in reading order.
        for (TComponent* C : FLoaded)
            C->Loaded();
        // A form scaled to the screen is another form than the file's: written as it is now.
        if (FKeepUnknown) TWriter::RememberAsLoaded(Root, Scaled);
    } catch (...) {
        if (Created) delete Root;
        throw;
    }
    return Root;
}

void TReader::ReadComponentBody(TComponent* Instance) {
    FIn.EnterNesting();
    while (!FIn.EndOfList())
        ReadProperty(Instance, Instance);
    FIn.ReadListEnd();
    TComponent* SavedOwner = FOwner;
    TComponent* SavedParent = FParent;
    TComponent* SavedMethodRoot = FMethodRoot;
    FOwner = Instance->ChildOwner(FOwner);
    // Inside an inline frame the frame is the root that events bind to.
    if (FOwner != SavedOwner) FMethodRoot = FOwner;
    FParent = Instance;
    while (!FIn.EndOfList())
        ReadComponent(Instance);
    FIn.ReadListEnd();
    FOwner = SavedOwner;
    FParent = SavedParent;
    FMethodRoot = SavedMethodRoot;
    FIn.LeaveNesting();
}

std::vector<String> TReader::OwnedNames(TValueReader In) {
    std::vector<String> Names;
    CollectOwnedNames(In, Names, true, true);
    // One field per name, and only for names a component can take.
    std::set<String> Seen;
    std::erase_if(Names, [&](const String& N) {
        return !IsValidIdent(N) || !Seen.insert(AnsiUpperCase(N)).second;
    });
    return Names;
}

TComponent* TReader::CreateStandIn(const String& ClassName, int Flags,
                                   const TValueReader& AtEntry) {
    if (Flags & ffInline) return StandIns()->CreateFrame(FOwner, ClassName, OwnedNames(AtEntry));
    // What the entry holds decides what stands in for it: a place and a size make a
    // control, entries inside it a windowed one.
    TValueReader Peek = FIn;
    bool Geometry = false;
    std::vector<std::string> Props;
    while (!Peek.EndOfList()) {
        Props.push_back(Peek.ReadStr());
        Geometry = Geometry || SameAscii(Props.back(), "Width") ||
                   SameAscii(Props.back(), "Height") || SameAscii(Props.back(), "Align");
        Peek.SkipValue();
    }
    // A non-visual component's designer position comes last, after its own values (a
    // popup's Width among them); a control's place comes first.
    const size_t N = Props.size();
    if (N > 2 && SameAscii(Props[N - 2], "Left") && SameAscii(Props[N - 1], "Top"))
        Geometry = false;
    Peek.ReadListEnd();
    bool Children = !Peek.EndOfList();
    ++FPlaceholderCount;
    TComponent* Made = StandIns()->CreatePlaceholder(FOwner, ClassName,
                                                     !Geometry  ? TPlaceholderKind::pkComponent
                                                     : Children ? TPlaceholderKind::pkWinControl
                                                                : TPlaceholderKind::pkControl);
    FPlaceholders.insert(Made);
    return Made;
}

TStandIns* TReader::StandIns() {
    if (FKeepUnknown && !FStandIns) FStandIns = TStandIns::ForFile();
    return FStandIns.get();
}

void TReader::ReadComponent(TComponent* AParent) {
    const TEntryHead E = ReadEntryHead();
    TComponent* Instance = nullptr;
    if (E.Flags & ffInherited) {
        // An inherited entry changes a component that the owner already has; without
        // the ancestor's form, a reader that keeps everything reads it as a new one.
        Instance = FOwner->FindComponent(E.Name);
        // Only a component the ancestor made is changed: one this file made has an
        // entry of its own, which a second entry must not take over.
        if (Instance && FKeepUnknown && FLoadedSet.contains(Instance)) Instance = nullptr;
        if (!Instance && !FKeepUnknown)
            Error(_D("Ancestor for '") + E.Name + _D("' not found"), E.Start);
        // A placeholder the ancestor's reading made takes this file's values as its own would.
        if (Instance && StandIns() && StandIns()->IsPlaceholder(Instance))
            FPlaceholders.insert(Instance);
    }
    const bool Inherited = Instance != nullptr;
    if (!Instance) {
        TMetaClass* C = FindComponentClass(E.ClassName);
        if (!C && !StandIns()) ClassNotFound(E.ClassName, E.Start);
        if (C && !C->Constructor())
            Error(_D("Cannot create an instance of ") + E.ClassName, E.Start);
        PlacedAt(E.Start, [&] {
            Instance = C ? C->Create(FOwner) : CreateStandIn(E.ClassName, E.Flags, E.AtEntry);
        });
        try {
            PlacedAt(E.Start, [&] {
                Instance->BeginLoading();
                if (E.Flags & ffInline) Instance->SetInline(true);
                Instance->SetName(E.Name);
            });
        } catch (...) {
            delete Instance;
            throw;
        }
    }
    if (FLoadedSet.insert(Instance).second) {
        Instance->BeginLoading();
        FLoaded.push_back(Instance);
    }
    if (FKeepUnknown) {
        const TStoredValues* In = AParent ? AParent->StoredValues() : nullptr;
        Instance->EnsureStoredValues().SetPlace(E.Flags, E.ChildPos, ++FSequence,
                                                In ? In->Sequence() : TStoredValues::NoParent);
        Instance->EnsureStoredValues().SetFileNames(E.RawClassName, E.RawName);
    }
    // The parent comes first, so that a control takes its parent's font before its own is read.
    if (Instance->HasParent() && AParent)
        PlacedAt(E.Start, [&] { Instance->SetParentComponent(AParent); });
    // One the ancestor's reading made is already where its file put it.
    if (StandIns() && !Inherited) StandIns()->Attach(Instance, AParent);
    ReadComponentBody(Instance);
}

void TReader::PlacedAt(size_t Offset, const std::function<void()>& Action) const {
    try {
        Action();
    } catch (const EReadError&) {
        throw;
    } catch (const Exception& E) {
        // A constructor's or setter's refusal, reported where the entry stands in the file.
        Error(E.Message(), Offset);
    }
}

TMetaClass* TReader::FindComponentClass(const String& ClassName) const {
    // The classes of the root's published fields need no registration, as on the host.
    if (TMetaClass* C = FRoot->ClassType().FindFieldClass(ClassName)) return C;
    return GetClass(ClassName);
}

void TReader::ReadProperty(TPersistent* Instance, TComponent* Component) {
    FComponent = Component;
    FPropOffset = FIn.Position();
    std::string RawPath = FIn.ReadStr();
    String Path = Ascii(RawPath);
    size_t ValueStart = FIn.Position();
    FPropName = Path;
    TPersistent* Target = Instance;
    // Dotted names reach into owned persistents: Font.Height, Items.Strings.
    size_t Start = 0;
    for (size_t Dot = Path.find('.'); Dot != String::npos; Dot = Path.find('.', Start)) {
        String Part = Path.substr(Start, Dot - Start);
        const TPropInfo* P = Target->ClassType().FindProperty(Part);
        TObject* Sub = P && P->PropType->Kind == TTypeKind::tkClass ? P->GetObj(Target) : nullptr;
        auto* Next = DynamicCast<TPersistent>(Sub);
        // A component is reached through a property only when it is a part of its owner.
        const auto* Other = DynamicCast<TComponent>(Next);
        if (Other && Other->IsSubComponent()) Other = nullptr;
        if ((!Next || Other) && FKeepUnknown) {
            FIn.SkipValue();
            Keep(Component, RawPath, ValueStart, true);
            return;
        }
        if (!Next || Other)
            PropertyError(_D("Property ") + Part + _D(" does not exist"), Component, FPropOffset);
        Target = Next;
        Start = Dot + 1;
    }
    String Leaf = Path.substr(Start);
    if (const TPropInfo* P = Target->ClassType().FindProperty(Leaf)) {
        if (P->PropType->Kind == TTypeKind::tkClass && FIn.NextValue() == vaCollection) {
            if (auto* C = DynamicCast<TCollection>(P->GetObj(Target))) {
                // The collection is one value of the component's; it is kept as read
                // when an item held a value its class does not have.
                const bool OuterLost = FCollectionLost;
                FCollectionLost = false;
                ++FCollectionDepth;
                try {
                    ReadCollection(C, Component);
                } catch (...) {
                    --FCollectionDepth;
                    throw;
                }
                --FCollectionDepth;
                const bool Lost = FCollectionLost;
                FCollectionLost = OuterLost || (FCollectionDepth > 0 && Lost);
                if (FKeepUnknown) Keep(Component, RawPath, ValueStart, Lost);
                return;
            }
        }
        if (P->PropType->Kind != TTypeKind::tkClass || FIn.NextValue() == vaIdent ||
            FIn.NextValue() == vaNil) {
            bool Took = FPlaceholders.contains(Component)
                            ? ReadPlaceholderValue(Target, *P, Component)
                            : ReadPropValue(Target, *P, Component);
            if (FKeepUnknown) Keep(Component, RawPath, ValueStart, !Took);
            return;
        }
    }
    FPropName = Leaf;
    TValueReader AtValue = FIn;
    try {
        Target->DefineProperties(*this);
    } catch (const EReadError&) {
        if (!FKeepUnknown) throw;
        // A value its own reader cannot take (a picture of an unknown graphic class) is kept.
        FIn = AtValue;
        FPropName.clear();
        FIn.SkipValue();
        Keep(Component, RawPath, ValueStart, true);
        return;
    }
    if (!FPropName.empty() && FKeepUnknown) {
        FPropName.clear();
        FIn.SkipValue();
        Keep(Component, RawPath, ValueStart, true);
        return;
    }
    if (!FPropName.empty()) {
        FPropName = Path;
        PropertyError(_D("Property ") + Leaf + _D(" does not exist"), Component, FPropOffset);
    }
    if (FKeepUnknown) Keep(Component, RawPath, ValueStart, false);
}

void TReader::ReadCollection(TCollection* Collection, TComponent* Component) {
    const String Path = FPropName;
    FIn.ReadValue();
    FIn.EnterNesting();
    Collection->BeginUpdate();
    try {
        Collection->Clear();
        while (!FIn.EndOfList()) {
            // The order value the designer may write before an item says nothing here.
            const TValueType V = FIn.NextValue();
            if (V == vaInt8 || V == vaInt16 || V == vaInt32 || V == vaInt64) FIn.ReadInt64();
            FIn.ReadListBegin();
            TCollectionItem* Item = Collection->Add();
            while (!FIn.EndOfList()) {
                ReadProperty(Item, Component);
                FPropName = Path;
            }
            FIn.ReadListEnd();
        }
        FIn.ReadListEnd();
    } catch (...) {
        Collection->EndUpdate();
        throw;
    }
    Collection->EndUpdate();
    FIn.LeaveNesting();
}

void TReader::Keep(TComponent* Component, const std::string& Path, size_t ValueStart, bool Kept) {
    // Inside a collection only whether something was lost counts; the collection is kept whole.
    if (FCollectionDepth > 0) {
        FCollectionLost = FCollectionLost || Kept;
        return;
    }
    Component->EnsureStoredValues().Add(Path, FIn.Slice(ValueStart, FIn.Position()), Kept);
    if (Kept) ++FKeptValueCount;
}

bool TReader::ReadPropValue(TPersistent* Instance, const TPropInfo& Prop, TComponent* Component) {
    const TTypeInfo& T = *Prop.PropType;
    size_t At = FIn.Position();
    auto Invalid = [&]() { PropertyError(_D("Invalid property value"), Component, At); };
    // A misspelt name is mended fastest when the reader sees the names there are.
    auto UnknownName = [&](const TTypeInfo& Enum, const String& Ident) {
        String Names;
        for (size_t I = 0; I < Enum.EnumNames.size(); ++I)
            Names += (I == 0 ? String() : _D(", ")) + Enum.EnumNames[I];
        PropertyError(_D("Invalid property value: ") + Ident + _D(" is not one of ") + Names,
                      Component, At);
    };
    try {
        switch (T.Kind) {
        case TTypeKind::tkInteger:
        case TTypeKind::tkInt64: {
            TValueType V = FIn.NextValue();
            int64_t Value = 0;
            if (V == vaIdent) {
                if (!T.IdentToInt(FIn.ReadIdent(), Value)) Invalid();
            } else if (V == vaInt8 || V == vaInt16 || V == vaInt32 ||
                       (V == vaInt64 && T.Kind == TTypeKind::tkInt64)) {
                Value = FIn.ReadInt64();
            } else {
                Invalid();
            }
            Prop.SetOrd(Instance, Value);
            break;
        }
        case TTypeKind::tkEnumeration: {
            TValueType V = FIn.NextValue();
            if (T.IsBoolean()) {
                if (V != vaFalse && V != vaTrue) Invalid();
                Prop.SetOrd(Instance, FIn.ReadBoolean() ? 1 : 0);
            } else {
                if (V != vaIdent) Invalid();
                const String Ident = FIn.ReadIdent();
                int Value = T.EnumValue(Ident);
                if (Value < 0) UnknownName(T, Ident);
                Prop.SetOrd(Instance, Value);
            }
            break;
        }
        case TTypeKind::tkSet: {
            if (FIn.NextValue() != vaSet) Invalid();
            uint32_t Bits = 0;
            for (const String& Element : FIn.ReadSet()) {
                int Value = T.CompType->EnumValue(Element);
                if (Value < 0) UnknownName(*T.CompType, Element);
                if (Value >= 32) Invalid();
                Bits |= uint32_t{1} << Value;
            }
            Prop.SetOrd(Instance, Bits);
            break;
        }
        case TTypeKind::tkFloat: {
            TValueType V = FIn.NextValue();
            if (V != vaExtended && V != vaDouble && V != vaSingle && V != vaInt8 && V != vaInt16 &&
                V != vaInt32)
                Invalid();
            Prop.SetFloat(Instance, V == vaInt8 || V == vaInt16 || V == vaInt32
                                        ? static_cast<double>(FIn.ReadInteger())
                                        : static_cast<double>(FIn.ReadFloat()));
            break;
        }
        case TTypeKind::tkString: {
            TValueType V = FIn.NextValue();
            if (V != vaString && V != vaLString && V != vaWString && V != vaUTF8String) Invalid();
            Prop.SetStr(Instance, FIn.ReadString());
            break;
        }
        case TTypeKind::tkClass: {
            // A reference to another component, resolved once every component is read.
            if (FIn.NextValue() == vaNil) {
                FIn.ReadValue();
                Prop.SetObj(Instance, nullptr);
            } else {
                TStoredValues* Stored = FKeepUnknown ? &Component->EnsureStoredValues() : nullptr;
                FFixups.push_back({Instance, &Prop, FIn.ReadIdent(), FOwner, At, Component,
                                   Stored ? Stored->Entries().size() : 0});
            }
            break;
        }
        case TTypeKind::tkMethod: {
            TValueType V = FIn.NextValue();
            if (V == vaNil) {
                FIn.ReadValue();
                Prop.SetMethod(Instance, TMethod{});
                break;
            }
            if (V != vaIdent) Invalid();
            String MethodName = FIn.ReadIdent();
            const TMethodInfo* M = FMethodRoot->ClassType().FindMethod(MethodName);
            // A handler the root lacks is kept by name, when everything is kept.
            if (!M && FKeepUnknown) return false;
            if (!M) PropertyError(_D("Method ") + MethodName + _D(" not found"), Component, At);
            // A handler with another parameter list would be called wrongly.
            if (T.MethodSignature && M->Signature && *T.MethodSignature != *M->Signature)
                PropertyError(_D("Method ") + MethodName +
                                  _D(" has an incompatible parameter list"),
                              Component, At);
            Prop.SetMethod(Instance, TMethod{M->Code, FMethodRoot});
            break;
        }
        case TTypeKind::tkRecord:
        case TTypeKind::tkPointer:
            // Types that no published property has.
            break;
        }
    } catch (const EReadError&) {
        throw;
    } catch (const Exception& E) {
        // A setter refused the value: report it where it stands in the file.
        PropertyError(E.Message(), Component, At);
    }
    return true;
}

bool TReader::ReadPlaceholderValue(TPersistent* Instance, const TPropInfo& Prop,
                                   TComponent* Component) {
    const TValueReader At = FIn;
    try {
        return ReadPropValue(Instance, Prop, Component);
    } catch (const EReadError&) {
        FIn = At;
    }
    // The class in the file says what its values mean; this one only stands in for it.
    const TValueType V = FIn.NextValue();
    const bool Int =
        Prop.PropType->Kind == TTypeKind::tkInteger || Prop.PropType->Kind == TTypeKind::tkInt64;
    if (!Int || (V != vaExtended && V != vaDouble && V != vaSingle && V != vaInt64)) {
        FIn.SkipValue();
        return false;
    }
    const long double Number = V == vaInt64 ? FIn.ReadInt64() : FIn.ReadFloat();
    if (std::isfinite(Number)) {
        try {
            Prop.SetOrd(Instance, static_cast<int64_t>(std::clamp<long double>(
                                      std::round(Number), INT32_MIN, INT32_MAX)));
        } catch (const Exception&) {
            // Refused, it is kept all the same.
        }
    }
    // Kept as the file wrote it, so that writing gives the same number back.
    return false;
}

void TReader::ResolveFixups() {
    for (const TFixup& F : FFixups) {
        TComponent* Target = nullptr;
        // "Name" is a component of the owner or the root; "Other.Name" goes through Other.
        String Rest = F.Name;
        TComponent* Scope = F.Owner;
        for (size_t Dot; (Dot = Rest.find('.')) != String::npos; Rest = Rest.substr(Dot + 1)) {
            Scope = Scope ? Scope->FindComponent(Rest.substr(0, Dot)) : nullptr;
        }
        if (Scope) Target = Scope->FindComponent(Rest);
        if (!Target && F.Owner != FRoot && F.Name.find('.') == String::npos)
            Target = FRoot->FindComponent(Rest);
        if (!Target && SameText(F.Name, FRoot->Name())) Target = FRoot;
        FPropName = F.Prop->Name;
        bool Fits = Target && Target->InheritsFrom(F.Prop->PropType->ClassType());
        // A reference to a placeholder or a missing component is kept as it was written.
        if (!Fits && FKeepUnknown) {
            F.Component->EnsureStoredValues().MarkKept(F.Entry);
            ++FKeptValueCount;
            continue;
        }
        // A reference into another form ("MainForm.actCopy") waits for that form, as on
        // the host; reading this one leaves it unset.
        if (const size_t Dot = F.Name.find('.'); !Fits && Dot != String::npos) {
            const String First = F.Name.substr(0, Dot);
            if (!F.Owner->FindComponent(First) && !FRoot->FindComponent(First) &&
                !SameText(First, FRoot->Name()))
                continue;
        }
        if (!Fits)
            Error(_D("Error reading ") + F.Prop->Name + _D(": Invalid reference to ") + F.Name,
                  F.Offset);
        F.Prop->SetObj(F.Instance, Target);
    }
    FFixups.clear();
}

void TReader::DefineProperty(const String& Name, TReaderProc ReadData, TWriterProc, bool) {
    if (FPropName.empty() || !SameText(Name, FPropName) || !ReadData) return;
    FPropName.clear();
    RunDefined(Name, [&] { ReadData(*this); });
}

void TReader::RunDefined(const String& Name, const std::function<void()>& Read) {
    size_t At = FIn.Position();
    try {
        Read();
    } catch (const Exception& E) {
        // Errors of the stream itself already say where; a component's own get the place here.
        if (E.Message().starts_with(FIn.SourceName())) throw;
        FPropName = Name;
        PropertyError(E.Message(), FComponent, At);
    }
}

void TReader::DefineBinaryProperty(const String& Name, TBinaryReadProc ReadData, TBinaryWriteProc,
                                   bool) {
    if (FPropName.empty() || !SameText(Name, FPropName) || !ReadData) return;
    FPropName.clear();
    if (FIn.NextValue() != vaBinary) Error(_D("Invalid binary value for ") + Name, FIn.Position());
    std::string Data = FIn.ReadBinary();
    RunDefined(Name, [&] { ReadData(Data); });
}

int64_t TReader::ReadInteger() {
    return FIn.ReadInteger();
}
String TReader::ReadString() {
    return FIn.ReadString();
}
String TReader::ReadIdent() {
    return FIn.ReadIdent();
}
bool TReader::ReadBoolean() {
    return FIn.ReadBoolean();
}
double TReader::ReadFloat() {
    return static_cast<double>(FIn.ReadFloat());
}
void TReader::ReadListBegin() {
    FIn.ReadListBegin();
}
void TReader::ReadListEnd() {
    FIn.ReadListEnd();
}
bool TReader::EndOfList() {
    return FIn.EndOfList();
}
TValueType TReader::NextValue() {
    return FIn.NextValue();
}

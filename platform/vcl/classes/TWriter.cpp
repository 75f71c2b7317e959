#include "vcl/classes/TWriter.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/TCollection.h"
#include "vcl/classes/TComponent.h"
#include "vcl/classes/TStoredValues.h"
#include "vcl/classes/TValueReader.h"

#include <algorithm>
#include <unordered_set>

void TWriter::WriteRootComponent(TComponent* Root) {
    FRoot = FMethodRoot = FWrittenRoot = Root;
    FindFilePlaces(Root);
    FOut.WriteSignature();
    WriteComponent(Root);
}

void TWriter::FindFilePlaces(TComponent* Root) {
    // A non-visual component read inside a control or at the root of a control
    // goes back there, though its own parent is none.
    std::unordered_map<size_t, TComponent*> BySequence;
    std::vector<TComponent*> Read;
    std::vector<TComponent*> Pending{Root};
    while (!Pending.empty()) {
        TComponent* C = Pending.back();
        Pending.pop_back();
        if (const TStoredValues* S = C->StoredValues()) {
            BySequence.emplace(S->Sequence(), C);
            if (S->ParentSequence() != TStoredValues::NoParent) Read.push_back(C);
        }
        for (int I = 0; I < C->ComponentCount(); ++I)
            Pending.push_back(C->Components(I));
    }
    for (TComponent* C : Read) {
        if (C->GetParentComponent()) continue;
        auto Parent = BySequence.find(C->StoredValues()->ParentSequence());
        if (Parent == BySequence.end() || Parent->second == C) continue;
        FFileChildren[Parent->second].push_back(C);
        FInFileParent.insert(C);
    }
}

void TWriter::WriteDescendent(TComponent* Root, TComponent* AAncestor) {
    FRootAncestor = AAncestor;
    WriteRootComponent(Root);
}

std::string WriteComponentToBinary(TComponent* Root, TComponent* Ancestor) {
    TWriter W;
    W.WriteDescendent(Root, Ancestor);
    return W.Data();
}

void TWriter::RememberAsLoaded(TComponent* Root, bool AsNow) {
    TWriter W;
    W.FRemembering = true;
    W.FAsNow = AsNow;
    W.WriteRootComponent(Root);
}

namespace {

// The components a loaded entry held come in the file's order; others keep their
// place after the one they followed.
void InFileOrder(std::vector<TComponent*>& Children) {
    std::vector<std::pair<size_t, TComponent*>> Keyed;
    size_t Last = 0;
    for (TComponent* C : Children) {
        if (const TStoredValues* S = C->StoredValues()) Last = S->Sequence();
        Keyed.emplace_back(Last, C);
    }
    std::stable_sort(Keyed.begin(), Keyed.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    for (size_t I = 0; I < Children.size(); ++I)
        Children[I] = Keyed[I].second;
}
} // namespace

void TWriter::WriteComponent(TComponent* Component) {
    Component->SetWriting(true);
    const size_t Start = FOut.Position();
    const TStoredValues* Stored = Component->StoredValues();
    TComponent* Ancestor = FRemembering ? nullptr : AncestorOf(Component);
    bool Inline = Component != FRoot && Component->ComponentState().Contains(csInline);
    int Flags = (Inline ? ffInline : 0) | (Ancestor ? ffInherited : 0), ChildPos = 0;
    if (Stored) {
        Flags = Stored->Flags();
        ChildPos = Stored->ChildPos();
    }
    FOut.WritePrefix(Flags, ChildPos);
    // Names as the file spelt them while they are still the same names; a class
    // found without regard to case keeps the file's spelling too.
    auto AsRead = [&](const String& Now, const std::string* Then, bool AnyCase) {
        const bool Same =
            Then && (AnyCase ? SameText(UTF8ToString(*Then), Now) : UTF8ToString(*Then) == Now);
        return Same ? *Then : StringToUTF8(Now);
    };
    FOut.WriteStr(
        AsRead(Component->ClassName(), Stored ? &Stored->FileClassName() : nullptr, true));
    FOut.WriteStr(AsRead(Component->Name(), Stored ? &Stored->FileName() : nullptr, false));
    std::vector<TEntry> Entries;
    FEntries = &Entries;
    size_t Base = FOut.Position();
    CollectProperties(Component, String(), 0, Ancestor);
    FEntries = nullptr;
    FOut.Truncate(Base);
    if (Ancestor) CompareWithAncestor(Ancestor, Entries);
    if (FRemembering) {
        std::vector<std::pair<std::string, std::string>> Values;
        for (TEntry& E : Entries)
            Values.emplace_back(std::move(E.Name), std::move(E.Value));
        if (TStoredValues* S = Component->StoredValues()) {
            // What the file held counts as changed; what it lacked is still not added.
            if (FAsNow)
                std::erase_if(Values, [&](const auto& V) {
                    return std::any_of(S->Entries().begin(), S->Entries().end(),
                                       [&](const auto& E) { return SameAscii(E.Name, V.first); });
                });
            S->SetAsLoaded(std::move(Values));
        }
    } else {
        WriteEntries(Component, Entries);
    }
    const bool ValuesWritten = FOut.Position() != Base;
    FOut.WriteListEnd();
    const size_t ChildrenStart = FOut.Position();
    TComponent* SavedRoot = FRoot;
    TComponent* SavedMethodRoot = FMethodRoot;
    // An inline frame's own components are written inside its entry, relative to it.
    if (Inline) FRoot = FMethodRoot = Component;
    std::vector<TComponent*> Children;
    Component->GetChildren(
        [&](TComponent* C) {
            if (!FInFileParent.contains(C)) Children.push_back(C);
        },
        FRoot);
    // What the outer root owns inside an inline entry is written there too, where it
    // was read (a control dropped on an embedded frame, or any entry marked inline).
    if (Inline && SavedRoot != Component) {
        const std::unordered_set<TComponent*> Own(Children.begin(), Children.end());
        Component->GetChildren(
            [&](TComponent* C) {
                if (!FInFileParent.contains(C) && !Own.contains(C)) Children.push_back(C);
            },
            SavedRoot);
    }
    if (auto Held = FFileChildren.find(Component); Held != FFileChildren.end())
        Children.insert(Children.end(), Held->second.begin(), Held->second.end());
    InFileOrder(Children);
    if (Ancestor) PlaceAsInAncestor(Children, Ancestor);
    for (TComponent* C : Children)
        WriteComponent(C);
    FRoot = SavedRoot;
    FMethodRoot = SavedMethodRoot;
    const bool ChildrenWritten = FOut.Position() != ChildrenStart;
    FOut.WriteListEnd();
    // An inherited component that its file did not have and that is still all its
    // ancestor's needs no entry: reading the ancestor's file gives all of it.
    if (Ancestor && !Stored && Component != FWrittenRoot && !ValuesWritten && !ChildrenWritten)
        FOut.Truncate(Start);
    Component->SetWriting(false);
}

void TWriter::PlaceAsInAncestor(std::vector<TComponent*>& Children, TComponent* Ancestor) const {
    // The ancestor's children in the order its form file has them.
    std::vector<TComponent*> Theirs;
    TComponent* Root = AncestorOf(FRoot);
    Ancestor->GetChildren([&](TComponent* C) { Theirs.push_back(C); }, Root ? Root : FRootAncestor);
    InFileOrder(Theirs);
    std::unordered_map<TComponent*, size_t> Place;
    for (size_t I = 0; I < Theirs.size(); ++I)
        Place.emplace(Theirs[I], I);
    constexpr size_t None = SIZE_MAX;
    auto Rank = [&](TComponent* C) {
        const auto Found = Place.find(AncestorOf(C));
        return Found == Place.end() ? None : Found->second;
    };
    // A child that only the ancestor's file has goes after the nearest child before it
    // there, where reading the ancestor's file put it.
    std::vector<std::pair<TComponent*, size_t>> Placed, Later;
    for (TComponent* C : Children) {
        const size_t R = Rank(C);
        (C->StoredValues() || R == None ? Placed : Later).emplace_back(C, R);
    }
    for (const auto& L : Later) {
        auto At = Placed.begin();
        for (auto I = Placed.begin(); I != Placed.end(); ++I)
            if (I->second != None && I->second < L.second) At = I + 1;
        Placed.insert(At, L);
    }
    for (size_t I = 0; I < Children.size(); ++I)
        Children[I] = Placed[I].first;
}

TComponent* TWriter::AncestorOf(TComponent* Component) const {
    if (!FRootAncestor || !Component) return nullptr;
    if (Component == FWrittenRoot) return FRootAncestor;
    if (Component->Name().empty()) return nullptr;
    TComponent* Owner = AncestorOf(Component->Owner());
    TComponent* Same = Owner ? Owner->FindComponent(Component->Name()) : nullptr;
    return Same && SameText(Same->ClassName(), Component->ClassName()) ? Same : nullptr;
}

void TWriter::CompareWithAncestor(TComponent* A, std::vector<TEntry>& Entries) {
    // The ancestor's references and handlers are named as its own form names them.
    TComponent* SavedRoot = FRoot;
    TComponent* SavedMethodRoot = FMethodRoot;
    FRoot = AncestorOf(FRoot);
    FMethodRoot = AncestorOf(FMethodRoot);
    if (!FRoot) FRoot = FRootAncestor;
    if (!FMethodRoot) FMethodRoot = FRootAncestor;
    std::vector<TEntry> Theirs;
    FEntries = &Theirs;
    const size_t Base = FOut.Position();
    A->SetWriting(true);
    CollectProperties(A, String(), 0);
    A->SetWriting(false);
    FOut.Truncate(Base);
    FEntries = nullptr;
    FRoot = SavedRoot;
    FMethodRoot = SavedMethodRoot;
    // A value is the ancestor's when it encodes the same, default or not; one set back
    // to the class's default where the ancestor's differs is written. A component's
    // own values compared themselves with the ancestor's as they were defined.
    for (TEntry& E : Entries) {
        if (E.Defined) continue;
        auto Same = std::find_if(Theirs.begin(), Theirs.end(),
                                 [&](const TEntry& T) { return SameAscii(T.Name, E.Name); });
        if (Same != Theirs.end()) E.Default = E.NotStored || Same->Value == E.Value;
    }
}

namespace {
// An encoded value as this writer would encode it: integers in the smallest tag,
// in lists too; anything else as it is.
std::string Canonical(const std::string& Value) {
    if (Value.empty()) return Value;
    const uint8_t Tag = static_cast<uint8_t>(Value[0]);
    if (Tag != vaInt8 && Tag != vaInt16 && Tag != vaInt32 && Tag != vaInt64 && Tag != vaList)
        return Value;
    try {
        TValueReader In(Value, String());
        TValueWriter Out;
        if (Tag == vaList) {
            In.ReadListBegin();
            Out.WriteListBegin();
            while (!In.EndOfList()) {
                const TValueType V = In.NextValue();
                if (V != vaInt8 && V != vaInt16 && V != vaInt32 && V != vaInt64) return Value;
                Out.WriteInteger(In.ReadInt64());
            }
            In.ReadListEnd();
            Out.WriteListEnd();
        } else {
            Out.WriteInteger(In.ReadInt64());
        }
        return In.Position() == Value.size() ? Out.Data() : Value;
    } catch (const EReadError&) {
        return Value;
    }
}
} // namespace

void TWriter::WriteEntries(TComponent* Component, const std::vector<TEntry>& Entries) {
    // A name given twice (a property and a value its class defines) is written once.
    std::vector<const TEntry*> Own;
    for (const TEntry& E : Entries) {
        auto Same = std::find_if(Own.begin(), Own.end(),
                                 [&](const TEntry* O) { return SameAscii(O->Name, E.Name); });
        if (Same == Own.end())
            Own.push_back(&E);
        else if ((*Same)->Default && !E.Default)
            *Same = &E;
    }
    auto Put = [&](std::string_view Name, std::string_view Value) {
        FOut.WriteStr(Name);
        FOut.WriteRaw(Value);
    };
    const TStoredValues* Stored = Component->StoredValues();
    if (!Stored || !Stored->HasAsLoaded()) {
        for (const TEntry* E : Own)
            if (!E->Default) Put(E->Name, E->Value);
        return;
    }
    // What the file held, in its order: unchanged values as the file had them,
    // changed ones as they are now. Values the file did not have follow the one
    // they come after here, when they changed since loading.
    const auto& File = Stored->Entries();
    auto Find = [&](std::string_view Name) -> const TEntry* {
        for (const TEntry* E : Own)
            if (SameAscii(E->Name, Name)) return E;
        return nullptr;
    };
    auto Changed = [&](const TEntry& E) {
        const std::string* Then = Stored->AsLoaded(E.Name);
        return !Then || *Then != E.Value;
    };
    // A name the file gives again further on took that later value as it was read:
    // the earlier one goes back as the file had it, whatever the value is now.
    std::vector<bool> GivenAgain(File.size(), false);
    {
        std::unordered_set<std::string> Later;
        for (size_t I = File.size(); I-- > 0;) {
            std::string Key = File[I].Name;
            for (char& C : Key)
                if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
            GivenAgain[I] = !Later.insert(std::move(Key)).second;
        }
    }
    std::vector<std::vector<const TEntry*>> After(File.size() + 1);
    size_t Anchor = 0; // 0: before the file's first entry; I + 1: after entry I
    for (const TEntry* E : Own) {
        size_t Found = File.size();
        for (size_t I = 0; I < File.size(); ++I)
            if (SameAscii(File[I].Name, E->Name)) {
                Found = I;
                break;
            }
        if (Found < File.size())
            Anchor = Found + 1;
        else if (!E->Default && Changed(*E))
            After[Anchor].push_back(E);
    }
    for (const TEntry* E : After[0])
        Put(E->Name, E->Value);
    for (size_t I = 0; I < File.size(); ++I) {
        const TStoredValues::TEntry& F = File[I];
        const TEntry* Now = Find(F.Name);
        if (GivenAgain[I]) {
            Put(F.Name, F.Value);
        } else if (F.Kept) {
            // A handler assigned since loading takes the place of the kept name.
            if (Now && !Now->Default && Changed(*Now))
                Put(F.Name, Now->Value);
            else
                Put(F.Name, F.Value);
        } else if (!Now || (!Changed(*Now) && !Now->Defined) ||
                   (Now->Defined && Canonical(F.Value) == Now->Value)) {
            // A component's own values are written as it gives them at this moment
            // (the screen it is saved on, say), even when they read the same since
            // loading; the file's bytes stay while they say the same (an integer
            // stored wider than it needs).
            Put(F.Name, F.Value);
        } else if (!Now->Default) {
            Put(F.Name, Now->Value);
        }
        for (const TEntry* E : After[I + 1])
            Put(E->Name, E->Value);
    }
}

String TWriter::ReferenceName(TComponent* Target) const {
    if (Target == FRoot) return Target->Name();
    if (Target->Owner() == FRoot || !Target->Owner()) return Target->Name();
    return Target->Owner()->Name() + _D(".") + Target->Name();
}

void TWriter::AddEntry(const String& Name, size_t ValueStart, bool Default, bool Defined,
                       bool NotStored) {
    std::string Value(FOut.Data().substr(ValueStart));
    FOut.Truncate(ValueStart);
    FEntries->push_back({StringToUTF8(Name), std::move(Value), Default, Defined, NotStored});
}

void TWriter::CollectProperties(TPersistent* Instance, const String& Prefix, int Depth,
                                TPersistent* Ancestor) {
    // Persistents own persistents only a few levels deep; a cycle would never end.
    if (Depth > 8) throw EWriteError(_D("Properties nested too deeply at ") + Prefix);
    for (const TPropInfo* P : Instance->ClassType().Properties()) {
        const TTypeInfo& T = *P->PropType;
        String Name = Prefix + P->Name;
        bool NotStored = !P->IsStored(Instance);
        size_t At = FOut.Position();
        switch (T.Kind) {
        case TTypeKind::tkInteger:
        case TTypeKind::tkInt64:
        case TTypeKind::tkEnumeration:
        case TTypeKind::tkSet: {
            int64_t V = P->GetOrd(Instance);
            if (T.Kind == TTypeKind::tkSet) {
                std::vector<String> Elements;
                for (size_t I = 0; I < T.CompType->EnumNames.size(); ++I)
                    if (V & (int64_t{1} << I)) Elements.push_back(T.CompType->EnumNames[I]);
                FOut.WriteSet(Elements);
            } else if (T.IsBoolean()) {
                FOut.WriteBoolean(V != 0);
            } else if (T.Kind == TTypeKind::tkEnumeration) {
                FOut.WriteIdent(T.EnumNames.at(static_cast<size_t>(V)));
            } else if (String Ident; T.IntToIdent(V, Ident)) {
                FOut.WriteIdent(Ident);
            } else {
                FOut.WriteInteger(V);
            }
            AddEntry(Name, At, NotStored || (P->Default != TPropInfo::NoDefault && V == P->Default),
                     false, NotStored);
            break;
        }
        case TTypeKind::tkFloat: {
            double V = P->GetFloat(Instance);
            FOut.WriteFloat(V);
            AddEntry(Name, At, NotStored || V == 0, false, NotStored);
            break;
        }
        case TTypeKind::tkString: {
            String V = P->GetStr(Instance);
            FOut.WriteString(V);
            AddEntry(Name, At, NotStored || V.empty(), false, NotStored);
            break;
        }
        case TTypeKind::tkClass: {
            TObject* V = P->GetObj(Instance);
            if (auto* Ref = DynamicCast<TComponent>(V); Ref && !Ref->IsSubComponent()) {
                FOut.WriteIdent(ReferenceName(Ref));
                AddEntry(Name, At, NotStored, false, NotStored);
            } else if (auto* Items = DynamicCast<TCollection>(V)) {
                // Each item's values that differ from their defaults, in its class's order.
                FOut.WriteValue(vaCollection);
                for (int I = 0; I < Items->Count(); ++I) {
                    std::vector<TEntry> ItemEntries;
                    std::vector<TEntry>* Outer = FEntries;
                    FEntries = &ItemEntries;
                    CollectProperties(Items->Items(I), String(), Depth + 1);
                    FEntries = Outer;
                    FOut.WriteListBegin();
                    for (const TEntry& E : ItemEntries)
                        if (!E.Default) {
                            FOut.WriteStr(E.Name);
                            FOut.WriteRaw(E.Value);
                        }
                    FOut.WriteListEnd();
                }
                FOut.WriteListEnd();
                AddEntry(Name, At, NotStored, false, NotStored);
            } else if (auto* Owned = DynamicCast<TPersistent>(V)) {
                // The ancestor's persistent of the same property, when it has one.
                const TPropInfo* Theirs =
                    Ancestor ? Ancestor->ClassType().FindProperty(P->Name) : nullptr;
                TPersistent* Same = Theirs && Theirs->PropType->Kind == TTypeKind::tkClass
                                        ? DynamicCast<TPersistent>(Theirs->GetObj(Ancestor))
                                        : nullptr;
                if (Same && &Same->ClassType() != &Owned->ClassType()) Same = nullptr;
                if (!NotStored) CollectProperties(Owned, Name + _D("."), Depth + 1, Same);
            }
            break;
        }
        case TTypeKind::tkMethod: {
            TMethod M = P->GetMethod(Instance);
            String Handler =
                M.Code && M.Data == FMethodRoot ? FMethodRoot->MethodName(M.Code) : String();
            if (Handler.empty()) break;
            FOut.WriteIdent(Handler);
            AddEntry(Name, At, NotStored, false, NotStored);
            break;
        }
        case TTypeKind::tkRecord:
        case TTypeKind::tkPointer:
            // Types that no published property has.
            break;
        }
    }
    String Saved = FPrefix;
    TPersistent* SavedAncestor = FAncestor;
    FPrefix = Prefix;
    FAncestor = Ancestor;
    Instance->DefineProperties(*this);
    FPrefix = Saved;
    FAncestor = SavedAncestor;
}

// A writer of a defined value may rely on having data: without it, it is not asked.
void TWriter::DefineProperty(const String& Name, TReaderProc, TWriterProc WriteData, bool HasData) {
    if (!HasData || !WriteData || !FEntries) return;
    size_t At = FOut.Position();
    WriteData(*this);
    AddEntry(FPrefix + Name, At, false, true);
}

void TWriter::DefineBinaryProperty(const String& Name, TBinaryReadProc, TBinaryWriteProc WriteData,
                                   bool HasData) {
    if (!HasData || !WriteData || !FEntries) return;
    size_t At = FOut.Position();
    FOut.WriteBinary(WriteData());
    // Data that says the same as when it was read (a picture) keeps the file's bytes.
    AddEntry(FPrefix + Name, At, false);
}

/*
 * Walks a component tree depth first and writes each component to one output: prefix, class name,
 * instance name, properties, list end, children, list end. WriteProperties handles the published
 * properties and then calls the object's DefineProperties, which can come back through
 * DefineProperty and DefineBinaryProperty. FRoot, the base for reference names, and FMethodRoot,
 * the object whose handlers can be named, are shared by these steps and switched while the
 * children of an inline frame are written.
 */
#include "vcl/stream/TWriter.h"

#include "rtl/Exception.h"
#include "vcl/core/TCollection.h"
#include "vcl/core/TComponent.h"

void TWriter::WriteRootComponent(TComponent* Root) {
    FRoot = FMethodRoot = Root;
    FOut.WriteSignature();
    WriteComponent(Root);
}

std::string WriteComponentToBinary(TComponent* Root) {
    TWriter W;
    W.WriteRootComponent(Root);
    return W.Data();
}

void TWriter::WriteComponent(TComponent* Component) {
    Component->SetWriting(true);
    bool Inline = Component != FRoot && Component->ComponentState().Contains(csInline);
    FOut.WritePrefix(Inline ? ffInline : 0, 0);
    FOut.WriteStr(StringToUTF8(Component->ClassName()));
    FOut.WriteStr(StringToUTF8(Component->Name()));
    WriteProperties(Component, String(), 0);
    FOut.WriteListEnd();
    // The frame's own properties are already written at this point, under the outer root: an event
    // on the frame itself is named as a method of the outer root, while its children's events are
    // looked up in the frame.
    TComponent* SavedRoot = FRoot;
    TComponent* SavedMethodRoot = FMethodRoot;
    // An inline frame's own components are written inside its entry, relative to it.
    if (Inline) FRoot = FMethodRoot = Component;
    std::vector<TComponent*> Children;
    Component->GetChildren([&](TComponent* C) { Children.push_back(C); }, FRoot);
    for (TComponent* C : Children)
        WriteComponent(C);
    FRoot = SavedRoot;
    FMethodRoot = SavedMethodRoot;
    FOut.WriteListEnd();
    Component->SetWriting(false);
}

// Only one level of owner is named: with Form1 as the root, Edit1 owned by Frame1 gives
// "Frame1.Edit1", while Form1's own Edit1 gives just "Edit1".
String TWriter::ReferenceName(TComponent* Target) const {
    if (Target == FRoot) return Target->Name();
    if (Target->Owner() == FRoot || !Target->Owner()) return Target->Name();
    return Target->Owner()->Name() + _D(".") + Target->Name();
}

void TWriter::WriteProperties(TPersistent* Instance, const String& Prefix, int Depth) {
    // Persistents own persistents only a few levels deep; a cycle would never end.
    if (Depth > 8) throw EWriteError(_D("Properties nested too deeply at ") + Prefix);
    for (const TPropInfo* P : Instance->ClassType().Properties()) {
        if (!P->IsStored(Instance)) continue;
        const TTypeInfo& T = *P->PropType;
        String Name = Prefix + P->Name;
        switch (T.Kind) {
        case TTypeKind::tkInteger:
        case TTypeKind::tkInt64:
        case TTypeKind::tkEnumeration:
        case TTypeKind::tkSet: {
            int64_t V = P->GetOrd(Instance);
            if (P->Default != TPropInfo::NoDefault && V == P->Default) break;
            FOut.WriteStr(StringToUTF8(Name));
            if (T.Kind == TTypeKind::tkSet) {
                std::vector<String> Elements;
                for (size_t I = 0; I < T.CompType->EnumNames.size(); ++I)
                    if (V & (int64_t{1} << I)) Elements.push_back(T.CompType->EnumNames[I]);
                FOut.WriteSet(Elements);
            } else if (T.IsBoolean()) {
                FOut.WriteBoolean(V != 0);
            } else if (T.Kind == TTypeKind::tkEnumeration) {
                // at() throws std::out_of_range for an ordinal without a name, where [] would read
                // past the end.
                FOut.WriteIdent(T.EnumNames.at(static_cast<size_t>(V)));
            } else if (String Ident; T.IntToIdent(V, Ident)) {
                FOut.WriteIdent(Ident);
            } else {
                FOut.WriteInteger(V);
            }
            break;
        }
        case TTypeKind::tkFloat: {
            double V = P->GetFloat(Instance);
            // Zero counts as the default here, as the empty string does below; P->Default is
            // consulted only for ordinal types.
            if (V == 0) break;
            FOut.WriteStr(StringToUTF8(Name));
            FOut.WriteFloat(V);
            break;
        }
        case TTypeKind::tkString: {
            String V = P->GetStr(Instance);
            if (V.empty()) break;
            FOut.WriteStr(StringToUTF8(Name));
            FOut.WriteString(V);
            break;
        }
        case TTypeKind::tkClass: {
            TObject* V = P->GetObj(Instance);
            // Components are tested first because they are persistents too and would otherwise be
            // written out in full instead of by name. An object of none of the three kinds writes
            // nothing.
            if (auto* Ref = DynamicCast<TComponent>(V)) {
                FOut.WriteStr(StringToUTF8(Name));
                FOut.WriteIdent(ReferenceName(Ref));
            } else if (auto* Items = DynamicCast<TCollection>(V)) {
                FOut.WriteStr(StringToUTF8(Name));
                FOut.WriteValue(vaCollection);
                for (int I = 0; I < Items->Count(); ++I) {
                    FOut.WriteListBegin();
                    WriteProperties(Items->Items(I), String(), Depth + 1);
                    FOut.WriteListEnd();
                }
                FOut.WriteListEnd();
            } else if (auto* Owned = DynamicCast<TPersistent>(V)) {
                WriteProperties(Owned, Name + _D("."), Depth + 1);
            }
            break;
        }
        case TTypeKind::tkMethod: {
            TMethod M = P->GetMethod(Instance);
            // Only a handler that runs on FMethodRoot can be stored, since what is written is just
            // a method name, without its object.
            if (!M.Code || M.Data != FMethodRoot) break;
            String Handler = FMethodRoot->MethodName(M.Code);
            if (Handler.empty()) break;
            FOut.WriteStr(StringToUTF8(Name));
            FOut.WriteIdent(Handler);
            break;
        }
        }
    }
    String Saved = FPrefix;
    FPrefix = Prefix;
    Instance->DefineProperties(*this);
    FPrefix = Saved;
}

// The name goes out first, so WriteData has to follow it with one value or one complete list.
// FPrefix supplies the path: "Data" defined inside "Font." becomes "Font.Data".
void TWriter::DefineProperty(const String& Name, TReaderProc, TWriterProc WriteData, bool HasData) {
    if (!HasData || !WriteData) return;
    FOut.WriteStr(StringToUTF8(FPrefix + Name));
    WriteData(*this);
}

void TWriter::DefineBinaryProperty(const String& Name, TBinaryReadProc, TBinaryWriteProc WriteData,
                                   bool HasData) {
    if (!HasData || !WriteData) return;
    FOut.WriteStr(StringToUTF8(FPrefix + Name));
    FOut.WriteBinary(WriteData());
}

#include "vcl/classes/TMetaClass.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/TComponent.h"

#include <algorithm>
#include <unordered_map>

bool TMetaClass::InheritsFrom(const TMetaClass* Other) const {
    for (const TMetaClass* C = this; C; C = C->FParent)
        if (C == Other) return true;
    return false;
}

TComponent* TMetaClass::Create(TComponent* AOwner) const {
    if (!FCreate)
        throw EInvalidOperation(_D("Cannot create an instance of abstract class ") + FClassName);
    return FCreate(AOwner);
}

namespace {
// Properties added to any class so far; 0 is never current, so a class merges at least once.
uint64_t MetaClassPropertiesAdded = 1;
} // namespace

const std::vector<const TPropInfo*>& TMetaClass::Properties() const {
    if (FAllPropsAdded == MetaClassPropertiesAdded) return FAllProps;
    std::vector<const TPropInfo*> R =
        FParent ? FParent->Properties() : std::vector<const TPropInfo*>{};
    // A property published again by a descendant takes the ancestor's place.
    std::unordered_map<String, size_t> Place;
    for (size_t I = 0; I < R.size(); ++I)
        Place.try_emplace(AnsiUpperCase(R[I]->Name), I);
    for (const TPropInfo& P : FProps) {
        auto [It, Added] = Place.try_emplace(AnsiUpperCase(P.Name), R.size());
        if (Added)
            R.push_back(&P);
        else
            R[It->second] = &P;
    }
    FAllProps = std::move(R);
    FAllPropsAdded = MetaClassPropertiesAdded;
    return FAllProps;
}

namespace {
// Lets a table keyed by names in capitals be searched with a view of them.
struct TNameHash {
    using is_transparent = void;
    size_t operator()(StringView S) const { return std::hash<StringView>{}(S); }
};
template <class T> using TByName = std::unordered_map<String, T, TNameHash, std::equal_to<>>;
} // namespace

struct TMetaClass::TIndex {
    TByName<const TPropInfo*> Props;
    TByName<const TFieldInfo*> Fields;
    TByName<const TMethodInfo*> Methods;
    TByName<TMetaClass*> FieldClasses;

    void Add(const TPropInfo& P) { Props.try_emplace(AnsiUpperCase(P.Name), &P); }
    void Add(const TFieldInfo& F) {
        Fields.try_emplace(AnsiUpperCase(F.Name), &F);
        FieldClasses.try_emplace(AnsiUpperCase(F.ClassType().ClassName()), &F.ClassType());
    }
    void Add(const TMethodInfo& M) { Methods.try_emplace(AnsiUpperCase(M.Name), &M); }
};

TMetaClass::TMetaClass(String AClassName, TMetaClass* AParent, TConstructor ACreate,
                       const TResourceTable* AResources)
    : FClassName(std::move(AClassName)), FParent(AParent), FCreate(ACreate),
      FResources(AResources) {}

TMetaClass::~TMetaClass() = default;

TMetaClass::TIndex& TMetaClass::Index() const {
    if (!FIndex) {
        FIndex = std::make_unique<TIndex>();
        for (const TPropInfo& P : FProps)
            FIndex->Add(P);
        for (const TFieldInfo& F : FFields)
            FIndex->Add(F);
        for (const TMethodInfo& M : FMethods)
            FIndex->Add(M);
    }
    return *FIndex;
}

TPropInfo& TMetaClass::AddProperty(TPropInfo Prop) {
    TPropInfo& P = FProps.emplace_back(std::move(Prop));
    ++MetaClassPropertiesAdded;
    if (FIndex) FIndex->Add(P);
    return P;
}

void TMetaClass::AddField(TFieldInfo Field) {
    FFields.push_back(std::move(Field));
    if (FIndex) FIndex->Add(FFields.back());
}

void TMetaClass::AddMethod(TMethodInfo Method) {
    FMethods.push_back(std::move(Method));
    if (FIndex) FIndex->Add(FMethods.back());
}

namespace {
// The nearest class's entry of that name, from each class's own index.
template <class T, class Member>
T Nearest(const TMetaClass* C, const String& Name, Member Of,
          TMetaClass* (TMetaClass::*Parent)() const) {
    // Every component that joins or leaves an owner asks for its field: the name is
    // put in capitals on the stack, and the classes of the chain that publish nothing
    // of the kind are passed without hashing it.
    return WithUpperCase(Name, [&](StringView Key) -> T {
        for (; C; C = (C->*Parent)()) {
            const auto& Map = Of(C);
            if (Map.empty()) continue;
            if (auto It = Map.find(Key); It != Map.end()) return It->second;
        }
        return nullptr;
    });
}
} // namespace

const TPropInfo* TMetaClass::FindProperty(const String& Name) const {
    return Nearest<const TPropInfo*>(
        this, Name, [](const TMetaClass* C) -> auto& { return C->Index().Props; },
        &TMetaClass::ClassParent);
}

const TFieldInfo* TMetaClass::FindField(const String& Name) const {
    return Nearest<const TFieldInfo*>(
        this, Name, [](const TMetaClass* C) -> auto& { return C->Index().Fields; },
        &TMetaClass::ClassParent);
}

const TMethodInfo* TMetaClass::FindMethod(const String& Name) const {
    return Nearest<const TMethodInfo*>(
        this, Name, [](const TMetaClass* C) -> auto& { return C->Index().Methods; },
        &TMetaClass::ClassParent);
}

TMetaClass* TMetaClass::FindFieldClass(const String& ClassName) const {
    return Nearest<TMetaClass*>(
        this, ClassName, [](const TMetaClass* C) -> auto& { return C->Index().FieldClasses; },
        &TMetaClass::ClassParent);
}

const TMethodInfo* TMetaClass::FindMethodByCode(TCodePtr Code) const {
    for (const TMetaClass* C = this; C; C = C->FParent)
        for (const TMethodInfo& M : C->FMethods)
            if (M.Code == Code) return &M;
    return nullptr;
}

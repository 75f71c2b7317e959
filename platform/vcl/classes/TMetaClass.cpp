#include "vcl/classes/TMetaClass.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/TComponent.h"

#include <algorithm>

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

std::vector<const TPropInfo*> TMetaClass::Properties() const {
    std::vector<const TPropInfo*> R =
        FParent ? FParent->Properties() : std::vector<const TPropInfo*>{};
    // A property published again by a descendant takes the ancestor's place.
    for (const TPropInfo& P : FProps) {
        auto It = std::find_if(R.begin(), R.end(),
                               [&](const TPropInfo* Q) { return SameText(Q->Name, P.Name); });
        if (It != R.end())
            *It = &P;
        else
            R.push_back(&P);
    }
    return R;
}

const TPropInfo* TMetaClass::FindProperty(const String& Name) const {
    for (const TMetaClass* C = this; C; C = C->FParent)
        for (const TPropInfo& P : C->FProps)
            if (SameText(P.Name, Name)) return &P;
    return nullptr;
}

const TFieldInfo* TMetaClass::FindField(const String& Name) const {
    for (const TMetaClass* C = this; C; C = C->FParent)
        for (const TFieldInfo& F : C->FFields)
            if (SameText(F.Name, Name)) return &F;
    return nullptr;
}

const TMethodInfo* TMetaClass::FindMethod(const String& Name) const {
    for (const TMetaClass* C = this; C; C = C->FParent)
        for (const TMethodInfo& M : C->FMethods)
            if (SameText(M.Name, Name)) return &M;
    return nullptr;
}

const TMethodInfo* TMetaClass::FindMethodByCode(TCodePtr Code) const {
    for (const TMetaClass* C = this; C; C = C->FParent)
        for (const TMethodInfo& M : C->FMethods)
            if (M.Code == Code) return &M;
    return nullptr;
}

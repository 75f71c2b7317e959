// The control records and the lookups by name.
#include "component/Scalvane.h"

void TScalvane::DisposeCtrlInfo(PCtrlInfo Info) {
    if (!Info) return;
    delete Info->Font;
    delete Info;
}

// Linear and exact: the first record whose name matches, case-sensitively. A faster
// index can replace the scan here without touching a caller.
int TScalvane::IndexOfCtrl(const String& Name) const {
    for (int I = 0; I < FCtrls->Count(); ++I)
        if (static_cast<PCtrlInfo>(FCtrls->Items(I))->Name == Name) return I;
    return -1;
}

int TScalvane::IndexOfChildCtrl(const String& ParentName, const String& Name) const {
    for (int I = 0; I < FChildCtrls->Count(); ++I) {
        auto* R = static_cast<PCtrlInfo>(FChildCtrls->Items(I));
        if (R->ParentName == ParentName && R->Name == Name) return I;
    }
    return -1;
}

void TScalvane::GetFontSetting(TFont*& Font, TComponent* Component) {
    Font = nullptr;
    const TPropInfo* P = Component->ClassType().FindProperty(_D("Font"));
    if (!P || P->PropType->Kind != TTypeKind::tkClass) return;
    auto* Source = DynamicCast<TFont>(P->GetObj(Component));
    if (!Source) return;
    Font = new TFont;
    Font->Assign(Source);
}

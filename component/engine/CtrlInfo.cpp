// The control records and the lookups by name.
#include "component/Scalvane.h"

void TScalvane::DisposeCtrlInfo(PCtrlInfo Info) {
    if (!Info) return;
    delete Info->Font;
    delete Info;
}

// The first record whose name matches exactly, case-sensitively, as a scan from
// the front would find it.
int TScalvane::IndexOfCtrl(const String& Name) const {
    return FLinearLookups ? TCtrlIndex::Scan(*FCtrls, {}, Name)
                          : FCtrlIndex.Find(*FCtrls, {}, Name);
}

int TScalvane::IndexOfChildCtrl(const String& ParentName, const String& Name) const {
    return FLinearLookups ? TCtrlIndex::Scan(*FChildCtrls, ParentName, Name)
                          : FChildIndex.Find(*FChildCtrls, ParentName, Name);
}

void TScalvane::FileCtrlInfo(TList* List, PCtrlInfo Info) {
    (List == FCtrls ? FCtrlIndex : FChildIndex).Appended(*Info, List->Add(Info));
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

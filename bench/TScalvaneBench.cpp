/*
 * Works on the component's own lists and indexes, to tell which controls have records and to take
 * a capture back.
 */
#include "TScalvaneBench.h"

#include "component/window/ScalvaneUnit.h"
#include "vcl/controls/TControl.h"

std::vector<TControl*> TScalvaneBench::RecordedControls() const {
    std::vector<TControl*> R;
    TComponent* Form = FS.Owner();
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        auto* C = DynamicCast<TControl>(Form->Components(I));
        // Only the form's own components are looked at; a frame's inner controls belong to the
        // frame.
        if (C && FS.IndexOfCtrl(C->Name()) >= 0) R.push_back(C);
    }
    return R;
}

bool TScalvaneBench::IsFontScaled(TControl* Control) const {
    int Index = FS.IndexOfCtrl(Control->Name());
    return Index >= 0 && static_cast<PCtrlInfo>(FS.FCtrls->Items(Index))->Font;
}

void TScalvaneBench::ForgetCapture() {
    FS.StopInterception();
    if (FS.FSelfPointer) UnlistInstance(&FS);
    // Cleared so that a repeated call does not unlist twice.
    FS.FSelfPointer = nullptr;
    FS.FCtrlIndex.Clear();
    FS.FChildIndex.Clear();
    for (TList* L : {FS.FCtrls, FS.FChildCtrls}) {
        // The list holds bare pointers, so the records are freed before it is cleared.
        for (int I = 0; I < L->Count(); ++I)
            TScalvane::DisposeCtrlInfo(static_cast<PCtrlInfo>(L->Items(I)));
        L->Clear();
    }
    delete FS.FOwnerFont;
    FS.FOwnerFont = nullptr;
}

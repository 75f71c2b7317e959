// Controls the application creates or frees after loading: records made from
// their present geometry divided by the last factors, and records dropped.
#include "component/Scalvane.h"
#include "component/engine/Rounding.h"
#include "rtl/SysUtils.h"
#include "vcl/forms/TCustomForm.h"
#include "vcl/forms/TFrame.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {
const String AutoNamePrefix = _D("ScalvaneAdd");

int32_t OwnedSum(TComponent* Form, int32_t Count) {
    int32_t Sum = 0;
    for (int I = 0; I < Count; ++I)
        Sum += Form->Components(I)->ComponentCount();
    return Sum;
}
} // namespace

void TScalvane::DynamicAdd() {
    if (Designing() || !Owner()) return; // a design-mode instance has no records to keep
    AddNewControls(0, 0);
}

void TScalvane::DynamicDelete() {
    if (Designing() || !Owner()) return;
    DeleteMissingControls(0, 0);
}

void TScalvane::SyncControlRecords() {
    TComponent* Form = Owner();
    int32_t Count = Form->ComponentCount();
    if (Count == FCtlCnt) return;
    int32_t Sum = OwnedSum(Form, Count);
    if (Sum == FChildCtlCnt) return;
    // Both counts changed; the totals tell whether controls came or went.
    if (FCtlCnt + FChildCtlCnt < Count + Sum)
        AddNewControls(Count, Sum);
    else
        DeleteMissingControls(Count, Sum);
}

void TScalvane::AddNewControls(int32_t Count, int32_t Sum) {
    TComponent* Form = Owner();
    if (Count == 0) Count = Form->ComponentCount();
    if (Sum == 0) Sum = OwnedSum(Form, Count);
    for (int I = 0; I < Count; ++I) {
        auto* C = DynamicCast<TControl>(Form->Components(I));
        // A control with a record is skipped with all it owns.
        if (!C || IsNoResizeCtl(C->Name()) || IndexOfCtrl(C->Name()) >= 0) continue;
        int32_t Cc = C->ComponentCount();
        if (Cc > 0 && !C->Is<TFrame>()) Cc = 0;
        AddCtrlInfo(C, String(), Cc);
        for (int J = 0; J < Cc; ++J) {
            auto* D = DynamicCast<TControl>(C->Components(J));
            if (D && !IsNoResizeCtl(D->Name()) && IndexOfChildCtrl(C->Name(), D->Name()) < 0)
                AddCtrlInfo(D, C->Name(), 0);
        }
    }
    FCtlCnt = Count;
    FChildCtlCnt = Sum;
}

void TScalvane::AddCtrlInfo(TControl* Control, const String& ParentName, int32_t ChildCount) {
    ++FAddCnt;
    if (Trim(Control->Name()).empty())
        Control->SetName(AutoNamePrefix + Format(_D("%.4d"), {FAddCnt}));
    // Renaming an unnamed control made its text the automatic name; that text goes.
    if (IsPublishedProp(Control, _D("Caption")) && Control->Caption().starts_with(AutoNamePrefix))
        Control->SetCaption(String());
    if (IsPublishedProp(Control, _D("Text")) && Control->Text().starts_with(AutoNamePrefix))
        Control->SetText(String());
    auto* R = new TCtrlInfo;
    R->Name = Control->Name();
    if (FPrevScaleX != 0) {
        R->Left = RoundHalfTrunc(Control->Left() / FPrevScaleX);
        R->Width = RoundHalfTrunc(Control->Width() / FPrevScaleX);
    }
    if (FPrevScaleY != 0) {
        R->Top = RoundHalfTrunc(Control->Top() / FPrevScaleY);
        R->Height = RoundHalfTrunc(Control->Height() / FPrevScaleY);
    }
    R->OldLeft = Control->Left();
    R->OldTop = Control->Top();
    R->OldWidth = Control->Width();
    R->OldHeight = Control->Height();
    GetFontSetting(R->Font, Control);
    R->ParentFont = R->OrgParentFont = true;
    if (R->Font) {
        R->ParentFont = R->OrgParentFont = Control->ParentFont();
        if (FPrevScaleF != 0) {
            R->Font->SetSize(RoundHalfTrunc(Control->Font()->Size() / FPrevScaleF));
            R->OldFontSize = Control->Font()->Size();
        }
    }
    R->ParentName = ParentName;
    R->ChildCtlCnt = ChildCount;
    FileCtrlInfo(ParentName.empty() ? FCtrls : FChildCtrls, R);
}

void TScalvane::DeleteMissingControls(int32_t Count, int32_t Sum) {
    TComponent* Form = Owner();
    if (Count == 0) Count = Form->ComponentCount();
    if (Sum == 0) Sum = OwnedSum(Form, Count);
    // A form's names are unique but for the empty one, so the control of a name is its
    // only component of that name, if a control. Records follow the form's order, so it
    // is mostly a step or two past the last one found; the form's index finds the rest.
    int Cursor = 0;
    bool UnnamedSought = false;
    TControl* FirstUnnamed = nullptr;
    auto ControlNamed = [&](const String& Name) -> TControl* {
        if (Name.empty()) {
            if (!UnnamedSought) {
                UnnamedSought = true;
                for (int I = 0; I < Count && !FirstUnnamed; ++I) {
                    auto* C = DynamicCast<TControl>(Form->Components(I));
                    if (C && C->Name().empty()) FirstUnnamed = C;
                }
            }
            return FirstUnnamed;
        }
        for (int I = Cursor; I < Count && I < Cursor + 4; ++I) {
            TComponent* C = Form->Components(I);
            if (C->Name() == Name) {
                Cursor = I + 1;
                return DynamicCast<TControl>(C);
            }
        }
        TComponent* C = Form->FindComponent(Name);
        return C && C->Name() == Name ? DynamicCast<TControl>(C) : nullptr;
    };
    // A frame's child records follow its own record, and one another in the frame's
    // order: both are found from where the last was, so that the cost follows the size
    // of the form rather than its square, and nothing is built for a form that lost none.
    struct TLiveFrame {
        PCtrlInfo Record;
        TControl* Control;
    };
    std::vector<TLiveFrame> LiveFrames;
    std::unordered_set<StringView> GoneFrames;
    std::vector<PCtrlInfo> Dropped;
    const int N = FCtrls->Count();
    for (int K = 0; K < N; ++K) {
        auto* R = static_cast<PCtrlInfo>(FCtrls->Items(K));
        TControl* C = ControlNamed(R->Name);
        if (!C) {
            // The control is gone or renamed: its record goes, and a frame's children with it.
            if (R->ChildCtlCnt > 0) GoneFrames.insert(R->Name);
            FCtrls->SetItems(K, nullptr);
            Dropped.push_back(R);
            continue;
        }
        if (C->ComponentCount() > 0 && C->Is<TFrame>()) LiveFrames.push_back({R, C});
    }
    size_t FrameCursor = 0;
    std::unordered_map<StringView, size_t> FrameIndex; // made only if the order fails
    auto FrameNamed = [&](const String& Name) -> TLiveFrame* {
        for (size_t I = FrameCursor; I < LiveFrames.size() && I < FrameCursor + 4; ++I)
            if (LiveFrames[I].Record->Name == Name) {
                FrameCursor = I;
                return &LiveFrames[I];
            }
        if (FrameIndex.empty())
            for (size_t I = LiveFrames.size(); I-- > 0;)
                FrameIndex[LiveFrames[I].Record->Name] = I;
        auto It = FrameIndex.find(Name);
        if (It == FrameIndex.end()) return nullptr;
        FrameCursor = It->second;
        return &LiveFrames[It->second];
    };
    // Whether a frame owns a component of exactly this name (the unnamed one included).
    auto Owns = [](TControl* Frame, const String& Name) {
        if (Name.empty()) {
            for (int J = 0; J < Frame->ComponentCount(); ++J)
                if (Frame->Components(J)->Name().empty()) return true;
            return false;
        }
        TComponent* D = Frame->FindComponent(Name);
        return D && D->Name() == Name;
    };
    const int Children = FChildCtrls->Count();
    for (int M = 0; M < Children; ++M) {
        auto* Q = static_cast<PCtrlInfo>(FChildCtrls->Items(M));
        if (!GoneFrames.empty() && GoneFrames.contains(Q->ParentName)) {
            FChildCtrls->SetItems(M, nullptr);
            Dropped.push_back(Q);
            continue;
        }
        // A record whose frame has no record, or is no frame, stays as it is.
        TLiveFrame* F = LiveFrames.empty() ? nullptr : FrameNamed(Q->ParentName);
        if (!F || Owns(F->Control, Q->Name)) continue;
        FChildCtrls->SetItems(M, nullptr);
        Dropped.push_back(Q);
        if (--F->Record->ChildCtlCnt < 0) F->Record->ChildCtlCnt = 0;
    }
    // The dropped records outlive the packing: the indexes' keys are their names.
    FCtrlIndex.Pack(*FCtrls);
    FChildIndex.Pack(*FChildCtrls);
    for (PCtrlInfo Q : Dropped)
        DisposeCtrlInfo(Q);
    FCtlCnt = Count;
    FChildCtlCnt = Sum;
}

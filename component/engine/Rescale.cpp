// The rescale pass: every recorded control placed at its reference geometry times
// the factors of the new client size, fonts scaled when that is on.
#include "component/Scalvane.h"
#include "component/engine/Rounding.h"
#include "vcl/forms/TCustomForm.h"
#include "vcl/forms/TFrame.h"

namespace {
// Ends the window-update lock however the pass ends.
struct TUpdateLock {
    explicit TUpdateLock(HWND Wnd) { LockWindowUpdate(Wnd); }
    ~TUpdateLock() { LockWindowUpdate(nullptr); }
    TUpdateLock(const TUpdateLock&) = delete;
    TUpdateLock& operator=(const TUpdateLock&) = delete;
};
} // namespace

void TScalvane::RescaleControls(HWND Wnd, unsigned ClientWidth, unsigned ClientHeight,
                                double& XScale, double& YScale) {
    TCustomForm* Form = OwnerForm();
    double Sx = 1.0, Sy = 1.0;
    // An axis without a reference size keeps its factor of 1.0.
    if (FRunDpiW != 0 && FOwnerWidth != 0)
        Sx = (static_cast<double>(ClientWidth) / FOwnerWidth) *
             (static_cast<double>(FDesignDpiW) / FRunDpiW);
    if (FRunDpiH != 0 && FOwnerHeight != 0)
        Sy = (static_cast<double>(ClientHeight) / FOwnerHeight) *
             (static_cast<double>(FDesignDpiH) / FRunDpiH);
    const double Sf = Sx > Sy ? Sy : Sx;

    SyncControlRecords();

    if (FResizeFont && !IsNoResizeFntCtl(Form->Name()) && FOwnerFont)
        Form->Font()->SetSize(RoundHalfTrunc(FOwnerFont->Size() * Sf));

    {
        TUpdateLock Lock(Wnd);
        const int Count = Form->ComponentCount();
        for (int I = 0; I < Count; ++I) {
            auto* C = DynamicCast<TControl>(Form->Components(I));
            if (!C || IsNoResizeCtl(C->Name())) continue;
            int Index = IndexOfCtrl(C->Name());
            if (Index < 0) continue;
            auto* R = static_cast<PCtrlInfo>(FCtrls->Items(Index));
            PlaceControl(C, R, Sx, Sy, Sf);
            // Stored after each control, so that later reference fonts taken again in
            // this pass, those of this control's frame children included, use it.
            FPrevScaleX = Sx;
            FPrevScaleY = Sy;
            FPrevScaleF = Sf;
            SwitchParentFont(false, R, C);
            if (C->ComponentCount() >= 1 && C->Is<TFrame>())
                for (int J = 0; J < C->ComponentCount(); ++J) {
                    auto* D = DynamicCast<TControl>(C->Components(J));
                    if (!D || IsNoResizeCtl(D->Name())) continue;
                    int ChildIndex = IndexOfChildCtrl(C->Name(), D->Name());
                    if (ChildIndex < 0) continue;
                    auto* R2 = static_cast<PCtrlInfo>(FChildCtrls->Items(ChildIndex));
                    PlaceControl(D, R2, Sx, Sy, Sf);
                    SwitchParentFont(false, R2, D);
                }
        }
    }
    XScale = Sx;
    YScale = Sy;
}

void TScalvane::PlaceControl(TControl* X, PCtrlInfo Q, double Sx, double Sy, double Sf) {
    SwitchParentFont(true, Q, X);
    if (FResizeFont && !IsNoResizeFntCtl(X->Name()) && Q->Font) {
        X->Font()->SetSize(TruncToInt(Q->Font->Size() * Sf));
        if (X->Font()->Size() == 0) X->Font()->SetSize(1);
    }
    X->SetTop(RoundHalfTrunc(Q->Top * Sy));
    X->SetLeft(RoundHalfTrunc(Q->Left * Sx));
    X->SetWidth(RoundHalfTrunc(Q->Width * Sx));
    X->SetHeight(RoundHalfTrunc(Q->Height * Sy));
    // A value of exactly 0 is moved one pixel in; each test reads the control anew.
    if (X->Top() == 0) X->SetTop(1);
    if (X->Left() == 0) X->SetLeft(1);
    if (X->Width() == 0) X->SetWidth(1);
    if (X->Height() == 0) X->SetHeight(1);
    Q->OldTop = X->Top();
    Q->OldLeft = X->Left();
    Q->OldWidth = X->Width();
    Q->OldHeight = X->Height();
    if (Q->Font) Q->OldFontSize = X->Font()->Size();
}

// A change of a control's font cuts it loose from its parent's font, so ParentFont
// is saved before the change and given back after it.
void TScalvane::SwitchParentFont(bool Before, PCtrlInfo R, TControl* C) {
    if (!R->Font) return;
    if (!Before) {
        C->SetParentFont(R->ParentFont);
        return;
    }
    R->ParentFont = C->ParentFont();
    C->SetParentFont(false);
    if (R->ParentFont != R->OrgParentFont) {
        // The application switched ParentFont since the reference font was taken.
        if (FPrevScaleF != 0) {
            R->Font->SetSize(RoundHalfTrunc(C->Font()->Size() / FPrevScaleF));
            R->OldFontSize = C->Font()->Size();
        }
        R->OrgParentFont = R->ParentFont;
    }
}

// Load-time capture: the records, the correction for the screen's pixels per inch,
// and the hand-over to the message interception.
#include "component/Scalvane.h"
#include "component/engine/Rounding.h"
#include "component/window/ScalvaneUnit.h"
#include "rtl/Diagnostics.h"
#include "vcl/forms/TCustomForm.h"
#include "vcl/forms/TFrame.h"

PCtrlInfo TScalvane::CaptureCtrlInfo(TControl* C, double Rx, const String& ParentName,
                                     int32_t ChildCount) {
    auto* R = new TCtrlInfo;
    R->Name = C->Name();
    GetFontSetting(R->Font, C);
    R->ParentFont = true;
    R->OrgParentFont = true;
    if (R->Font) {
        R->ParentFont = R->OrgParentFont = C->ParentFont();
        // A control that follows its parent's font is not corrected itself.
        if (!C->ParentFont()) C->Font()->SetSize(RoundHalfTrunc(C->Font()->Size() / Rx));
        R->Font->SetSize(C->Font()->Size());
        R->OldFontSize = C->Font()->Size();
    }
    R->Left = C->Left();
    R->Top = C->Top();
    R->Width = C->Width();
    R->Height = C->Height();
    R->ParentName = ParentName;
    R->ChildCtlCnt = ChildCount;
    return R;
}

namespace {
// Places a control for the pixels-per-inch ratio and takes what it shows as its reference.
void PlaceForDpi(TControl* C, PCtrlInfo R, double Fx, double Fy) {
    C->SetLeft(RoundHalfTrunc(R->Left / Fx));
    C->SetTop(RoundHalfTrunc(R->Top / Fy));
    C->SetWidth(RoundHalfTrunc(R->Width / Fx));
    C->SetHeight(RoundHalfTrunc(R->Height / Fy));
    R->Left = R->OldLeft = C->Left();
    R->Top = R->OldTop = C->Top();
    R->Width = R->OldWidth = C->Width();
    R->Height = R->OldHeight = C->Height();
}
} // namespace

void TScalvane::Loaded() {
    TComponent::Loaded();
    if (Designing()) return;
    TCustomForm* Form = OwnerForm();
    FOwnerWidth = FDesignFrmW;
    FOwnerHeight = FDesignFrmH;
    HDC DC = GetDC(nullptr);
    FRunDpiW = GetDeviceCaps(DC, LOGPIXELSX);
    FRunDpiH = GetDeviceCaps(DC, LOGPIXELSY);
    ReleaseDC(nullptr, DC);
    // No division by zero: a screen without pixels per inch is taken to match the
    // design, and missing design metrics are taken from the form as it stands.
    if (FRunDpiW <= 0) FRunDpiW = FDesignDpiW > 0 ? FDesignDpiW : 96;
    if (FRunDpiH <= 0) FRunDpiH = FDesignDpiH > 0 ? FDesignDpiH : 96;
    if (FDesignDpiW <= 0) FDesignDpiW = FRunDpiW;
    if (FDesignDpiH <= 0) FDesignDpiH = FRunDpiH;
    if (Form && FOwnerWidth <= 0) FOwnerWidth = Form->ClientWidth();
    if (Form && FOwnerHeight <= 0) FOwnerHeight = Form->ClientHeight();
    const double Rx = static_cast<double>(FDesignDpiW) / FRunDpiW;
    const double Ry = static_cast<double>(FDesignDpiH) / FRunDpiH;

    FSelfPointer = Owner() ? Owner()->FieldAddress(Name()) : nullptr;
    // Without a form that holds it in a field, or a started unit, the component stays inert.
    if (!FSelfPointer || !Form || !InstanceList) {
        // The developer hears of it: a form that does not resize is hard to explain.
        if (Owner() && !FSelfPointer)
            Warning(Name() + _D(" (TScalvane) stays inert: ") + Owner()->ClassName() +
                    _D(" has no published field ") + Name() +
                    _D(", through which the component finds itself"));
        FSelfPointer = nullptr;
        return;
    }
    FOwnerFormName = Form->Name();
    FOwnerHandle = Form->Handle();
    ListInstance(this);

    GetFontSetting(FOwnerFont, Form);
    Form->Font()->SetSize(RoundHalfTrunc(Form->Font()->Size() / Rx));
    if (FOwnerFont) FOwnerFont->SetSize(Form->Font()->Size());

    const int Count = Form->ComponentCount();
    int32_t Sum = 0;
    for (int I = 0; I < Count; ++I) {
        TComponent* C = Form->Components(I);
        int32_t Cc = C->ComponentCount();
        if (Cc > 0) {
            Sum += Cc;
            if (!C->Is<TFrame>()) Cc = 0;
        }
        auto* Ctl = DynamicCast<TControl>(C);
        if (!Ctl || IsNoResizeCtl(Ctl->Name())) continue;
        FileCtrlInfo(FCtrls, CaptureCtrlInfo(Ctl, Rx, String(), Cc));
        for (int J = 0; J < Cc; ++J) {
            auto* D = DynamicCast<TControl>(C->Components(J));
            if (D && !IsNoResizeCtl(D->Name()))
                FileCtrlInfo(FChildCtrls, CaptureCtrlInfo(D, Rx, Ctl->Name(), 0));
        }
    }

    double Fx = Rx, Fy = Ry;
    // Dialogs and borderless forms without a start size keep their geometry, unless
    // a borderless form is maximized.
    if ((Form->BorderStyle() == bsNone || Form->BorderStyle() == bsDialog) && FFormWidth == 0 &&
        FFormHeight == 0)
        Fx = Fy = 1.0;
    if (Form->BorderStyle() == bsNone && Form->WindowState() == wsMaximized) {
        Fx = Rx;
        Fy = Ry;
    }

    for (int I = 0; I < Count; ++I) {
        auto* C = DynamicCast<TControl>(Form->Components(I));
        if (!C || IsNoResizeCtl(C->Name())) continue;
        int Index = IndexOfCtrl(C->Name());
        if (Index < 0) continue;
        PlaceForDpi(C, static_cast<PCtrlInfo>(FCtrls->Items(Index)), Fx, Fy);
        if (C->ComponentCount() > 0 && C->Is<TFrame>())
            for (int J = 0; J < C->ComponentCount(); ++J) {
                auto* D = DynamicCast<TControl>(C->Components(J));
                if (!D || IsNoResizeCtl(D->Name())) continue;
                int ChildIndex = IndexOfChildCtrl(C->Name(), D->Name());
                if (ChildIndex >= 0)
                    PlaceForDpi(D, static_cast<PCtrlInfo>(FChildCtrls->Items(ChildIndex)), Fx, Fy);
            }
    }

    FCtlCnt = Count;
    FChildCtlCnt = Sum;
    StartInterception();
}

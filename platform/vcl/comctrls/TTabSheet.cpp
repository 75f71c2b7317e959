/*
 * Keeps a sheet and its page control in step. The sheet holds no pointer of its own to the
 * control: PageControl derives it from the parent, so SetPageControl is just SetParent, and
 * SetParent tells the old and the new control of the move. The order of the pages is the
 * control's, which PageIndex searches and SetPageIndex asks to change.
 */
#include "vcl/comctrls/TTabSheet.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/comctrls/TPageControl.h"

TMetaClass& TTabSheet::StaticClass() {
    static TMetaClass M(_D("TTabSheet"), &TWinControl::StaticClass(), &CreateComponent<TTabSheet>);
    static const bool Filled =
        (TClassBuilder<TTabSheet>(M)
             .Int(_D("Left"), &TTabSheet::Left, &TTabSheet::SetLeft)
             .NotStored()
             .Int(_D("Top"), &TTabSheet::Top, &TTabSheet::SetTop)
             .NotStored()
             .Int(_D("Width"), &TTabSheet::Width, &TTabSheet::SetWidth)
             .NotStored()
             .Int(_D("Height"), &TTabSheet::Height, &TTabSheet::SetHeight)
             .NotStored()
             .Str(_D("Caption"), &TTabSheet::Caption, &TTabSheet::SetCaption)
             .Bool(_D("Enabled"), &TTabSheet::Enabled, &TTabSheet::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TTabSheet::Font, &TTabSheet::SetFont)
             .Stored(&TTabSheet::IsFontStored)
             .Int(_D("ImageIndex"), &TTabSheet::ImageIndex, &TTabSheet::SetImageIndex, 0)
             .Str(_D("ImageName"), &TTabSheet::ImageName, &TTabSheet::SetImageName)
             .Obj<TPadding>(_D("Padding"), &TTabSheet::Padding, &TTabSheet::SetPadding)
             .Bool(_D("ParentFont"), &TTabSheet::ParentFont, &TTabSheet::SetParentFont, true)
             .Int(_D("PageIndex"), &TTabSheet::PageIndex, &TTabSheet::SetPageIndex)
             .NotStored()
             .Bool(_D("TabVisible"), &TTabSheet::TabVisible, &TTabSheet::SetTabVisible, true)
             .Event(_D("OnHide"), TypeInfoTNotifyEvent(), &TTabSheet::FOnHide)
             .Event(_D("OnShow"), TypeInfoTNotifyEvent(), &TTabSheet::FOnShow),
         true);
    (void)Filled;
    return M;
}

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
    FControlStyle << csAcceptsControls;
    // Hidden at first, since only the active page is to show.
    SetVisible(false);
}

TTabSheet::~TTabSheet() {
    // A page control that is going itself has let its pages go already.
    if (TPageControl* P = PageControl()) P->PageRemoved(this);
}

// Null when the parent is some other kind of control, so callers test the result before using it.
TPageControl* TTabSheet::PageControl() const {
    return DynamicCast<TPageControl>(Parent());
}

void TTabSheet::SetPageControl(TPageControl* Value) {
    SetParent(Value);
}

int TTabSheet::PageIndex() const {
    TPageControl* P = PageControl();
    if (!P) return -1;
    for (int I = 0; I < P->PageCount(); ++I)
        if (P->Pages(I) == this) return I;
    // Reached when the control does not list the sheet, as can happen within SetParent before
    // PageInserted has run.
    return -1;
}

void TTabSheet::SetPageIndex(int Value) {
    if (TPageControl* P = PageControl()) P->MovePage(this, Value);
}

void TTabSheet::SetParent(TWinControl* AParent) {
    // Read before the base call, since PageControl follows Parent and would name the new control
    // afterwards.
    TPageControl* Old = PageControl();
    TWinControl::SetParent(AParent);
    // The old control is told once the parent has changed. With a null AParent this is the last
    // step, as there is no new control to tell.
    if (Old) Old->PageRemoved(this);
    if (TPageControl* P = PageControl()) P->PageInserted(this);
}

void TTabSheet::SetTabVisible(bool Value) {
    if (Value == FTabVisible) return;
    FTabVisible = Value;
    // The sheet stays with its control, so null is passed in place of a leaving page.
    if (TPageControl* P = PageControl()) P->PageRemoved(nullptr);
}

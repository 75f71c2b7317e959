/*
 * Shows one page at a time behind a row of tabs and works out where tabs and pages lie. FPages
 * holds the order and FActivePage the page on show; sheets enter and leave through PageInserted
 * and PageRemoved. A choice by the user passes SelectPage, where it may be refused, and then
 * SetActivePage, which switches visibility, realigns and fires OnChange. While a form loads,
 * SetActivePage only records the page, and Loaded applies it at the end. The room for the pages
 * comes from AdjustClientRect, whose insets rest on TabRowHeight.
 */
#include "vcl/comctrls/TPageControl.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/comctrls/TTabSheet.h"

#include <algorithm>

TMetaClass& TPageControl::StaticClass() {
    static TMetaClass M(_D("TPageControl"), &TWinControl::StaticClass(),
                        &CreateComponent<TPageControl>);
    static const bool Filled =
        (TClassBuilder<TPageControl>(M)
             .Obj<TTabSheet>(_D("ActivePage"), &TPageControl::ActivePage,
                             &TPageControl::SetActivePage)
             .Ord(_D("Align"), TypeInfoTAlign, &TPageControl::Align, &TPageControl::SetAlign,
                  alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TPageControl::Anchors,
                  &TPageControl::SetAnchors)
             .Stored(&TPageControl::IsAnchorsStored)
             .Obj<TSizeConstraints>(_D("Constraints"), &TPageControl::Constraints,
                                    &TPageControl::SetConstraints)
             .Bool(_D("Enabled"), &TPageControl::Enabled, &TPageControl::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TPageControl::Font, &TPageControl::SetFont)
             .Stored(&TPageControl::IsFontStored)
             .Bool(_D("HotTrack"), &TPageControl::HotTrack, &TPageControl::SetHotTrack, false)
             .Bool(_D("MultiLine"), &TPageControl::MultiLine, &TPageControl::SetMultiLine, false)
             .Bool(_D("ParentFont"), &TPageControl::ParentFont, &TPageControl::SetParentFont, true)
             .Int(_D("TabHeight"), &TPageControl::TabHeight, &TPageControl::SetTabHeight, 0)
             .Int(_D("TabOrder"), &TPageControl::TabOrder, &TPageControl::SetTabOrder, -1)
             .Stored(&TPageControl::IsTabOrderStored)
             .Ord(_D("TabPosition"), TypeInfoTTabPosition, &TPageControl::TabPosition,
                  &TPageControl::SetTabPosition, tpTop)
             .Bool(_D("TabStop"), &TPageControl::TabStop, &TPageControl::SetTabStop, true)
             .Int(_D("TabWidth"), &TPageControl::TabWidth, &TPageControl::SetTabWidth, 0)
             .Ord(_D("Style"), TypeInfoTTabStyle, &TPageControl::Style, &TPageControl::SetStyle,
                  tsTabs)
             .Bool(_D("Visible"), &TPageControl::Visible, &TPageControl::SetVisible, true)
             .Event(_D("OnChange"), TypeInfoTNotifyEvent(), &TPageControl::FOnChange)
             .Event(_D("OnChanging"), TChangingEvent::TypeInfo(_D("TTabChangingEvent")),
                    &TPageControl::FOnChanging),
         true);
    (void)Filled;
    return M;
}

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
    FControlStyle << csAcceptsControls;
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
    // The pages go with the control's other children; none is shown again.
    FPages.clear();
    FActivePage = nullptr;
}

TTabSheet* TPageControl::Pages(int Index) const {
    if (Index < 0 || Index >= PageCount())
        throw EListError(Format(_D("List index out of bounds (%d)"), {Index}));
    return FPages[static_cast<size_t>(Index)];
}

int TPageControl::ActivePageIndex() const {
    for (int I = 0; I < PageCount(); ++I)
        if (FPages[static_cast<size_t>(I)] == FActivePage) return I;
    return -1;
}

void TPageControl::SetActivePageIndex(int Value) {
    SetActivePage(Value >= 0 && Value < PageCount() ? FPages[static_cast<size_t>(Value)] : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* Value) {
    // Only a page of this control can be active.
    if (Value && Value->PageControl() != this) return;
    ReferTo(FActivePage, Value);
    // Pages may still be joining while the form is read, so visibility, layout and OnChange wait
    // for Loaded.
    if (ComponentState().Contains(csLoading)) return;
    for (TTabSheet* P : FPages)
        P->SetVisible(P == Value);
    Realign();
    if (FOnChange) FOnChange(this);
}

void TPageControl::SelectPage(TTabSheet* Page) {
    // These conditions bind the user's choice only; code calling SetActivePage can show a page
    // that is disabled or has no tab.
    if (Page == FActivePage || !Page || !Page->TabVisible() || !Page->Enabled()) return;
    bool Allow = true;
    if (FOnChanging) FOnChanging(this, Allow);
    if (Allow) SetActivePage(Page);
}

void TPageControl::SetTabHeight(int Value) {
    FTabHeight = std::max(Value, 0);
    Realign();
}

void TPageControl::SetTabWidth(int Value) {
    FTabWidth = std::max(Value, 0);
}

void TPageControl::SetTabPosition(TTabPosition Value) {
    FTabPosition = Value;
    Realign();
}

void TPageControl::PageInserted(TTabSheet* Page) {
    if (std::find(FPages.begin(), FPages.end(), Page) == FPages.end()) FPages.push_back(Page);
    Page->SetVisible(Page == FActivePage);
}

void TPageControl::PageRemoved(TTabSheet* Page) {
    // Taken out first, so that the search below cannot choose the departing page again.
    if (Page) std::erase(FPages, Page);
    if (Page && Page == FActivePage) {
        FActivePage = nullptr;
        // The next page that shows a tab takes its place.
        for (TTabSheet* P : FPages)
            if (P->TabVisible()) {
                // The search begins at the front: if C, the active one of A, B and C, leaves, A is
                // shown. With no tab left to show, FActivePage stays null and OnChange is not
                // fired.
                SetActivePage(P);
                break;
            }
    }
}

void TPageControl::MovePage(TTabSheet* Page, int Index) {
    auto It = std::find(FPages.begin(), FPages.end(), Page);
    if (It == FPages.end()) return;
    FPages.erase(It);
    // PageCount is already one less here, so Index is the page's final position: in A, B, C, D,
    // moving A to 2 gives B, C, A, D, and an Index of 9 is cut to 3, the end.
    Index = std::clamp(Index, 0, PageCount());
    FPages.insert(FPages.begin() + Index, Page);
}

void TPageControl::Loaded() {
    // The inherited call comes first because SetActivePage does its work only once csLoading is
    // gone.
    TWinControl::Loaded();
    // Without an active page read, the first page with a tab shows.
    TTabSheet* Active = FActivePage;
    if (!Active)
        for (TTabSheet* P : FPages)
            if (P->TabVisible()) {
                Active = P;
                break;
            }
    FActivePage = nullptr;
    const TNotifyEvent Saved = FOnChange;
    // The handler is set aside so that showing the first page of a loaded form does not count as a
    // change.
    FOnChange = TNotifyEvent();
    SetActivePage(Active);
    FOnChange = Saved;
}

void TPageControl::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    // Drops the pointer before it dangles; choosing a successor is left to PageRemoved.
    if (Operation == opRemove && AComponent == FActivePage) FActivePage = nullptr;
}

int TPageControl::TabRowHeight() const {
    return FTabHeight > 0 ? FTabHeight : Font()->TextHeight() + 6;
}

void TPageControl::AdjustClientRect(RECT& Rect) const {
    // The tabs' row, the two pixels a selected tab stands out and the frame's edges.
    const int Row = TabRowHeight() + 5;
    switch (FTabPosition) {
    case tpTop:
        // With TabHeight 20, Row is 25, and a client area of 289 by 193 gives the pages {4, 25,
        // 285, 189}.
        Rect = {Rect.left + 4, Rect.top + Row, Rect.right - 4, Rect.bottom - 4};
        break;
    case tpBottom:
        Rect = {Rect.left + 4, Rect.top + 4, Rect.right - 4, Rect.bottom - Row};
        break;
    case tpLeft:
        Rect = {Rect.left + Row, Rect.top + 4, Rect.right - 4, Rect.bottom - 4};
        break;
    case tpRight:
        Rect = {Rect.left + 4, Rect.top + 4, Rect.right - Row, Rect.bottom - 4};
        break;
    }
}

RECT TPageControl::DisplayRect() const {
    RECT R{0, 0, ClientWidth(), ClientHeight()};
    AdjustClientRect(R);
    return R;
}

void TPageControl::AlignControls(TControl* AControl, RECT& Rect) {
    // Hidden pages are sized too, so that one is in place when it becomes active. The insets can
    // exceed a small control, hence the floor of 0 for width and height.
    for (TTabSheet* P : FPages)
        P->SetBounds(Rect.left, Rect.top, std::max<int>(Rect.right - Rect.left, 0),
                     std::max<int>(Rect.bottom - Rect.top, 0));
    TWinControl::AlignControls(AControl, Rect);
}

// Index counts visible tabs, not pages: with A, a hidden B and C, TabRect(1) is C's. An index that
// matches no tab gives an empty rectangle.
RECT TPageControl::TabRect(int Index) const {
    const int H = TabRowHeight();
    int X = 2, Shown = 0;
    for (TTabSheet* P : FPages) {
        if (!P->TabVisible()) continue;
        // Without TabWidth a caption 40 pixels wide makes a tab of 52; as the first it spans X
        // from 2 to 54, where the next begins.
        const int W = FTabWidth > 0 ? FTabWidth : P->Font()->TextWidth(P->Caption()) + 12;
        if (Shown == Index) return {X, 2, X + W, 2 + H};
        X += W;
        ++Shown;
    }
    return {0, 0, 0, 0};
}

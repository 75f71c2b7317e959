/*
 * Flows the bar's unaligned controls into rows and, when asked, fits the bar's height to them.
 * LayoutRows serves both ends: AlignControls calls it to place the controls, CanAutoSize only to
 * count the rows. The flow follows FOrder rather than the child list, and Loaded seeds that order
 * from the positions in a form file. Setters that affect the flow store their value and call
 * Realign.
 */
#include "vcl/comctrls/TToolBar.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/comctrls/TToolButton.h"
#include "vcl/imglist/TImageList.h"

#include <algorithm>
#include <vector>

TMetaClass& TToolBar::StaticClass() {
    static TMetaClass M(_D("TToolBar"), &TWinControl::StaticClass(), &CreateComponent<TToolBar>);
    static const bool Filled =
        (TClassBuilder<TToolBar>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TToolBar::Align, &TToolBar::SetAlign, alTop)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TToolBar::Anchors, &TToolBar::SetAnchors)
             .Stored(&TToolBar::IsAnchorsStored)
             .Bool(_D("AutoSize"), &TToolBar::AutoSize, &TToolBar::SetAutoSize, false)
             .Int(_D("ButtonHeight"), &TToolBar::ButtonHeight, &TToolBar::SetButtonHeight, 22)
             .Int(_D("ButtonWidth"), &TToolBar::ButtonWidth, &TToolBar::SetButtonWidth, 23)
             .Str(_D("Caption"), &TToolBar::Caption, &TToolBar::SetCaption)
             .Ord(_D("Color"), TypeInfoTColor, &TToolBar::Color, &TToolBar::SetColor, clBtnFace)
             .Obj<TSizeConstraints>(_D("Constraints"), &TToolBar::Constraints,
                                    &TToolBar::SetConstraints)
             .Ord(_D("EdgeInner"), TypeInfoTEdgeStyle, &TToolBar::EdgeInner,
                  &TToolBar::SetEdgeInner, esRaised)
             .Ord(_D("EdgeOuter"), TypeInfoTEdgeStyle, &TToolBar::EdgeOuter,
                  &TToolBar::SetEdgeOuter, esLowered)
             .Bool(_D("Enabled"), &TToolBar::Enabled, &TToolBar::SetEnabled, true)
             .Bool(_D("Flat"), &TToolBar::Flat, &TToolBar::SetFlat, true)
             .Obj<TFont>(_D("Font"), &TToolBar::Font, &TToolBar::SetFont)
             .Stored(&TToolBar::IsFontStored)
             .Obj<TImageList>(_D("Images"), &TToolBar::Images, &TToolBar::SetImages)
             .Int(_D("Indent"), &TToolBar::Indent, &TToolBar::SetIndent, 0)
             .Bool(_D("List"), &TToolBar::List, &TToolBar::SetList, false)
             .Bool(_D("ParentFont"), &TToolBar::ParentFont, &TToolBar::SetParentFont, true)
             .Bool(_D("ShowCaptions"), &TToolBar::ShowCaptions, &TToolBar::SetShowCaptions, false)
             .Int(_D("TabOrder"), &TToolBar::TabOrder, &TToolBar::SetTabOrder, -1)
             .Stored(&TToolBar::IsTabOrderStored)
             .Bool(_D("TabStop"), &TToolBar::TabStop, &TToolBar::SetTabStop, false)
             .Bool(_D("Visible"), &TToolBar::Visible, &TToolBar::SetVisible, true)
             .Bool(_D("Wrapable"), &TToolBar::Wrapable, &TToolBar::SetWrapable, true),
         true);
    (void)Filled;
    return M;
}

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner) {
    FControlStyle << csAcceptsControls;
    FTabStop = false;
    SetBounds(0, 0, 150, 29);
    SetAlign(alTop);
}

void TToolBar::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    FAutoSize = Value;
    if (Value) AdjustSize();
}

void TToolBar::SetButtonHeight(int Value) {
    // At least 1, since rows are placed at multiples of this height and at 0 would all lie on one
    // another.
    FButtonHeight = std::max(Value, 1);
    Realign();
}

void TToolBar::SetButtonWidth(int Value) {
    FButtonWidth = std::max(Value, 1);
    Realign();
}

void TToolBar::SetIndent(int Value) {
    FIndent = std::max(Value, 0);
    Realign();
}

void TToolBar::SetWrapable(bool Value) {
    FWrapable = Value;
    Realign();
}

// Returns the number of rows in a bar BarWidth wide, 0 without items. With Place false no control
// is moved, but FOrder is still brought up to date.
int TToolBar::LayoutRows(int BarWidth, bool Place) {
    std::vector<TControl*> Items;
    for (int I = 0; I < ControlCount(); ++I) {
        TControl* C = Controls(I);
        // While designing, hidden controls keep their room; aligned ones are left to the base
        // class.
        if ((C->Visible() || ComponentState().Contains(csDesigning)) && C->Align() == alNone)
            Items.push_back(C);
    }
    // Buttons that left the bar lose their place; new ones come last.
    std::erase_if(FOrder, [&](const auto& E) {
        return std::find(Items.begin(), Items.end(), E.first) == Items.end();
    });
    // Each item needs its number before the sort, as FOrder[A] there would add a missing one as 0.
    for (const TControl* C : Items)
        if (!FOrder.contains(C)) FOrder[C] = FNextOrder++;
    std::stable_sort(Items.begin(), Items.end(), [this](const TControl* A, const TControl* B) {
        return FOrder[A] < FOrder[B];
    });
    int X = FIndent, Row = 0;
    bool WrapNext = false;
    for (TControl* C : Items) {
        auto* B = DynamicCast<TToolButton>(C);
        const bool Separator = B && (B->Style() == tbsSeparator || B->Style() == tbsDivider);
        // Plain buttons share ButtonWidth; separators, dividers, autosized buttons and other
        // controls keep their own width.
        const int W = B && !Separator && !B->AutoSize() ? FButtonWidth : C->Width();
        // The test X > FIndent lets a control wider than the bar stay on an empty row instead of
        // wrapping from it. With Indent 0, a bar 100 wide and buttons of 23, four end at 92; the
        // fifth would reach 115, so it starts row 1 at 0.
        if (WrapNext || (FWrapable && X > FIndent && X + W > BarWidth)) {
            ++Row;
            X = FIndent;
        }
        if (Place) {
            const int H = B ? FButtonHeight : C->Height();
            C->SetBounds(X, Row * FButtonHeight, W, H);
        }
        X += W;
        // Takes effect on the next item, so Wrap on the last button adds no empty row.
        WrapNext = B && B->Wrap();
    }
    return Items.empty() ? 0 : Row + 1;
}

void TToolBar::Loaded() {
    // A form file's buttons take the order of their places: by row, then from the left.
    std::vector<const TControl*> Read;
    for (int I = 0; I < ControlCount(); ++I)
        Read.push_back(Controls(I));
    std::stable_sort(Read.begin(), Read.end(), [](const TControl* A, const TControl* B) {
        return A->Top() != B->Top() ? A->Top() < B->Top() : A->Left() < B->Left();
    });
    // Numbers go on from FNextOrder instead of restarting, as only their relative order counts.
    FOrder.clear();
    for (const TControl* C : Read)
        FOrder[C] = FNextOrder++;
    // Comes last, so that a layout started by the base finds the order from the form file.
    TWinControl::Loaded();
}

void TToolBar::AlignControls(TControl* AControl, RECT& Rect) {
    // The base gets Rect by reference and may change it, so the width is read afterwards.
    TWinControl::AlignControls(AControl, Rect);
    LayoutRows(Rect.right - Rect.left, true);
}

bool TToolBar::CanAutoSize(int& NewWidth, int& NewHeight) {
    // Only the height follows the rows; the width is the bar's own or its alignment's.
    NewWidth = Width();
    // An empty bar counts as one row. Two rows of 22 in a bar 29 high with a client height of 25
    // give 44 + 4 = 48.
    NewHeight =
        std::max(LayoutRows(ClientWidth(), false), 1) * FButtonHeight + Height() - ClientHeight();
    return true;
}

void TToolBar::SetImages(TImageList* Value) {
    ReferTo(FImages, Value);
}

void TToolBar::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FImages) FImages = nullptr;
}

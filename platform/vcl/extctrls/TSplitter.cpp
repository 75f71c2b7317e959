/*
 * Lets a bar resize the aligned control it touches. MoveBy asks FindControl for that control
 * afresh on each move, works out its new size from the distance and the side, and applies it, or
 * hides the control when the size would fall below MinSize. No link to the control is kept between
 * moves, so visibility, alignment and touching edges decide which one is resized.
 */
#include "vcl/extctrls/TSplitter.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/controls/TWinControl.h"

#include <algorithm>

TMetaClass& TSplitter::StaticClass() {
    static TMetaClass M(_D("TSplitter"), &TGraphicControl::StaticClass(),
                        &CreateComponent<TSplitter>);
    static const bool Filled =
        (TClassBuilder<TSplitter>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TSplitter::Align, &TSplitter::SetAlign, alLeft)
             .Bool(_D("AutoSnap"), &TSplitter::AutoSnap, &TSplitter::SetAutoSnap, true)
             .Bool(_D("Beveled"), &TSplitter::Beveled, &TSplitter::SetBeveled, false)
             .Ord(_D("Color"), TypeInfoTColor, &TSplitter::Color, &TSplitter::SetColor, clBtnFace)
             .Obj<TSizeConstraints>(_D("Constraints"), &TSplitter::Constraints,
                                    &TSplitter::SetConstraints)
             .Ord(_D("Cursor"), TypeInfoTCursor, &TSplitter::Cursor, &TSplitter::SetCursor,
                  crHSplit)
             .Int(_D("MinSize"), &TSplitter::MinSize, &TSplitter::SetMinSize, 30)
             .Ord(_D("ResizeStyle"), TypeInfoTResizeStyle, &TSplitter::ResizeStyle,
                  &TSplitter::SetResizeStyle, rsPattern)
             .Bool(_D("Visible"), &TSplitter::Visible, &TSplitter::SetVisible, true)
             .Event(_D("OnMoved"), TypeInfoTNotifyEvent(), &TSplitter::FOnMoved),
         true);
    (void)Filled;
    return M;
}

TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetCursor(crHSplit);
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
}

void TSplitter::SetMinSize(int Value) {
    // At least 1, so that a splitter without AutoSnap cannot shrink its control to nothing.
    FMinSize = std::max(Value, 1);
}

// Returns the first match in the parent's order, or null. The edges must meet exactly: with
// alLeft, a control at Left 0 and 100 wide matches only a splitter at Left 100.
TControl* TSplitter::FindControl() const {
    TWinControl* P = Parent();
    if (!P || Align() == alNone || Align() == alClient || Align() == alCustom) return nullptr;
    // The edge of the splitter that faces the control, and the control's edge that meets it.
    auto Facing = [this](const TControl* C) {
        switch (Align()) {
        case alLeft:
            return C->Left() + C->Width() == Left();
        case alRight:
            return C->Left() == Left() + Width();
        case alTop:
            return C->Top() + C->Height() == Top();
        // Only alBottom is left here, since the other alignments have returned above.
        default:
            return C->Top() == Top() + Height();
        }
    };
    for (int I = 0; I < P->ControlCount(); ++I) {
        TControl* C = P->Controls(I);
        // Hidden controls are passed over, so one that MoveBy has hidden is not found again until
        // it is shown.
        if (C != this && C->Visible() && C->Align() == Align() && Facing(C)) return C;
    }
    return nullptr;
}

void TSplitter::MoveBy(int Delta) {
    TControl* C = FindControl();
    if (!C || Delta == 0) return;
    const bool Horizontal = Align() == alLeft || Align() == alRight;
    // Moving right or down grows a control on the left or top and shrinks one on the other side.
    const int Grow = Align() == alLeft || Align() == alTop ? Delta : -Delta;
    // With alRight, a control 100 wide and a Delta of 20 give 80. A Delta of 80 gives 20, below
    // the initial MinSize of 30, so the control is hidden or, without AutoSnap, made 30 wide.
    const int Size = (Horizontal ? C->Width() : C->Height()) + Grow;
    if (Size < FMinSize) {
        if (FAutoSnap)
            C->SetVisible(false);
        else if (Horizontal)
            C->SetWidth(FMinSize);
        else
            C->SetHeight(FMinSize);
    } else if (Horizontal) {
        C->SetWidth(Size);
    } else {
        C->SetHeight(Size);
    }
    // Raised after hiding as well as resizing, but not when Delta is 0 or no control was found.
    if (FOnMoved) FOnMoved(this);
}

/*
 * Registers the two frame classes and loads a derived frame's form resource once it is
 * constructed. TCustomFrame gets no create function, while TFrame gets one along with its
 * published properties and their defaults. GetChildren then hands the frame's parts to a visitor,
 * controls first.
 */
#include "vcl/forms/TCustomFrame.h"

#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/forms/TFrame.h"

TMetaClass& TCustomFrame::StaticClass() {
    static TMetaClass M(_D("TCustomFrame"), &TWinControl::StaticClass(), nullptr);
    return M;
}

TMetaClass& TFrame::StaticClass() {
    static TMetaClass M(_D("TFrame"), &TCustomFrame::StaticClass(), &CreateComponent<TFrame>);
    // Runs once, on the first call, after M exists; the comma operator turns the builder chain
    // into true.
    static const bool Filled =
        (TClassBuilder<TFrame>(M)
             .Ord(_D("TabOrder"), TypeInfoInteger, &TFrame::TabOrder, &TFrame::SetTabOrder, -1)
             .Stored(&TFrame::IsTabOrderStored)
             .Bool(_D("ParentFont"), &TFrame::ParentFont, &TFrame::SetParentFont, true)
             .Obj<TFont>(_D("Font"), &TFrame::Font, &TFrame::SetFont)
             .Stored(&TFrame::IsFontStored)
             .Ord(_D("Color"), TypeInfoTColor, &TFrame::Color, &TFrame::SetColor, clBtnFace)
             .Bool(_D("Visible"), &TFrame::Visible, &TFrame::SetVisible, true),
         true);
    (void)Filled;
    return M;
}

TCustomFrame::TCustomFrame(TComponent* AOwner) : TWinControl(AOwner) {
    FControlStyle >> csSetCaption << csAcceptsControls;
}

void TCustomFrame::AfterConstruction() {
    // Classes are compared by address, so a plain TFrame reads nothing.
    if (&ClassType() != &TFrame::StaticClass() && !ComponentState().Contains(csDesigning))
        ReadInheritedResources(this, TFrame::StaticClass(), false);
}

void TCustomFrame::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
    TWinControl::GetChildren(Proc, Root);
    // Components with a parent are left out here, since their parent reports them.
    if (Root == this)
        for (int I = 0; I < ComponentCount(); ++I)
            if (!Components(I)->HasParent()) Proc(Components(I));
}

/*
 * Describes the bevel's properties to the class registry, on top of what TGraphicControl provides,
 * and gives a new bevel its starting size.
 */
#include "vcl/extctrls/TBevel.h"

#include "vcl/classes/TClassBuilder.h"

TMetaClass& TBevel::StaticClass() {
    static TMetaClass M(_D("TBevel"), &TGraphicControl::StaticClass(), &CreateComponent<TBevel>);
    // The defaults for Shape and Style repeat the initial values of the fields in the class, so
    // change both together. Anchors has no fixed default and asks IsAnchorsStored instead.
    static const bool Filled =
        (TClassBuilder<TBevel>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TBevel::Align, &TBevel::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TBevel::Anchors, &TBevel::SetAnchors)
             .Stored(&TBevel::IsAnchorsStored)
             .Obj<TSizeConstraints>(_D("Constraints"), &TBevel::Constraints,
                                    &TBevel::SetConstraints)
             .Ord(_D("Shape"), TypeInfoTBevelShape, &TBevel::Shape, &TBevel::SetShape, bsBox)
             .Ord(_D("Style"), TypeInfoTBevelStyle, &TBevel::Style, &TBevel::SetStyle, bsLowered)
             .Bool(_D("Visible"), &TBevel::Visible, &TBevel::SetVisible, true),
         true);
    (void)Filled;
    return M;
}

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 50, 50);
}

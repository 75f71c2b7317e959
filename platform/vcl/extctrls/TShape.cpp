/*
 * Registers a shape control's properties and sets up a new one, 65 pixels square, with a brush and
 * a pen of its own. Both objects are made before the constructor's body runs, so Brush and Pen
 * have something to return from then on.
 */
#include "vcl/extctrls/TShape.h"

#include "vcl/classes/TClassBuilder.h"

// The names follow the order of the TShapeType values, from stRectangle to stCircle; a new value
// belongs at the same place in both.
const TTypeInfo TypeInfoTShapeType{.Kind = TTypeKind::tkEnumeration,
                                   .Name = _D("TShapeType"),
                                   .EnumNames = {_D("stRectangle"), _D("stSquare"),
                                                 _D("stRoundRect"), _D("stRoundSquare"),
                                                 _D("stEllipse"), _D("stCircle")}};

TMetaClass& TShape::StaticClass() {
    static TMetaClass M(_D("TShape"), &TGraphicControl::StaticClass(), &CreateComponent<TShape>);
    // Done once, on the first call. The default stRectangle matches the initial value of FShape.
    static const bool Filled =
        (TClassBuilder<TShape>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TShape::Align, &TShape::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TShape::Anchors, &TShape::SetAnchors)
             .Stored(&TShape::IsAnchorsStored)
             .Obj<TBrush>(_D("Brush"), &TShape::Brush, &TShape::SetBrush)
             .Obj<TSizeConstraints>(_D("Constraints"), &TShape::Constraints,
                                    &TShape::SetConstraints)
             .Bool(_D("Enabled"), &TShape::Enabled, &TShape::SetEnabled, true)
             .Obj<TPen>(_D("Pen"), &TShape::Pen, &TShape::SetPen)
             .Ord(_D("Shape"), TypeInfoTShapeType, &TShape::Shape, &TShape::SetShape, stRectangle)
             .Bool(_D("Visible"), &TShape::Visible, &TShape::SetVisible, true),
         true);
    (void)Filled;
    return M;
}

// A shape has no text, so a new one does not take its name as a caption.
TShape::TShape(TComponent* AOwner)
    : TGraphicControl(AOwner), FBrush(std::make_unique<TBrush>()), FPen(std::make_unique<TPen>()) {
    FControlStyle >> csSetCaption;
    SetBounds(0, 0, 65, 65);
}

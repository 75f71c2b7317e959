// A geometric figure drawn on its parent with a pen and a brush.
#pragma once

#include "vcl/controls/TGraphicControl.h"
#include "vcl/graphics/TBrush.h"
#include "vcl/graphics/TPen.h"

#include <memory>

// Holds what a figure is drawn with: its kind, a brush and a pen.
enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
extern const TTypeInfo TypeInfoTShapeType;

class TShape : public TGraphicControl {
    VCL_DECLARE_CLASS(TShape, TGraphicControl)
public:
    explicit TShape(TComponent* AOwner);

    TBrush* Brush() const { return FBrush.get(); }
    // Value is handed to Assign on the shape's own brush; FBrush keeps pointing to the same
    // object, so pointers from Brush stay good. SetPen works likewise.
    void SetBrush(TBrush* Value) { FBrush->Assign(Value); }
    TPen* Pen() const { return FPen.get(); }
    void SetPen(TPen* Value) { FPen->Assign(Value); }
    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType Value) { FShape = Value; }

private:
    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TPen> FPen;
    TShapeType FShape = stRectangle;
};

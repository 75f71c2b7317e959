/*
 * Publishes a brush's colour and pattern as properties and reports changes to them. The setters
 * stay silent when the value is the one already held, while Assign copies both fields and reports
 * once, even if nothing differed.
 */
#include "vcl/graphics/TBrush.h"

#include "vcl/classes/TClassBuilder.h"

// The names stand in the order of the enum's values.
const TTypeInfo TypeInfoTBrushStyle{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TBrushStyle"),
    .EnumNames = {_D("bsSolid"), _D("bsClear"), _D("bsHorizontal"), _D("bsVertical"),
                  _D("bsFDiagonal"), _D("bsBDiagonal"), _D("bsCross"), _D("bsDiagCross")}};

TMetaClass& TBrush::StaticClass() {
    static TMetaClass M(_D("TBrush"), &TPersistent::StaticClass(), nullptr);
    // A static initialiser, so the properties are added once, on the first call. The defaults
    // repeat the initial values of FColor and FStyle and must change with them.
    static const bool Filled =
        (TClassBuilder<TBrush>(M)
             .Ord(_D("Color"), TypeInfoTColor, &TBrush::Color, &TBrush::SetColor, clWhite)
             .Ord(_D("Style"), TypeInfoTBrushStyle, &TBrush::Style, &TBrush::SetStyle, bsSolid),
         true);
    (void)Filled;
    return M;
}

void TBrush::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    Changed();
}

void TBrush::SetStyle(TBrushStyle Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    Changed();
}

void TBrush::Assign(const TPersistent* Source) {
    const TBrush* B = DynamicCast<TBrush>(Source);
    if (!B) return TPersistent::Assign(Source);
    FColor = B->FColor;
    FStyle = B->FStyle;
    Changed();
}

void TBrush::Changed() {
    if (FOnChange) FOnChange();
}

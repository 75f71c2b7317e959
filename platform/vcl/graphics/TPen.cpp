/*
 * Publishes a pen's colour, line style and width as properties and tells the pen's owner of
 * changes. Setting a value already held does nothing; Assign reports once in any case, after all
 * three fields are copied.
 */
#include "vcl/graphics/TPen.h"

#include "vcl/classes/TClassBuilder.h"

const TTypeInfo TypeInfoTPenStyle{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TPenStyle"),
    .EnumNames = {_D("psSolid"), _D("psDash"), _D("psDot"), _D("psDashDot"), _D("psDashDotDot"),
                  _D("psClear"), _D("psInsideFrame"), _D("psUserStyle"), _D("psAlternate")}};

TMetaClass& TPen::StaticClass() {
    static TMetaClass M(_D("TPen"), &TPersistent::StaticClass(), nullptr);
    // Runs once, on the first call; the defaults given here equal the field initialisers in the
    // class and have to stay so.
    static const bool Filled =
        (TClassBuilder<TPen>(M)
             .Ord(_D("Color"), TypeInfoTColor, &TPen::Color, &TPen::SetColor, clBlack)
             .Ord(_D("Style"), TypeInfoTPenStyle, &TPen::Style, &TPen::SetStyle, psSolid)
             .Int(_D("Width"), &TPen::Width, &TPen::SetWidth, 1),
         true);
    (void)Filled;
    return M;
}

void TPen::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    Changed();
}

void TPen::SetStyle(TPenStyle Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    Changed();
}

void TPen::SetWidth(int Value) {
    // Zero is accepted and stored as it is.
    if (Value < 0 || Value == FWidth) return;
    FWidth = Value;
    Changed();
}

// FOnChange is left alone, so this pen goes on reporting to its own handler.
void TPen::Assign(const TPersistent* Source) {
    const TPen* P = DynamicCast<TPen>(Source);
    if (!P) return TPersistent::Assign(Source);
    FColor = P->FColor;
    FStyle = P->FStyle;
    FWidth = P->FWidth;
    Changed();
}

void TPen::Changed() {
    if (FOnChange) FOnChange();
}

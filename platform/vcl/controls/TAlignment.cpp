/*
 * Names the TAlignment values in the order of the enum.
 */
#include "vcl/controls/TAlignment.h"

const TTypeInfo TypeInfoTAlignment{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TAlignment"),
    .EnumNames = {_D("taLeftJustify"), _D("taRightJustify"), _D("taCenter")}};

// Horizontal alignment of a control's text, shared by labels and panels.
#pragma once

#include "vcl/typinfo/TypInfo.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
extern const TTypeInfo TypeInfoTAlignment;

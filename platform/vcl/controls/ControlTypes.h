// The enumerations and sets of the layout rules, with the names form files use.
#pragma once

#include "vcl/core/TSet.h"
#include "vcl/core/TypInfo.h"

// Where a control is kept in its parent: along one side, filling what the others
// leave, placed by the parent's own rule (alCustom), or where it was put (alNone).
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

extern const TTypeInfo TypeInfoTAlign;
extern const TTypeInfo TypeInfoTAnchorKind;
extern const TTypeInfo TypeInfoTAnchors;

// The anchors that each alignment implies: the sides it keeps the control against.
TAnchors AnchorAlign(TAlign Value);

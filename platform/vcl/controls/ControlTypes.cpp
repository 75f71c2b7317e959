#include "vcl/controls/ControlTypes.h"

const TTypeInfo TypeInfoTAlign{.Kind = TTypeKind::tkEnumeration,
                               .Name = _D("TAlign"),
                               .EnumNames = {_D("alNone"), _D("alTop"), _D("alBottom"),
                                             _D("alLeft"), _D("alRight"), _D("alClient"),
                                             _D("alCustom")}};
const TTypeInfo TypeInfoTAnchorKind{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TAnchorKind"),
    .EnumNames = {_D("akLeft"), _D("akTop"), _D("akRight"), _D("akBottom")}};
const TTypeInfo TypeInfoTAnchors{
    .Kind = TTypeKind::tkSet, .Name = _D("TAnchors"), .CompType = &TypeInfoTAnchorKind};

TAnchors AnchorAlign(TAlign Value) {
    switch (Value) {
    case alTop:
        return {akLeft, akTop, akRight};
    case alBottom:
        return {akLeft, akRight, akBottom};
    case alLeft:
        return {akLeft, akTop, akBottom};
    case alRight:
        return {akRight, akTop, akBottom};
    case alClient:
        return {akLeft, akTop, akRight, akBottom};
    default:
        return {akLeft, akTop};
    }
}

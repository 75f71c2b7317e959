/*
 * Defines the run-time descriptions that tie the control enumerations to the names form files use,
 * and the anchors that each alignment implies. In an enumeration's description the names stand in
 * the order of the enum's declaration, so a value's ordinal is the index of its name. A set has no
 * names of its own and points to its element type through CompType, while the cursor type is an
 * integer with a table of named values. Property tables such as TUpDown's refer to these objects,
 * so a new enumerator needs its name added here at the same place.
 */
#include "vcl/controls/ControlTypes.h"

// The order is that of TAlign: alClient, for one, has ordinal 5 and is the sixth name.
const TTypeInfo TypeInfoTAlign{.Kind = TTypeKind::tkEnumeration,
                               .Name = _D("TAlign"),
                               .EnumNames = {_D("alNone"), _D("alTop"), _D("alBottom"),
                                             _D("alLeft"), _D("alRight"), _D("alClient"),
                                             _D("alCustom")}};
const TTypeInfo TypeInfoTAnchorKind{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TAnchorKind"),
    .EnumNames = {_D("akLeft"), _D("akTop"), _D("akRight"), _D("akBottom")}};
// Elements are numbered by TAnchorKind, so a set of akLeft and akTop holds elements 0 and 1.
const TTypeInfo TypeInfoTAnchors{
    .Kind = TTypeKind::tkSet, .Name = _D("TAnchors"), .CompType = &TypeInfoTAnchorKind};

// A side alignment leaves out only the opposite side. With alTop the control is held left and
// right, so its width follows the parent, while the missing akBottom lets it keep its height.
// TControl::SetAlign puts the result in place of the control's present anchors.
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
    // Covers alNone and alCustom. Left and top is the pair that TControl::UpdateAnchorRules treats
    // as needing no anchor rules.
    default:
        return {akLeft, akTop};
    }
}

// The enum behind this is the form's border style, which has further values; only ordinals 0 and 1
// have names here, so the two enumerators must stay first in TFormBorderStyle.
const TTypeInfo TypeInfoTBorderStyle{.Kind = TTypeKind::tkEnumeration,
                                     .Name = _D("TBorderStyle"),
                                     .EnumNames = {_D("bsNone"), _D("bsSingle")}};
const TTypeInfo TypeInfoTScrollStyle{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TScrollStyle"),
    .EnumNames = {_D("ssNone"), _D("ssHorizontal"), _D("ssVertical"), _D("ssBoth")}};
// The sides run top, bottom, left, right, unlike TAnchorKind: tpLeft is 2 but akLeft is 0, so
// ordinals cannot be carried from one to the other.
const TTypeInfo TypeInfoTTabPosition{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TTabPosition"),
    .EnumNames = {_D("tpTop"), _D("tpBottom"), _D("tpLeft"), _D("tpRight")}};
const TTypeInfo TypeInfoTTabStyle{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TTabStyle"),
    .EnumNames = {_D("tsTabs"), _D("tsButtons"), _D("tsFlatButtons")}};
// The longer prefix keeps these apart from bsNone and bsSingle, since unscoped enumerators share
// one namespace.
const TTypeInfo TypeInfoTStaticBorderStyle{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TStaticBorderStyle"),
    .EnumNames = {_D("sbsNone"), _D("sbsSingle"), _D("sbsSunken")}};
const TTypeInfo TypeInfoTButtonLayout{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TButtonLayout"),
    .EnumNames = {_D("blGlyphLeft"), _D("blGlyphRight"), _D("blGlyphTop"), _D("blGlyphBottom")}};
const TTypeInfo TypeInfoTBitBtnKind{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TBitBtnKind"),
    .EnumNames = {_D("bkCustom"), _D("bkOK"), _D("bkCancel"), _D("bkHelp"), _D("bkYes"), _D("bkNo"),
                  _D("bkClose"), _D("bkAbort"), _D("bkRetry"), _D("bkIgnore"), _D("bkAll")}};
// Ordinal 0 is udHorizontal, yet TUpDown starts out as udVertical, so the default has to be stated
// in its property table.
const TTypeInfo TypeInfoTUDOrientation{.Kind = TTypeKind::tkEnumeration,
                                       .Name = _D("TUDOrientation"),
                                       .EnumNames = {_D("udHorizontal"), _D("udVertical")}};
const TTypeInfo TypeInfoTProgressBarOrientation{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TProgressBarOrientation"),
    .EnumNames = {_D("pbHorizontal"), _D("pbVertical")}};
const TTypeInfo TypeInfoTTrackBarOrientation{.Kind = TTypeKind::tkEnumeration,
                                             .Name = _D("TTrackBarOrientation"),
                                             .EnumNames = {_D("trHorizontal"), _D("trVertical")}};
const TTypeInfo TypeInfoTTickMark{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TTickMark"),
    .EnumNames = {_D("tmBottomRight"), _D("tmTopLeft"), _D("tmBoth")}};
// Shares the ts prefix with TTabStyle, so a new name in either must differ from those in both.
const TTypeInfo TypeInfoTTickStyle{.Kind = TTypeKind::tkEnumeration,
                                   .Name = _D("TTickStyle"),
                                   .EnumNames = {_D("tsNone"), _D("tsAuto"), _D("tsManual")}};
const TTypeInfo TypeInfoTStatusPanelStyle{.Kind = TTypeKind::tkEnumeration,
                                          .Name = _D("TStatusPanelStyle"),
                                          .EnumNames = {_D("psText"), _D("psOwnerDraw")}};
// The pb prefix is also used by TProgressBarOrientation; the enumerators must stay distinct across
// the two.
const TTypeInfo TypeInfoTStatusPanelBevel{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TStatusPanelBevel"),
    .EnumNames = {_D("pbNone"), _D("pbLowered"), _D("pbRaised")}};
const TTypeInfo TypeInfoTToolButtonStyle{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TToolButtonStyle"),
    .EnumNames = {_D("tbsButton"), _D("tbsCheck"), _D("tbsDropDown"), _D("tbsSeparator"),
                  _D("tbsDivider"), _D("tbsTextButton"), _D("tbsWholeDropDown")}};
const TTypeInfo TypeInfoTViewStyle{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TViewStyle"),
    .EnumNames = {_D("vsIcon"), _D("vsSmallIcon"), _D("vsList"), _D("vsReport")}};
// Several types use the bs prefix, and ordinals overlap: bsBox is 0 here as bsNone is 0 in
// TBorderStyle. A number therefore means something only together with its type's description.
const TTypeInfo TypeInfoTBevelShape{.Kind = TTypeKind::tkEnumeration,
                                    .Name = _D("TBevelShape"),
                                    .EnumNames = {_D("bsBox"), _D("bsFrame"), _D("bsTopLine"),
                                                  _D("bsBottomLine"), _D("bsLeftLine"),
                                                  _D("bsRightLine"), _D("bsSpacer")}};
const TTypeInfo TypeInfoTBevelStyle{.Kind = TTypeKind::tkEnumeration,
                                    .Name = _D("TBevelStyle"),
                                    .EnumNames = {_D("bsLowered"), _D("bsRaised")}};
const TTypeInfo TypeInfoTResizeStyle{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TResizeStyle"),
    .EnumNames = {_D("rsNone"), _D("rsLine"), _D("rsUpdate"), _D("rsPattern")}};
// These ordinals, 0 to 19, are also the element numbers of TGridOptions. A name inserted in the
// middle shifts those after it, and must be inserted in the enum at the same point: goTabs is 11
// and goRowSelect 12 in both.
const TTypeInfo TypeInfoTGridOption{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TGridOption"),
    .EnumNames = {_D("goFixedVertLine"),    _D("goFixedHorzLine"),    _D("goVertLine"),
                  _D("goHorzLine"),         _D("goRangeSelect"),      _D("goDrawFocusSelected"),
                  _D("goRowSizing"),        _D("goColSizing"),        _D("goRowMoving"),
                  _D("goColMoving"),        _D("goEditing"),          _D("goTabs"),
                  _D("goRowSelect"),        _D("goAlwaysShowEditor"), _D("goThumbTracking"),
                  _D("goFixedColClick"),    _D("goFixedRowClick"),    _D("goFixedHotTrack"),
                  _D("goFixedColDefAlign"), _D("goFixedRowDefAlign")}};
const TTypeInfo TypeInfoTEdgeStyle{.Kind = TTypeKind::tkEnumeration,
                                   .Name = _D("TEdgeStyle"),
                                   .EnumNames = {_D("esNone"), _D("esRaised"), _D("esLowered")}};
const TTypeInfo TypeInfoTGridOptions{
    .Kind = TTypeKind::tkSet, .Name = _D("TGridOptions"), .CompType = &TypeInfoTGridOption};
// Values are paired with names explicitly because they are negative and have a gap: after crIBeam
// at -4 comes crSizeNESW at -6. The constants in the header, such as crHSplit at -14, must agree
// with this table. Two names share -22, and a search from the front meets crSizeAll first.
const TTypeInfo TypeInfoTCursor{
    .Kind = TTypeKind::tkInteger,
    .Name = _D("TCursor"),
    .IntIdents = {{_D("crDefault"), 0},
                  {_D("crNone"), -1},
                  {_D("crArrow"), -2},
                  {_D("crCross"), -3},
                  {_D("crIBeam"), -4},
                  {_D("crSizeNESW"), -6},
                  {_D("crSizeNS"), -7},
                  {_D("crSizeNWSE"), -8},
                  {_D("crSizeWE"), -9},
                  {_D("crUpArrow"), -10},
                  {_D("crHourGlass"), -11},
                  {_D("crDrag"), -12},
                  {_D("crNoDrop"), -13},
                  {_D("crHSplit"), -14},
                  {_D("crVSplit"), -15},
                  {_D("crMultiDrag"), -16},
                  {_D("crSQLWait"), -17},
                  {_D("crNo"), -18},
                  {_D("crAppStart"), -19},
                  {_D("crHelp"), -20},
                  {_D("crHandPoint"), -21},
                  {_D("crSizeAll"), -22},
                  // The older name of the same cursor, read but never written.
                  {_D("crSize"), -22}}};

// The enumerations and sets of the layout rules, with the names form files use.
#pragma once

#include "vcl/classes/TSet.h"
#include "vcl/controls/FormTypes.h"
#include "vcl/typinfo/TypInfo.h"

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

// The border of a control that has none or a single line: the form's first two.
using TBorderStyle = TFormBorderStyle;
extern const TTypeInfo TypeInfoTBorderStyle;

// The standard controls' own choices.
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
extern const TTypeInfo TypeInfoTScrollStyle;
enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
extern const TTypeInfo TypeInfoTTabPosition;
enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };
extern const TTypeInfo TypeInfoTTabStyle;
enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };
extern const TTypeInfo TypeInfoTStaticBorderStyle;
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
extern const TTypeInfo TypeInfoTButtonLayout;
enum TBitBtnKind {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};
extern const TTypeInfo TypeInfoTBitBtnKind;
enum TUDOrientation { udHorizontal, udVertical };
extern const TTypeInfo TypeInfoTUDOrientation;
enum TProgressBarOrientation { pbHorizontal, pbVertical };
extern const TTypeInfo TypeInfoTProgressBarOrientation;
enum TTrackBarOrientation { trHorizontal, trVertical };
extern const TTypeInfo TypeInfoTTrackBarOrientation;
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
extern const TTypeInfo TypeInfoTTickMark;
enum TTickStyle { tsNone, tsAuto, tsManual };
extern const TTypeInfo TypeInfoTTickStyle;
enum TStatusPanelStyle { psText, psOwnerDraw };
extern const TTypeInfo TypeInfoTStatusPanelStyle;
enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };
extern const TTypeInfo TypeInfoTStatusPanelBevel;
enum TToolButtonStyle {
    tbsButton,
    tbsCheck,
    tbsDropDown,
    tbsSeparator,
    tbsDivider,
    tbsTextButton,
    tbsWholeDropDown
};
extern const TTypeInfo TypeInfoTToolButtonStyle;
enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
extern const TTypeInfo TypeInfoTViewStyle;
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
extern const TTypeInfo TypeInfoTBevelShape;
enum TBevelStyle { bsLowered, bsRaised };
extern const TTypeInfo TypeInfoTBevelStyle;
enum TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };
extern const TTypeInfo TypeInfoTResizeStyle;
enum TGridOption {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking,
    goFixedColClick,
    goFixedRowClick,
    goFixedHotTrack,
    goFixedColDefAlign,
    goFixedRowDefAlign
};
extern const TTypeInfo TypeInfoTGridOption;
enum TEdgeStyle { esNone, esRaised, esLowered };
extern const TTypeInfo TypeInfoTEdgeStyle;
// Asked before a change the user makes; setting the flag to false refuses it.
using TChangingEvent = TEvent<TObject*, bool&>;
using TGridOptions = TSet<TGridOption>;
extern const TTypeInfo TypeInfoTGridOptions;
// The cursor shapes form files name: an integer with the host's identifiers.
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
extern const TTypeInfo TypeInfoTCursor;

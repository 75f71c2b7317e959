// The enumerations of forms, with the names form files use.
#pragma once

#include "vcl/typinfo/TypInfo.h"

// Enumerations for a form's border, window state, style and position, each with a type description
// declared below; their order fixes the ordinals, and TBorderStyle relies on bsNone and bsSingle
// coming first.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

extern const TTypeInfo TypeInfoTFormBorderStyle;
extern const TTypeInfo TypeInfoTWindowState;
extern const TTypeInfo TypeInfoTFormStyle;
extern const TTypeInfo TypeInfoTPosition;

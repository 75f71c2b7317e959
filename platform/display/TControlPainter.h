// Draws the standard controls that real forms use besides the basic ones: texts
// of many lines, pages and tabs, bars, buttons with glyphs, lists, trees and
// grids, in the classic theme as TPainter draws the others. TPainter hands each
// control here first; what this painter does not know, TPainter draws.
#pragma once

#include "TCairoCanvas.h"

class TPainter;
class TControl;

class TControlPainter {
public:
    TControlPainter(const TPainter& Painter, TCairoCanvas& Canvas) : FP(Painter), FC(Canvas) {}

    // Draws Control in its own coordinates, clipped to it; false for a control of
    // another kind.
    bool Paint(TControl* Control);
    // Whether a control is not drawn at all even in the designer: the pages of a
    // page control that are not the active one.
    static bool Skipped(const TControl* Control);

private:
    const TPainter& FP;
    TCairoCanvas& FC;
};

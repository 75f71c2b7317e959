// How a control of a class the program lacks is shown: a framed box that names
// the control and the class it stands for, so a preview shows where it would be.
#pragma once

class TCairoCanvas;
class TControl;

// True for the placeholders that stand in for controls.
bool IsPlaceholderControl(const TControl* Control);
// The box fills Control's bounds, at the canvas's origin.
void PaintPlaceholder(TCairoCanvas& C, TControl* Control);

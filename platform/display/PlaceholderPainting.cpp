#include "PlaceholderPainting.h"

#include "TCairoCanvas.h"
#include "vcl/controls/TPlaceholderControl.h"
#include "vcl/controls/TPlaceholderWinControl.h"

bool IsPlaceholderControl(const TControl* Control) {
    return Control->Is<TPlaceholderControl>() || Control->Is<TPlaceholderWinControl>();
}

void PaintPlaceholder(TCairoCanvas& C, TControl* Control) {
    RECT R{0, 0, Control->Width(), Control->Height()};
    // A windowed one hides what lies beneath, as its window would; the controls
    // inside it are drawn over the box.
    if (Control->Is<TPlaceholderWinControl>()) C.FillBackground(R, Control->Color());
    C.Frame3D(R, clBtnShadow, clBtnShadow);
    C.TextOut(3, 2, Control->Name() + _D(": ") + Control->ClassName(), clGrayText);
}

// Whether a control's caption or text fits the control as it stands: the room the
// control's kind leaves around its text, and the text's extent in the control's
// font. Every text is measured here, by the library's own measure (the one a
// label's AutoSize takes), so that formcheck follows however the library measures.
#pragma once

#include "rtl/String.h"

class TControl;

struct TTextFit {
    bool HasText = false; // false: the control shows no caption or text of its own
    String Text;          // as shown, accelerator marks taken out
    int NeededWidth = 0, NeededHeight = 0;
    int Width = 0, Height = 0; // what the control has for it

    int ShortAcross() const { return NeededWidth > Width ? NeededWidth - Width : 0; }
    int ShortDown() const { return NeededHeight > Height ? NeededHeight - Height : 0; }
    bool Fits() const { return !HasText || (ShortAcross() == 0 && ShortDown() == 0); }

    // The fit of Control's text at its present size and font.
    static TTextFit Of(TControl* Control);
};

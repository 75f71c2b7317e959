// The library's text measures answered with the faces the painter draws with (see
// TFontMapping), at the screen's pixels per inch of the moment: a program that
// shows forms installs one before it reads them, so that auto-sized controls
// take the sizes their text is drawn at.
#pragma once

#include "vcl/graphics/TTextMeasure.h"

class TFaceMeasure : public TTextMeasure {
public:
    int TextHeight(const TFont& Font) const override;
    int TextWidth(const TFont& Font, const String& Text) const override;

    // One measure for the whole program, in force from the first call to its end.
    static void InstallForProgram();
};

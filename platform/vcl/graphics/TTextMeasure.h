// How long and how high text in a font is on the screen. The library asks here
// for every size it takes from text (auto-sized labels, a form's TextHeight,
// edits and combo boxes that follow their font); whatever draws the text installs
// a measure that answers with the faces it draws, so that text fits where it was
// measured to fit. With none installed, TFont answers with fixed metrics of the
// host's default face.
#pragma once

#include "rtl/String.h"

class TFont;

class TTextMeasure {
public:
    virtual ~TTextMeasure() = default;

    // A line's height in Font: ascent and descent, in whole pixels.
    virtual int TextHeight(const TFont& Font) const = 0;
    // The advance of Text in Font, in whole pixels.
    virtual int TextWidth(const TFont& Font, const String& Text) const = 0;

    // The measure in force; none until one is installed.
    static const TTextMeasure* Current();
    // Makes Measure the one in force (none: TFont's own) and gives back the previous
    // one. The caller keeps Measure alive while it is in force.
    static const TTextMeasure* Install(const TTextMeasure* Measure);
};

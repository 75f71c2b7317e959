// How a VCL font is shown with the fonts of this machine: a family that stands in
// for the host's face name (condensed where the host's face is narrower), slant
// and weight from its style, and its size in pixels at the screen's pixels per inch. The painter
// and the window both choose their fonts here, so that the two show the same text.
#pragma once

#include "vcl/graphics/TFont.h"

#include <cairo.h>
#include <string>

class TFontMapping {
public:
    explicit TFontMapping(int PixelsPerInch);

    int PixelsPerInch() const { return FPixelsPerInch; }

    // The fontconfig family for a host face name: the host's sans-serif, serif and
    // fixed faces become DejaVu's; any other name is asked of fontconfig as it is.
    static std::string Family(const String& FaceName);
    // How wide the stand-in's glyphs are drawn, against their own width: below 1
    // where the host's face is narrower, so that text fits where it did.
    static double WidthFactor(const String& FaceName);
    // The em size in pixels: Size points at the screen's pixels per inch. A negative
    // Size stands for a cell height, which holds the internal leading as well.
    double PixelSize(const TFont& Font) const;

    // A family of this machine that has glyphs for every character of the UTF-8
    // text, for what the chosen face cannot draw (Japanese captions in a western
    // face); empty when fontconfig knows none.
    static std::string CoveringFamily(const std::string& Utf8);

    // Makes Font the current font of Cr, with fixed rendering options (grey
    // antialiasing, slight hinting, whole-pixel metrics) so that the same text
    // gives the same pixels whatever the user's font settings.
    void Select(cairo_t* Cr, const TFont& Font) const;

    // Frees the fonts that cairo and fontconfig keep for the process once used.
    // For a program's end, when nothing drawn with cairo is left: leak checkers
    // then see nothing held, as fontconfig hides its pointers from them.
    static void ReleaseCaches();

private:
    int FPixelsPerInch;
};

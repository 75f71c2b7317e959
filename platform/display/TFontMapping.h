// How a VCL font is shown with the fonts of this machine. The host's own faces
// come from faces made to its metrics: Wine's (MS Sans Serif, Tahoma, Small Fonts,
// System, Courier, Marlett; Debian's fonts-wine) and Liberation's (Arial, Times New
// Roman, Courier New; fonts-liberation2), read from their files with FreeType, so
// that a line and a caption are as high and as wide as on the host. Other names
// go to fontconfig, the host's faces that have no stand-in by kind to DejaVu's.
// Sizes follow the host's font mapper: a negative Height is the character height,
// the em; a positive one the cell, ascent and descent as the face's Windows
// metrics give them. The painter, the window and the text measure all choose their
// fonts here, so that the three agree.
#pragma once

#include "TTextMask.h"
#include "vcl/graphics/TFont.h"

#include <cairo.h>
#include <memory>
#include <string>
#include <vector>

struct TFontSelection;

// What a font came to: the face drawn, its em in pixels, and the cell's whole
// pixels above and below the baseline.
struct TFontMetrics {
    double Em = 0;
    int Ascent = 0;
    int Descent = 0;
    // From a file made to the host's metrics; false for a face fontconfig chose.
    bool HostFace = false;
    // The font as worked out once and kept, for its text runs; null when it is not kept.
    const TFontSelection* Selection = nullptr;
};

// A line of text laid out in a font: its glyphs from the origin of the baseline, its
// advance, and the font that draws them (the selected one, or one that covers
// characters the selected one lacks).
struct TTextRun {
    std::vector<cairo_glyph_t> Glyphs;
    double Advance = 0;
    cairo_scaled_font_t* Font = nullptr;
    // Kept for the program (see Layout), with its coverage once drawn again (see Mask):
    // what drawing learns of a kept run, which is otherwise handed out unchangeable.
    bool Kept = false;
    mutable int Draws = 0; // as far as 2, when the mask is made
    mutable std::unique_ptr<const TTextMask> Mask;
};

class TFontMapping {
public:
    explicit TFontMapping(int PixelsPerInch);

    int PixelsPerInch() const { return FPixelsPerInch; }

    // The file of the stand-in for a host face name in the given style; empty when
    // the name has none or its package is not installed.
    static std::string FaceFile(const String& FaceName, bool Bold = false, bool Italic = false);
    // The fontconfig family for a name without a stand-in file: the host's
    // sans-serif, serif and fixed faces become DejaVu's, the host's Japanese,
    // Chinese and Korean faces IPA's; any other name is asked of fontconfig as it is.
    static std::string Family(const String& FaceName);
    // How wide the fontconfig family's glyphs are drawn, against their own width:
    // below 1 where the host's face is narrower. The stand-in files draw at 1.
    static double WidthFactor(const String& FaceName);
    // The character height in pixels that Font asks for at the screen's pixels per
    // inch; negative for a cell height (a positive Height).
    double RequestedHeight(const TFont& Font) const;

    // A family of this machine that has glyphs for every character of the UTF-8
    // text, for what the chosen face cannot draw (Japanese captions in a western
    // face); empty when fontconfig knows none.
    static std::string CoveringFamily(const std::string& Utf8);

    // Makes Font the current font of Cr, with fixed rendering options (grey
    // antialiasing, slight hinting, whole-pixel metrics) so that the same text
    // gives the same pixels whatever the user's font settings; what it came to.
    TFontMetrics Select(cairo_t* Cr, const TFont& Font) const;
    // What Font comes to, without a context. Each face, style and size is worked out
    // once for the program, so painting and measuring a control costs no lookup of
    // files or faces.
    TFontMetrics Metrics(const TFont& Font) const;
    // Utf8 laid out in a font that Metrics or Select kept (Selection set), as cairo
    // lays it out on an image surface: kept for short texts, which captions are,
    // else made in Scratch.
    static const TTextRun& Layout(const TFontMetrics& Font, const std::string& Utf8,
                                  TTextRun& Scratch);
    // The coverage of a kept run of Utf8 drawn at a horizontal Scale, made as it is drawn
    // a second time and kept with it; null for its first draw, a run not kept, a scale
    // other than its second draw's, a run that cannot be drawn so, and once the masks
    // kept hold their bound of bytes. ToMake is how many masks the caller may still make
    // (one made takes one); with none left, a run due its mask is due again next draw.
    static const TTextMask* Mask(const TTextRun& Run, const std::string& Utf8, double Scale,
                                 int& ToMake);

    // Frees the fonts that cairo, FreeType and fontconfig keep for the process once
    // used. For a program's end, when nothing drawn with cairo is left: leak
    // checkers then see nothing held, as fontconfig hides its pointers from them.
    static void ReleaseCaches();

private:
    int FPixelsPerInch;
};

#include "TFaceMeasure.h"

#include "TCairoCanvas.h"
#include "TFontMapping.h"
#include "vcl/graphics/TFont.h"

#include <cairo.h>
#include <cmath>

namespace {
// A context of its own for a question the kept fonts cannot answer.
class TMeasureContext {
public:
    TMeasureContext()
        : FSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)),
          FCr(cairo_create(FSurface)) {}
    ~TMeasureContext() {
        cairo_destroy(FCr);
        cairo_surface_destroy(FSurface);
    }
    TMeasureContext(const TMeasureContext&) = delete;
    TMeasureContext& operator=(const TMeasureContext&) = delete;
    cairo_t* Get() const { return FCr; }

private:
    cairo_surface_t* FSurface;
    cairo_t* FCr;
};
} // namespace

int TFaceMeasure::TextHeight(const TFont& Font) const {
    const TFontMetrics M = TFontMapping(ScreenLogPixels()).Metrics(Font);
    return M.Ascent + M.Descent;
}

int TFaceMeasure::TextWidth(const TFont& Font, const String& Text) const {
    const TFontMapping Fonts(ScreenLogPixels());
    if (const TFontMetrics M = Fonts.Metrics(Font); M.Selection) {
        // The painter's own run of the text, so that both give the same width.
        TTextRun Scratch;
        return static_cast<int>(
            std::lround(TFontMapping::Layout(M, StringToUTF8(Text), Scratch).Advance));
    }
    const TMeasureContext Cr;
    TCairoCanvas C(Cr.Get(), Fonts);
    C.SetFont(Font);
    return C.DrawnWidth(Text);
}

void TFaceMeasure::InstallForProgram() {
    static const TFaceMeasure Measure;
    Install(&Measure);
}

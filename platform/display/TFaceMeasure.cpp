#include "TFaceMeasure.h"

#include "TCairoCanvas.h"
#include "TFontMapping.h"
#include "vcl/graphics/TFont.h"

#include <cairo.h>

namespace {
// A context of its own for each question: nothing of cairo's is held between
// them, so that the program's end can free every font cairo keeps.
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
    const TMeasureContext Cr;
    const TFontMetrics M = TFontMapping(ScreenLogPixels()).Select(Cr.Get(), Font);
    return M.Ascent + M.Descent;
}

int TFaceMeasure::TextWidth(const TFont& Font, const String& Text) const {
    const TMeasureContext Cr;
    const TFontMapping Fonts(ScreenLogPixels());
    TCairoCanvas C(Cr.Get(), Fonts);
    C.SetFont(Font);
    return C.DrawnWidth(Text);
}

void TFaceMeasure::InstallForProgram() {
    static const TFaceMeasure Measure;
    Install(&Measure);
}

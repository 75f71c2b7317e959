/*
 * Draws one PNG with the pictures of the checked forms in rows and frames around the controls that
 * findings name. Write goes over the checks twice, first to add up the sheet's size and then to
 * draw, so a change of spacing has to be made in both passes. Lines and ColumnWidth serve both,
 * and Mark brings a finding's frames, kept in full-size client pixels, to the scale of its
 * picture. A finding meets its picture by row and column index, and must have its number by then.
 */
#include "TCheckSheet.h"

#include "display/TImageSurface.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

namespace {
constexpr int Margin = 8;
constexpr int Gap = 10;
constexpr int RowTitle = 18;
constexpr int PictureTitle = 26; // two lines: the size, then the client area it reached

// Y is the baseline of the text, not its top, and the colour is whatever source the caller has
// set.
void Text(cairo_t* Cr, double X, double Y, const std::string& S, double Size, bool Bold) {
    cairo_select_font_face(Cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(Cr, Size);
    cairo_move_to(Cr, X, Y);
    cairo_show_text(Cr, S.c_str());
}

// The picture's label in its two lines, split before the client area.
std::pair<std::string, std::string> Lines(const TCheckPicture& P) {
    // A label such as "96 dpi, 0.5x, client 200x150" first loses its part up to the first comma,
    // as the row's title already tells it, and then gives "0.5x" and "client 200x150".
    const std::string Label = P.Label.substr(P.Label.find(", ") + 2);
    const size_t At = Label.find(", client ");
    if (At == std::string::npos) return {Label, ""};
    return {Label.substr(0, At), Label.substr(At + 2)};
}

// How wide the picture's column is: the picture, or its label when that is wider.
double ColumnWidth(cairo_t* Cr, const TCheckPicture& P) {
    // Extents are taken in the context's current font, so this must be the face and size that
    // Write draws the labels in; otherwise long labels run into the next column.
    cairo_select_font_face(Cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(Cr, 10);
    double W = P.Image->Width();
    const auto [First, Second] = Lines(P);
    for (const std::string* S : {&First, &Second}) {
        cairo_text_extents_t E;
        cairo_text_extents(Cr, S->c_str(), &E);
        W = std::max(W, E.x_advance);
    }
    // Whole widths keep the next picture at a whole coordinate, so at full scale it is copied
    // pixel for pixel.
    return std::ceil(W);
}

// A finding's mark: its controls framed in red, its number by the first frame.
void Mark(cairo_t* Cr, double X, double Y, double Scale, const TFinding& F) {
    cairo_set_source_rgb(Cr, 0.85, 0, 0);
    cairo_set_line_width(Cr, 2);
    // The frames are multiplied by the picture's scale and then moved to its corner. At least 2
    // units are kept each way, so a control shrunk to almost nothing still shows.
    for (const RECT& R : F.Frames)
        cairo_rectangle(Cr, X + R.left * Scale, Y + R.top * Scale,
                        std::max(2.0, (R.right - R.left) * Scale),
                        std::max(2.0, (R.bottom - R.top) * Scale));
    cairo_stroke(Cr);
    if (F.Frames.empty()) return;
    const std::string N = std::to_string(F.Number);
    const double BX = X + F.Frames.front().left * Scale, BY = Y + F.Frames.front().top * Scale;
    // The box grows with the digits: 11 wide for "7", 18 for "12".
    const double W = 7.0 * N.size() + 4;
    cairo_rectangle(Cr, BX, BY, W, 12);
    cairo_fill(Cr);
    cairo_set_source_rgb(Cr, 1, 1, 1);
    Text(Cr, BX + 2, BY + 10, N, 10, true);
}
} // namespace

void TCheckSheet::Write(const std::vector<TFormCheck>& Checks, const std::string& Path) {
    // The layout first, at full scale, measured on a scratch surface.
    TImageSurface Scratch(1, 1);
    cairo_t* Measure = cairo_create(Scratch.Surface());
    // Each row adds its title, the two label lines, its tallest picture and a gap: with a picture
    // 100 high that is 18 + 26 + 100 + 10 = 154.
    double Width = 2 * Margin, Height = Margin;
    for (const TFormCheck& C : Checks) {
        for (const auto& Row : C.Rows) {
            double RowWidth = 2 * Margin, RowHeight = 0;
            for (const TCheckPicture& P : Row) {
                RowWidth += ColumnWidth(Measure, P) + Gap;
                RowHeight = std::max<double>(RowHeight, P.Image->Height());
            }
            Width = std::max(Width, RowWidth);
            Height += RowTitle + PictureTitle + RowHeight + Gap;
        }
    }
    cairo_destroy(Measure);
    // A sheet of many forms is drawn smaller, within what a PNG here may be.
    const double Fit = std::min({1.0, 32000.0 / Width, 32000.0 / Height});
    // Rounded up so that the last part of a pixel is not cut off. A layout 64000 wide gets a Fit
    // of 0.5 and a sheet 32000 wide.
    TImageSurface Sheet(std::max(1, static_cast<int>(std::ceil(Width * Fit))),
                        std::max(1, static_cast<int>(std::ceil(Height * Fit))));
    cairo_t* Cr = cairo_create(Sheet.Surface());
    // From here on the drawing uses the full-scale coordinates of the first pass.
    cairo_scale(Cr, Fit, Fit);
    cairo_set_source_rgb(Cr, 1, 1, 1);
    cairo_paint(Cr);
    double Y = Margin;
    for (const TFormCheck& C : Checks) {
        // RowLabels and Rows run in parallel: one label for each row of pictures.
        for (size_t R = 0; R < C.Rows.size(); ++R) {
            cairo_set_source_rgb(Cr, 0, 0, 0);
            Text(Cr, Margin, Y + 13, C.RowLabels[R], 13, true);
            Y += RowTitle;
            double X = Margin, RowHeight = 0;
            for (size_t K = 0; K < C.Rows[R].size(); ++K) {
                const TCheckPicture& P = C.Rows[R][K];
                const auto [First, Second] = Lines(P);
                const double Column = ColumnWidth(Cr, P);
                cairo_set_source_rgb(Cr, 0.2, 0.2, 0.2);
                Text(Cr, X, Y + 10, First, 10, false);
                Text(Cr, X, Y + 22, Second, 10, false);
                const double PY = Y + PictureTitle;
                cairo_set_source_surface(Cr, P.Image->Surface(), X, PY);
                cairo_paint(Cr);
                cairo_set_source_rgb(Cr, 0.6, 0.6, 0.6);
                cairo_set_line_width(Cr, 1);
                // The half pixel puts a line of width 1 onto whole pixels, just outside the
                // picture, so that it hides none of it.
                cairo_rectangle(Cr, X - 0.5, PY - 0.5, P.Image->Width() + 1, P.Image->Height() + 1);
                cairo_stroke(Cr);
                // Marks stay on their picture, even for controls outside its client area.
                cairo_save(Cr);
                // The 2 units of room let the frame of a control at the picture's very edge show.
                // The restore below takes the clip away again for the next picture.
                cairo_rectangle(Cr, X - 2, PY - 2, P.Image->Width() + 4, P.Image->Height() + 4);
                cairo_clip(Cr);
                // Findings without a place on the sheet keep row and column -1, match no picture
                // and appear in the report only.
                for (const TFinding& F : C.Findings)
                    if (F.Row == static_cast<int>(R) && F.Column == static_cast<int>(K))
                        Mark(Cr, X, PY, P.Scale, F);
                cairo_restore(Cr);
                X += Column + Gap;
                RowHeight = std::max<double>(RowHeight, P.Image->Height());
            }
            Y += PictureTitle + RowHeight + Gap;
        }
    }
    cairo_destroy(Cr);
    Sheet.WriteToPng(Path);
}

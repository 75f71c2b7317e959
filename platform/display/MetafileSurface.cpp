/*
 * Plays a Windows metafile, enhanced or 16-bit, onto a new cairo surface. DecodeMetafile picks the
 * format; PlayEmf or PlayWmf then works out the scale from the header, sets up one TMfPlayer and
 * steps through the records by their sizes, and PlayEmfRecord or PlayWmfRecord turns them into
 * calls on it. The player holds the device context's state, the saved states and the object table,
 * so records must be played in file order: a drawing record uses whatever pen, brush, font and
 * mapping the earlier ones left. Coordinates stay logical until the player's Surface method maps
 * them to pixels.
 */
#include "MetafileSurface.h"

#include "rtl/CodePage.h"
#include "rtl/Exception.h"
#include "rtl/String.h"
#include "vcl/graphics/TBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {
// Little-endian values at offsets of a record; what lies past its end reads as 0, so
// that a short record draws what it holds and no more.
class TMfBytes {
public:
    explicit TMfBytes(std::string_view Data) : FData(Data) {}
    size_t Size() const { return FData.size(); }
    // Compares with what is left after At, since At + Bytes could wrap for offsets taken from a
    // file. With 10 bytes of data, Has(8, 4) fails because 4 > 2, while Has(10, 0) holds.
    bool Has(size_t At, size_t Bytes) const {
        return At <= FData.size() && Bytes <= FData.size() - At;
    }
    uint32_t U32(size_t At) const { return static_cast<uint32_t>(Little(At, 4)); }
    int32_t I32(size_t At) const { return static_cast<int32_t>(U32(At)); }
    uint16_t U16(size_t At) const { return static_cast<uint16_t>(Little(At, 2)); }
    int16_t I16(size_t At) const { return static_cast<int16_t>(U16(At)); }
    uint8_t U8(size_t At) const { return static_cast<uint8_t>(Little(At, 1)); }
    // A range that does not fit whole gives an empty view, not a shortened one.
    std::string_view Bytes(size_t At, size_t Count) const {
        return Has(At, Count) ? FData.substr(At, Count) : std::string_view();
    }
    // Offsets into the result count from the record's own start, and reads end with the record
    // even where the file goes on.
    TMfBytes Record(size_t At, size_t Count) const { return TMfBytes(Bytes(At, Count)); }

private:
    // A value that lies partly past the end reads as 0 altogether; the bytes that are there are
    // not used.
    uint64_t Little(size_t At, int Count) const {
        if (!Has(At, static_cast<size_t>(Count))) return 0;
        uint64_t V = 0;
        for (int I = Count - 1; I >= 0; --I)
            V = V << 8 | static_cast<uint8_t>(FData[At + static_cast<size_t>(I)]);
        return V;
    }
    std::string_view FData;
};

constexpr uint32_t EmfSignature = 0x464D4520; // " EMF"
constexpr uint32_t PlaceableKey = 0x9AC6CDD7;

bool IsEmf(const TMfBytes& B) {
    // The 88 bytes reach just past the device sizes at 72 to 87, so PlayEmf reads its whole header
    // from real data.
    return B.Size() >= 88 && B.U32(0) == 1 && B.U32(40) == EmfSignature;
}

// The Windows metafile's own header: its type, its size in words (9) and version.
bool IsWmfHeader(const TMfBytes& B, size_t At) {
    // Reading ahead of the length check does no harm: what is missing reads as 0, and the check
    // then fails.
    const uint16_t Type = B.U16(At), Words = B.U16(At + 2), Version = B.U16(At + 4);
    return B.Has(At, 18) && (Type == 1 || Type == 2) && Words == 9 &&
           (Version == 0x0100 || Version == 0x0300);
}

// Styles are cast straight from the records' numbers, so the order of these members must not
// change.
enum { psSolid, psDash, psDot, psDashDot, psDashDotDot, psNull, psInsideFrame };
enum { bsSolidBrush, bsNullBrush, bsHatchedBrush };
constexpr int OpaqueMode = 2;
constexpr int WindingFill = 2;
constexpr int EtoOpaque = 2, EtoClipped = 4;
// TaHorizontal and TaVertical are masks, and TaCenter and TaBaseline fill theirs completely.
// TaCenter (6) contains the bit of TaRight (2), so a masked value has to be compared whole, not
// tested bit by bit.
constexpr int TaUpdateCp = 1, TaHorizontal = 6, TaRight = 2, TaCenter = 6, TaVertical = 24,
              TaBottom = 8, TaBaseline = 24;
// The numbers are the records' own. Device also subtracts mmLoMetric from a mode to index its
// table of units, so the five modes up to mmTwips must stay consecutive.
enum {
    mmText = 1,
    mmLoMetric,
    mmHiMetric,
    mmLoEnglish,
    mmHiEnglish,
    mmTwips,
    mmIsotropic,
    mmAnisotropic
};

struct TMfPen {
    int Style = psSolid;
    double Width = 0; // logical units; 0 draws one pixel wide
    uint32_t Color = 0;
};
struct TMfBrush {
    int Style = bsSolidBrush;
    uint32_t Color = 0xFFFFFF;
    int Hatch = 0;
};
struct TMfFont {
    double Height = 0; // logical units: negative the character's, positive the cell's
    int Weight = 400;
    bool Italic = false, Underline = false, StrikeOut = false;
    int Charset = 1;
    int Escapement = 0; // tenths of a degree, counter-clockwise
    std::string Face;
};
enum class TMfKind { Pen, Brush, Font, Other };
// Kind says which of the three members counts. An object of kind Other takes up an index but
// changes nothing when selected.
struct TMfObject {
    TMfKind Kind = TMfKind::Other;
    TMfPen Pen;
    TMfBrush Brush;
    TMfFont Font;
};

// What a device context holds while a metafile plays.
struct TMfState {
    int MapMode = mmText;
    // Window origin and extent, then viewport origin and extent. Device subtracts the window
    // origin, scales, and adds the viewport origin in every mode; the extents set the scale in the
    // isotropic and anisotropic modes alone.
    double WOx = 0, WOy = 0, WEx = 1, WEy = 1, VOx = 0, VOy = 0, VEx = 1, VEy = 1;
    TMfPen Pen;
    TMfBrush Brush;
    TMfFont Font;
    // Colours have red in the low byte, then green, then blue: 0x0000FF is pure red.
    uint32_t TextColor = 0, BkColor = 0xFFFFFF;
    int BkMode = OpaqueMode, TextAlign = 0, FillMode = 1;
    double X = 0, Y = 0; // the current position, logical
};

struct TMfPoint {
    double X, Y; // logical
};

// Builds cairo paths in surface pixels from logical coordinates, then paints them with the pen and
// brush that S holds at that moment. The cairo context is borrowed: the caller creates it, keeps
// it alive while records play and destroys it.
class TMfPlayer {
public:
    // Device units go to the surface as Device * Scale + Offset; PixelsPerMm are the
    // device's, for the metric mapping modes.
    TMfPlayer(cairo_t* Cr, double ScaleX, double ScaleY, double OffsetX, double OffsetY,
              double PixelsPerMmX, double PixelsPerMmY)
        : FCr(Cr), FScaleX(ScaleX), FScaleY(ScaleY), FOffsetX(OffsetX), FOffsetY(OffsetY),
          FPixelsPerMmX(PixelsPerMmX), FPixelsPerMmY(PixelsPerMmY) {}

    // Open to the record players, which set mapping modes, colours and alignment here directly;
    // the next drawing call picks them up.
    TMfState S;

    void SaveDC() {
        // The cap bounds the memory a file can take by saving without restoring; a save beyond it
        // is dropped.
        if (FSaved.size() < 1024) FSaved.push_back(S);
    }
    void RestoreDC(int Relative) {
        // Negative: that many states back; positive: the state of that number.
        size_t Target = 0;
        if (Relative < 0) {
            // Widened before the sign changes, because negating the lowest 32-bit value would
            // overflow an int.
            const size_t Back = static_cast<size_t>(-static_cast<int64_t>(Relative));
            if (Back > FSaved.size()) return;
            // With 3 saved states, -1 gives Target 2, the newest, and -3 gives 0, the oldest.
            // Going back further than that leaves the state as it is.
            Target = FSaved.size() - Back;
        } else if (Relative > 0) {
            Target = static_cast<size_t>(Relative) - 1;
            if (Target >= FSaved.size()) return;
        } else {
            return;
        }
        S = FSaved[Target];
        // The restored state goes too, along with those saved after it, so the next -1 reaches the
        // one saved before.
        FSaved.resize(Target);
    }

    void Create(uint32_t Index, const TMfObject& Object) {
        // An object already at that index is replaced. The limit keeps the table from growing
        // without bound.
        if (Index < 65536) FObjects[Index] = Object;
    }
    // The lowest free slot, as a Windows metafile's objects take them.
    uint32_t FreeSlot() const {
        // Slots emptied by Delete are found again: with 0, 1 and 3 taken, the next object gets 2.
        uint32_t I = 0;
        while (FObjects.count(I))
            ++I;
        return I;
    }
    void Delete(uint32_t Index) { FObjects.erase(Index); }
    void Select(uint32_t Index) {
        // The top bit marks a stock object, which has no entry in FObjects. Windows metafile
        // records pass a 16-bit index and so do not come this way.
        if (Index & 0x80000000u) return SelectStock(Index & 0x7FFFFFFFu);
        const auto Found = FObjects.find(Index);
        if (Found == FObjects.end()) return;
        const TMfObject& O = Found->second;
        // The object is copied into the state, so deleting or replacing it later does not change
        // what is selected.
        if (O.Kind == TMfKind::Pen) S.Pen = O.Pen;
        if (O.Kind == TMfKind::Brush) S.Brush = O.Brush;
        if (O.Kind == TMfKind::Font) S.Font = O.Font;
    }

    void MoveTo(double X, double Y) {
        S.X = X;
        S.Y = Y;
    }
    void LineTo(double X, double Y) {
        Start();
        Move({S.X, S.Y});
        Line({X, Y});
        // The end becomes the current position, from which the next LineTo goes on. Each segment
        // is stroked by itself.
        MoveTo(X, Y);
        Stroke();
    }
    // FromCurrent starts the path at the current position and uses all the points as what follows;
    // otherwise the first point is the start. Closed also fills the shape with the brush.
    void Poly(const std::vector<TMfPoint>& Points, bool Closed, bool FromCurrent, bool Bezier) {
        if (Points.empty()) return;
        Start();
        size_t I = 0;
        if (FromCurrent) {
            Move({S.X, S.Y});
        } else {
            Move(Points[0]);
            I = 1;
        }
        if (Bezier) {
            // Each curve takes two control points and an end point. Seven points without
            // FromCurrent make a start and two curves (I = 1 and 4); an eighth would be left over
            // and not drawn.
            for (; I + 2 < Points.size(); I += 3)
                Curve(Points[I], Points[I + 1], Points[I + 2]);
        } else {
            for (; I < Points.size(); ++I)
                Line(Points[I]);
        }
        // Done after the path is built, which started from the old position. Without FromCurrent
        // the position stays where it was.
        if (FromCurrent) MoveTo(Points.back().X, Points.back().Y);
        if (Closed) {
            cairo_close_path(FCr);
            FillAndStroke();
        } else {
            Stroke();
        }
    }
    // All the polygons go into one path and are painted together, so that the fill rule sees them
    // as one shape: under the even-odd rule a polygon inside another leaves a hole. Painted one by
    // one, the inner one would be filled.
    void PolyPolygon(const std::vector<std::vector<TMfPoint>>& Polygons, bool Closed) {
        Start();
        for (const auto& P : Polygons) {
            if (P.empty()) continue;
            Move(P[0]);
            for (size_t I = 1; I < P.size(); ++I)
                Line(P[I]);
            if (Closed) cairo_close_path(FCr);
        }
        Closed ? FillAndStroke() : Stroke();
    }
    // An arc of the ellipse in L, T, R, B from where the line from its centre to the
    // start point meets it, counter-clockwise, to the end point's: alone, closed by
    // its chord, or as a pie slice.
    enum TArcKind { akArc, akChord, akPie };
    void Arc(double L, double T, double R, double B, TMfPoint Begin, TMfPoint Finish,
             TArcKind Kind) {
        double X1, Y1, X2, Y2, SX, SY, EX, EY;
        // The box and both points are mapped to pixels first, so the angles are taken as they
        // appear on the surface, after any scaling or flipping of the axes.
        Surface({L, T}, X1, Y1);
        Surface({R, B}, X2, Y2);
        Surface(Begin, SX, SY);
        Surface(Finish, EX, EY);
        const double W = std::abs(X2 - X1) / 2, H = std::abs(Y2 - Y1) / 2;
        if (W <= 0 || H <= 0) return;
        const double CX = (X1 + X2) / 2, CY = (Y1 + Y2) / 2;
        // Dividing by the half axes turns the ellipse into a unit circle, which is what cairo
        // draws below before scaling. With W = 20 and H = 10, a point 20 right of and 10 below the
        // centre gives atan2(1, 1), 45 degrees, not the 27 degrees of the line itself.
        const double From = std::atan2((SY - CY) / H, (SX - CX) / W),
                     To = std::atan2((EY - CY) / H, (EX - CX) / W);
        Start();
        // The scaling is undone before anything is stroked; otherwise the pen's width would be
        // stretched along with the circle. The path keeps its place, since cairo stores it already
        // transformed.
        cairo_save(FCr);
        cairo_translate(FCr, CX, CY);
        cairo_scale(FCr, W, H);
        // With the centre as current point, cairo draws a line from it to the start of the arc;
        // closing the path adds the second radius.
        if (Kind == akPie) cairo_move_to(FCr, 0, 0);
        // Counter-clockwise on the screen, whose y axis points down.
        cairo_arc_negative(FCr, 0, 0, 1, From, To);
        cairo_restore(FCr);
        if (Kind == akArc) return Stroke();
        cairo_close_path(FCr);
        FillAndStroke();
    }

    // A device-independent bitmap's part X, Y, W x H (its pixels, from the top) drawn
    // stretched into the logical rectangle at DX, DY of DW x DH.
    void Bitmap(const TBitmap& B, int X, int Y, int W, int H, double DX, double DY, double DW,
                double DH) {
        // The corner is brought inside the bitmap before the sizes are cut to what is left beyond
        // it, so the loops below read existing pixels. A corner at or past the far edge leaves
        // nothing and returns.
        X = std::clamp(X, 0, B.Width());
        Y = std::clamp(Y, 0, B.Height());
        W = std::min(W, B.Width() - X);
        H = std::min(H, B.Height() - Y);
        if (W <= 0 || H <= 0) return;
        cairo_surface_t* Pixels = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
        if (cairo_surface_status(Pixels) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(Pixels);
            return;
        }
        cairo_surface_flush(Pixels);
        unsigned char* Data = cairo_image_surface_get_data(Pixels);
        const int Stride = cairo_image_surface_get_stride(Pixels);
        for (int Row = 0; Row < H; ++Row)
            for (int Col = 0; Col < W; ++Col) {
                const uint32_t C = B.PixelRGB(X + Col, Y + Row);
                // Red moves from the low byte, where PixelRGB has it, to bits 16 to 23, where
                // cairo expects it.
                const uint32_t P = 0xFF000000u | (C & 0xFF) << 16 | (C & 0xFF00) | (C >> 16 & 0xFF);
                std::memcpy(Data + Row * Stride + 4 * Col, &P, 4);
            }
        // Cairo has to be told that the pixels were written directly, or it may draw from an older
        // copy.
        cairo_surface_mark_dirty(Pixels);
        double X1, Y1, X2, Y2;
        Surface({DX, DY}, X1, Y1);
        Surface({DX + DW, DY + DH}, X2, Y2);
        // A scale of 0 would put the cairo context into an error state, and nothing after it would
        // be drawn.
        if (X1 != X2 && Y1 != Y2) {
            cairo_save(FCr);
            cairo_translate(FCr, X1, Y1);
            // A negative size mirrors the picture, as the host's stretching does.
            cairo_scale(FCr, (X2 - X1) / W, (Y2 - Y1) / H);
            cairo_set_source_surface(FCr, Pixels, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(FCr), CAIRO_FILTER_GOOD);
            // Beyond the edge the border pixels repeat, so smoothing does not blend the picture's
            // rim with transparency.
            cairo_pattern_set_extend(cairo_get_source(FCr), CAIRO_EXTEND_PAD);
            cairo_rectangle(FCr, 0, 0, W, H);
            cairo_fill(FCr);
            cairo_restore(FCr);
        }
        cairo_surface_destroy(Pixels);
    }

    void Rectangle(double L, double T, double R, double B) {
        Start();
        Move({L, T});
        Line({R, T});
        Line({R, B});
        Line({L, B});
        cairo_close_path(FCr);
        FillAndStroke();
    }
    void Ellipse(double L, double T, double R, double B) {
        double X1, Y1, X2, Y2;
        Surface({L, T}, X1, Y1);
        Surface({R, B}, X2, Y2);
        // The corners may come in any order, or be swapped by a flipped axis, so sizes are taken
        // without sign. An ellipse with no width or height draws nothing.
        const double W = std::abs(X2 - X1), H = std::abs(Y2 - Y1);
        if (W <= 0 || H <= 0) return;
        Start();
        cairo_save(FCr);
        cairo_translate(FCr, (X1 + X2) / 2, (Y1 + Y2) / 2);
        cairo_scale(FCr, W / 2, H / 2);
        cairo_arc(FCr, 0, 0, 1, 0, 2 * std::numbers::pi);
        // Restored before painting, so that the outline keeps an even width all round.
        cairo_restore(FCr);
        FillAndStroke();
    }
    void RoundRect(double L, double T, double R, double B, double CornerW, double CornerH) {
        double X1, Y1, X2, Y2, CX, CY, Z1, Z2;
        Surface({L, T}, X1, Y1);
        Surface({R, B}, X2, Y2);
        // Where logical 0, 0 lands. Taking it away from the mapped corner size removes the origins
        // and offsets and leaves a length: if 0 maps to 50 and a corner width of 20 to 70, RX is
        // (70 - 50) / 2 = 10.
        Surface({0, 0}, Z1, Z2);
        Surface({CornerW, CornerH}, CX, CY);
        const double Left = std::min(X1, X2), Top = std::min(Y1, Y2);
        const double W = std::abs(X2 - X1), H = std::abs(Y2 - Y1);
        const double RX = std::min(std::abs(CX - Z1) / 2, W / 2),
                     RY = std::min(std::abs(CY - Z2) / 2, H / 2);
        if (W <= 0 || H <= 0) return;
        // Without a radius in both directions the corners are square. Rectangle maps the
        // coordinates itself, so it gets the logical ones.
        if (RX <= 0 || RY <= 0) return Rectangle(L, T, R, B);
        Start();
        const double Pi = std::numbers::pi;
        // Adds a quarter of an ellipse, clockwise on the surface. Cairo joins each arc to the one
        // before with a straight line, so four corners, taken clockwise from the top right, also
        // give the sides; another order would cross the shape.
        auto Corner = [&](double X, double Y, double From) {
            cairo_save(FCr);
            cairo_translate(FCr, X, Y);
            cairo_scale(FCr, RX, RY);
            cairo_arc(FCr, 0, 0, 1, From, From + Pi / 2);
            cairo_restore(FCr);
        };
        Corner(Left + W - RX, Top + RY, -Pi / 2);
        Corner(Left + W - RX, Top + H - RY, 0);
        Corner(Left + RX, Top + H - RY, Pi / 2);
        Corner(Left + RX, Top + RY, Pi);
        cairo_close_path(FCr);
        FillAndStroke();
    }

    // Text at X, Y (logical) in the selected font; Box (logical, when Opaque or
    // Clipped) is filled with the background colour or clips the text.
    void Text(double X, double Y, const std::string& Utf8, int Options, const double* Box) {
        // With this flag the text goes to the current position and the record's own X and Y are
        // ignored.
        if (S.TextAlign & TaUpdateCp) {
            X = S.X;
            Y = S.Y;
        }
        double SX, SY;
        Surface({X, Y}, SX, SY);
        cairo_save(FCr);
        if (Box && (Options & (EtoOpaque | EtoClipped))) {
            double BX1, BY1, BX2, BY2;
            Surface({Box[0], Box[1]}, BX1, BY1);
            Surface({Box[2], Box[3]}, BX2, BY2);
            cairo_rectangle(FCr, std::min(BX1, BX2), std::min(BY1, BY2), std::abs(BX2 - BX1),
                            std::abs(BY2 - BY1));
            // The path is kept after filling because the same box may also be the clip. A clip
            // lasts until the cairo_restore at the end of the method, so it does not reach later
            // records.
            if (Options & EtoOpaque) {
                SetColor(S.BkColor);
                cairo_fill_preserve(FCr);
            }
            if (Options & EtoClipped)
                cairo_clip(FCr);
            else
                cairo_new_path(FCr);
        }
        const TMfFont& F = S.Font;
        // A cell height is the character height and its internal leading.
        const double Size = std::max(
            1.0, F.Height == 0 ? 12 * std::abs(FScaleY)
                               : std::abs(F.Height) * (F.Height > 0 ? 0.87 : 1.0) * YScale());
        cairo_select_font_face(FCr, F.Face.empty() ? "sans-serif" : F.Face.c_str(),
                               F.Italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                               F.Weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(FCr, Size);
        cairo_font_extents_t FE;
        cairo_font_extents(FCr, &FE);
        cairo_text_extents_t TE;
        cairo_text_extents(FCr, Utf8.c_str(), &TE);
        // From here on the reference point is the origin, so Left and Base are offsets that turn
        // with the text. The extents are measured before that, in unrotated pixels.
        cairo_translate(FCr, SX, SY);
        // The minus is needed because cairo's positive angles turn clockwise when y points down:
        // an escapement of 900 gives -pi / 2, text that runs upwards.
        if (F.Escapement) cairo_rotate(FCr, -double(F.Escapement) * std::numbers::pi / 1800);
        const int Horizontal = S.TextAlign & TaHorizontal, Vertical = S.TextAlign & TaVertical;
        const double Left = Horizontal == TaCenter  ? -TE.x_advance / 2
                            : Horizontal == TaRight ? -TE.x_advance
                                                    : 0;
        // The baseline's distance below the reference point: none when that point is the baseline,
        // up by the descent when it is the bottom, and down by the ascent when it is the top.
        const double Base = Vertical == TaBaseline ? 0
                            : Vertical == TaBottom ? -FE.descent
                                                   : FE.ascent;
        // In opaque mode the text's own cell is filled first, unless an opaque box has already
        // painted the background.
        if (S.BkMode == OpaqueMode && !(Box && (Options & EtoOpaque))) {
            cairo_rectangle(FCr, Left, Base - FE.ascent, TE.x_advance, FE.ascent + FE.descent);
            SetColor(S.BkColor);
            cairo_fill(FCr);
        }
        SetColor(S.TextColor);
        cairo_move_to(FCr, Left, Base);
        cairo_show_text(FCr, Utf8.c_str());
        const double Line = std::max(1.0, Size / 14);
        if (F.Underline) cairo_rectangle(FCr, Left, Base + Line, TE.x_advance, Line);
        if (F.StrikeOut) cairo_rectangle(FCr, Left, Base - FE.ascent / 3, TE.x_advance, Line);
        cairo_fill(FCr);
        cairo_restore(FCr);
        // The advance is in pixels and the position is logical, so it is divided by the scale: 30
        // pixels at 2 per unit move the position by 15. The lower limit avoids a division by zero
        // when the scale is 0. Centred text leaves the position alone.
        if ((S.TextAlign & TaUpdateCp) && Horizontal != TaCenter)
            S.X += (Horizontal == TaRight ? -1 : 1) * TE.x_advance / std::max(XScale(), 1e-9);
    }

private:
    // Sets the state directly, without the object table. Numbers 5 and 8 change just the style,
    // leaving the colour as it was, and a number that none of the tests names changes nothing.
    void SelectStock(uint32_t Stock) {
        static const uint32_t Greys[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0};
        if (Stock <= 4) S.Brush = {bsSolidBrush, Greys[Stock], 0};
        if (Stock == 5) S.Brush.Style = bsNullBrush;
        if (Stock == 6 || Stock == 7) S.Pen = {psSolid, 0, Stock == 6 ? 0xFFFFFFu : 0u};
        if (Stock == 8) S.Pen.Style = psNull;
        if (Stock >= 10 && Stock <= 17 && Stock != 15) S.Font = TMfFont{};
    }
    // Logical to device units, as the mapping mode, window and viewport say.
    void Device(const TMfPoint& P, double& X, double& Y) const {
        double FX = 1, FY = 1;
        switch (S.MapMode) {
        case mmText:
            break;
        case mmIsotropic:
        case mmAnisotropic:
            // A window of 200 units on a viewport of 100 gives a factor of 0.5. Extents of
            // opposite sign flip the axis, and a window extent of 0 counts as a factor of 1
            // instead of dividing by zero.
            FX = S.WEx ? S.VEx / S.WEx : 1;
            FY = S.WEy ? S.VEy / S.WEy : 1;
            if (S.MapMode == mmIsotropic) {
                // Both axes take the smaller factor, so that shapes keep their proportions, and
                // each keeps its own sign: 0.5 and -2 become 0.5 and -0.5.
                const double F = std::min(std::abs(FX), std::abs(FY));
                FX = FX < 0 ? -F : F;
                FY = FY < 0 ? -F : F;
            }
            break;
        default: {
            // Units of a length, the y axis upwards.
            static const double PerMm[] = {10, 100, 100 / 25.4, 1000 / 25.4, 1440 / 25.4};
            const double Units = PerMm[std::clamp(S.MapMode - mmLoMetric, 0, 4)];
            FX = FPixelsPerMmX / Units;
            FY = -FPixelsPerMmY / Units;
            break;
        }
        }
        X = (P.X - S.WOx) * FX + S.VOx;
        Y = (P.Y - S.WOy) * FY + S.VOy;
    }
    // Every logical point becomes pixels here, in two steps. An enhanced metafile fits its frame
    // to the picture with the player's scale and offset; a Windows metafile has scale 1 and offset
    // 0 and does the fitting in Device, through its viewport.
    void Surface(const TMfPoint& P, double& X, double& Y) const {
        Device(P, X, Y);
        X = X * FScaleX + FOffsetX;
        Y = Y * FScaleY + FOffsetY;
    }
    // Surface pixels per logical unit, for widths and heights.
    double XScale() const {
        // The distance between two mapped points drops the origins and offsets and leaves the
        // factor alone. It is taken without sign, as a flipped axis still has a positive width.
        double X0, Y0, X1, Y1;
        Surface({0, 0}, X0, Y0);
        Surface({1, 0}, X1, Y1);
        return std::abs(X1 - X0);
    }
    double YScale() const {
        double X0, Y0, X1, Y1;
        Surface({0, 0}, X0, Y0);
        Surface({0, 1}, X1, Y1);
        return std::abs(Y1 - Y0);
    }
    // Shapes begin with an empty path; a point left from earlier drawing would be joined to the
    // first arc by a line.
    void Start() { cairo_new_path(FCr); }
    void Move(const TMfPoint& P) {
        double X, Y;
        Surface(P, X, Y);
        cairo_move_to(FCr, X, Y);
    }
    void Line(const TMfPoint& P) {
        double X, Y;
        Surface(P, X, Y);
        cairo_line_to(FCr, X, Y);
    }
    void Curve(const TMfPoint& A, const TMfPoint& B, const TMfPoint& C) {
        double X1, Y1, X2, Y2, X3, Y3;
        Surface(A, X1, Y1);
        Surface(B, X2, Y2);
        Surface(C, X3, Y3);
        cairo_curve_to(FCr, X1, Y1, X2, Y2, X3, Y3);
    }
    void SetColor(uint32_t C) {
        cairo_set_source_rgb(FCr, (C & 0xFF) / 255.0, (C >> 8 & 0xFF) / 255.0,
                             (C >> 16 & 0xFF) / 255.0);
    }
    // A hatched brush: lines of its colour eight pixels apart, on the background
    // colour where the background mode is opaque.
    void SetHatch(const TMfBrush& B) {
        cairo_surface_t* Tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
        cairo_surface_flush(Tile);
        unsigned char* Pixels = cairo_image_surface_get_data(Tile);
        const int Stride = cairo_image_surface_get_stride(Tile);
        auto Argb = [](uint32_t C) {
            return 0xFF000000u | (C & 0xFF) << 16 | (C & 0xFF00) | (C >> 16 & 0xFF);
        };
        for (int Y = 0; Y < 8; ++Y)
            for (int X = 0; X < 8; ++X) {
                // The lines that can pass through this pixel: across, down, the falling diagonal
                // and the rising one. Hatches 4 and 5 combine two of them, and any number the
                // tests do not name is drawn as the crossed diagonals.
                const bool H = Y == 4, V = X == 4, F = X == Y, D = X + Y == 7;
                const bool On = B.Hatch == 0   ? H
                                : B.Hatch == 1 ? V
                                : B.Hatch == 2 ? F
                                : B.Hatch == 3 ? D
                                : B.Hatch == 4 ? H || V
                                               : F || D;
                // Where the background mode is not opaque, the gaps are fully transparent and show
                // what was drawn before.
                const uint32_t P = On                       ? Argb(B.Color)
                                   : S.BkMode == OpaqueMode ? Argb(S.BkColor)
                                                            : 0u;
                std::memcpy(Pixels + Y * Stride + 4 * X, &P, 4);
            }
        cairo_surface_mark_dirty(Tile);
        cairo_pattern_t* Pattern = cairo_pattern_create_for_surface(Tile);
        // The tile repeats from the surface's origin and not from the shape's corner, so the
        // hatching of neighbouring shapes lines up.
        cairo_pattern_set_extend(Pattern, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(Pattern, CAIRO_FILTER_NEAREST);
        cairo_set_source(FCr, Pattern);
        // The context holds a reference to the pattern and the pattern one to the tile, so both
        // can be let go here.
        cairo_pattern_destroy(Pattern);
        cairo_surface_destroy(Tile);
    }
    // Fills first and keeps the path, so that Stroke can draw the outline over the fill. A brush
    // of any other style than these two leaves the inside unpainted.
    void FillAndStroke() {
        if (S.Brush.Style == bsSolidBrush || S.Brush.Style == bsHatchedBrush) {
            cairo_set_fill_rule(FCr, S.FillMode == WindingFill ? CAIRO_FILL_RULE_WINDING
                                                               : CAIRO_FILL_RULE_EVEN_ODD);
            if (S.Brush.Style == bsHatchedBrush)
                SetHatch(S.Brush);
            else
                SetColor(S.Brush.Color);
            cairo_fill_preserve(FCr);
        }
        Stroke();
    }
    void Stroke() {
        // Without a pen nothing is stroked, so the path has to be cleared here; the cairo_stroke
        // below clears it in the other case.
        if (S.Pen.Style == psNull) return cairo_new_path(FCr);
        // The pen's width is logical, but a line is at least one pixel wide: 3 units at 0.2 pixels
        // each would be 0.6 and become 1.
        const double Width = S.Pen.Width > 0 ? std::max(1.0, S.Pen.Width * XScale()) : 1.0;
        cairo_set_line_width(FCr, Width);
        static const double Dash[] = {18, 6}, Dot[] = {3, 3}, DashDot[] = {9, 6, 3, 6},
                            DashDotDot[] = {9, 3, 3, 3, 3, 3};
        // Dashes are for pens one pixel wide; a wider one is drawn solid whatever its style says.
        // The lengths in the tables are pixels.
        switch (Width > 1 ? psSolid : S.Pen.Style) {
        case psDash:
            cairo_set_dash(FCr, Dash, 2, 0);
            break;
        case psDot:
            cairo_set_dash(FCr, Dot, 2, 0);
            break;
        case psDashDot:
            cairo_set_dash(FCr, DashDot, 4, 0);
            break;
        case psDashDotDot:
            cairo_set_dash(FCr, DashDotDot, 6, 0);
            break;
        default:
            // The context remembers the dashes of the last stroke, so a solid pen has to switch
            // them off.
            cairo_set_dash(FCr, nullptr, 0, 0);
            break;
        }
        SetColor(S.Pen.Color);
        cairo_stroke(FCr);
    }

    cairo_t* FCr;
    double FScaleX, FScaleY, FOffsetX, FOffsetY, FPixelsPerMmX, FPixelsPerMmY;
    std::vector<TMfState> FSaved;
    // Keyed by the index the record names in an enhanced metafile and by FreeSlot in a Windows
    // metafile. Gaps are normal.
    std::map<uint32_t, TMfObject> FObjects;
};

// Text of a metafile's 8-bit records, in the code page of the font's character set.
std::string TextOfBytes(std::string_view Bytes, int Charset) {
    // Code page 1252 stands in when the character set is not found, names no code page or names
    // one that is not supported, and once more when the conversion itself fails.
    const TCharsetInfo* Info = FindCharset(Charset);
    int CodePage = Info && Info->CodePage > 0 ? Info->CodePage : 1252;
    if (!IsKnownCodePage(CodePage)) CodePage = 1252;
    std::u16string Wide;
    size_t Bad = 0;
    if (!CodePageToUTF16(CodePage, Bytes, Wide, Bad)) CodePageToUTF16(1252, Bytes, Wide, Bad);
    return UTF16ToUTF8(Wide);
}

// Count is in 16-bit units. The text stops where the record does, so a count that is too large
// gives a shorter text and not an empty one.
std::string TextOfUnits(const TMfBytes& R, size_t At, size_t Count) {
    std::u16string Wide;
    for (size_t I = 0; I < Count && R.Has(At + 2 * I, 2); ++I)
        Wide += static_cast<char16_t>(R.U16(At + 2 * I));
    return UTF16ToUTF8(Wide);
}

// The name sits in a field of fixed length, and what follows its terminating zero is not part of
// it. Without a zero, the whole field is the name.
std::string FaceOf(std::string_view Name) {
    return std::string(Name.substr(0, Name.find('\0')));
}

// Enhanced metafile records.
enum {
    // Members without a number count on from the one before. The five single-shape 16-bit records
    // must keep the order of their 32-bit counterparts, as PlayEmfRecord converts between them by
    // subtraction.
    emrHeader = 1,
    emrPolyBezier,
    emrPolygon,
    emrPolyline,
    emrPolyBezierTo,
    emrPolylineTo,
    emrPolyPolyline,
    emrPolyPolygon,
    emrSetWindowExtEx,
    emrSetWindowOrgEx,
    emrSetViewportExtEx,
    emrSetViewportOrgEx,
    emrEof = 14,
    emrSetMapMode = 17,
    emrSetBkMode,
    emrSetPolyFillMode,
    emrSetTextAlign = 22,
    emrSetTextColor = 24,
    emrSetBkColor,
    emrMoveToEx = 27,
    emrSaveDC = 33,
    emrRestoreDC,
    emrSelectObject = 37,
    emrCreatePen,
    emrCreateBrushIndirect,
    emrDeleteObject,
    emrEllipse = 42,
    emrRectangle,
    emrRoundRect,
    emrLineTo = 54,
    emrExtCreateFontIndirectW = 82,
    emrExtTextOutA,
    emrExtTextOutW,
    emrPolyBezier16,
    emrPolygon16,
    emrPolyline16,
    emrPolyBezierTo16,
    emrPolylineTo16,
    emrPolyPolyline16,
    emrPolyPolygon16,
    emrExtCreatePen = 95,
    emrArc = 45,
    emrChord,
    emrPie,
    emrArcTo = 55,
    emrBitBlt = 76,
    emrStretchBlt,
    emrStretchDIBits = 81,
};

// The bitmap of a record's BITMAPINFO and bits, as the BMP file they make; nullptr
// when they do not make one.
std::unique_ptr<TBitmap> DibOf(std::string_view Info, std::string_view Bits) {
    // 12 bytes is the smallest bitmap header there is.
    if (Info.size() < 12 || Bits.empty()) return nullptr;
    auto Le = [](uint32_t V) {
        return std::string{char(V & 0xFF), char(V >> 8 & 0xFF), char(V >> 16 & 0xFF),
                           char(V >> 24)};
    };
    // A BMP file puts 14 bytes before the header: "BM", the file's size, four reserved bytes and
    // the offset of the rows. With 40 bytes of Info and 100 of Bits, the offset is 54 and the size
    // 154.
    const uint32_t Offset = 14 + static_cast<uint32_t>(Info.size());
    std::string File = "BM" + Le(Offset + static_cast<uint32_t>(Bits.size())) + Le(0) + Le(Offset);
    File.append(Info).append(Bits);
    auto B = std::make_unique<TBitmap>();
    try {
        B->LoadFromBytes(File);
    } catch (const Exception&) {
        return nullptr;
    }
    if (B->Empty()) return nullptr;
    return B;
}

// A Windows metafile's DIB: the header, its colours (and masks), then the rows.
std::unique_ptr<TBitmap> PackedDibOf(std::string_view Dib) {
    const TMfBytes D(Dib);
    const uint32_t Header = D.U32(0);
    // The header states its own length. One that is too short or runs past the data is turned down
    // before its fields are used.
    if (Header < 12 || Header > Dib.size()) return nullptr;
    size_t Colours = 0, Masks = 0;
    if (Header == 12) {
        const uint16_t Bits = D.U16(10);
        // This short header is followed by three bytes for each colour and always by a full table:
        // 8 bits give 3 << 8 = 768 bytes. Deeper bitmaps have no table.
        Colours = Bits <= 8 ? size_t{3} << Bits : 0;
    } else {
        const uint16_t Bits = D.U16(14);
        const uint32_t Used = D.U32(32), Compression = D.U32(16);
        // Four bytes for each colour. A count of 0 means the full table of a bitmap of up to 8
        // bits: 4 bits give 4 * 16 = 64 bytes.
        Colours = 4 * (Used ? size_t{Used} : Bits <= 8 ? size_t{1} << Bits : 0);
        // After a header of 40 bytes the colour masks stand on their own and must be counted, or
        // the rows would be taken to start too early. For a longer header nothing is added.
        if (Header == 40 && (Compression == 3 || Compression == 6))
            Masks = Compression == 3 ? 12 : 16;
    }
    // Where the rows start: a 40-byte header, no masks and 16 colours give 40 + 64 = 104.
    const size_t Info = Header + Masks + Colours;
    if (Info > Dib.size()) return nullptr;
    return DibOf(Dib.substr(0, Info), Dib.substr(Info));
}

std::vector<TMfPoint> EmfPoints(const TMfBytes& R, size_t At, size_t Count, bool Short) {
    std::vector<TMfPoint> Points;
    const size_t Each = Short ? 4 : 8;
    // All or nothing: a count that the record cannot hold gives no points, and is refused before
    // any memory is reserved for it.
    if (!R.Has(At, Count * Each)) return Points;
    Points.reserve(Count);
    for (size_t I = 0; I < Count; ++I) {
        const size_t P = At + I * Each;
        Points.push_back(Short ? TMfPoint{double(R.I16(P)), double(R.I16(P + 2))}
                               : TMfPoint{double(R.I32(P)), double(R.I32(P + 4))});
    }
    return Points;
}

// Offsets count from the start of the record, whose first 8 bytes are its type and size, so
// parameters start at 8. Drawing records with a bounding box have 16 bytes more in front, which is
// why their own fields start at 24.
void PlayEmfRecord(TMfPlayer& P, const TMfBytes& R, uint32_t Type) {
    TMfState& S = P.S;
    switch (Type) {
    case emrPolyBezier:
    case emrPolygon:
    case emrPolyline:
    case emrPolyBezierTo:
    case emrPolylineTo:
    case emrPolyBezier16:
    case emrPolygon16:
    case emrPolyline16:
    case emrPolyBezierTo16:
    case emrPolylineTo16: {
        const bool Short = Type >= emrPolyBezier16;
        // Brings the 16-bit types to their 32-bit counterparts: emrPolyline16 is 87, and 87 - 85 +
        // 2 = 4 is emrPolyline. The tests below then need one set of names.
        const uint32_t Kind = Short ? Type - emrPolyBezier16 + emrPolyBezier : Type;
        const auto Points = EmfPoints(R, 28, R.U32(24), Short);
        P.Poly(Points, Kind == emrPolygon, Kind == emrPolyBezierTo || Kind == emrPolylineTo,
               Kind == emrPolyBezier || Kind == emrPolyBezierTo);
        break;
    }
    case emrPolyPolyline:
    case emrPolyPolygon:
    case emrPolyPolyline16:
    case emrPolyPolygon16: {
        const bool Short = Type >= emrPolyPolyline16;
        const uint32_t Count = R.U32(24);
        // The table of point counts starts at 32 and the points follow it, so two polygons have
        // theirs from 40 on. Checking the table first keeps the loop within the record.
        if (!R.Has(32, static_cast<size_t>(Count) * 4)) break;
        size_t At = 32 + static_cast<size_t>(Count) * 4;
        std::vector<std::vector<TMfPoint>> Polygons;
        for (uint32_t I = 0; I < Count; ++I) {
            const uint32_t N = R.U32(32 + 4 * static_cast<size_t>(I));
            Polygons.push_back(EmfPoints(R, At, N, Short));
            // Points that did not fit came back empty. Where the next polygon starts is then
            // unknown, so reading stops, and those already read are still drawn.
            if (Polygons.back().size() != N) break;
            At += static_cast<size_t>(N) * (Short ? 4 : 8);
        }
        P.PolyPolygon(Polygons, Type == emrPolyPolygon || Type == emrPolyPolygon16);
        break;
    }
    case emrSetWindowExtEx:
        S.WEx = R.I32(8);
        S.WEy = R.I32(12);
        break;
    case emrSetWindowOrgEx:
        S.WOx = R.I32(8);
        S.WOy = R.I32(12);
        break;
    case emrSetViewportExtEx:
        S.VEx = R.I32(8);
        S.VEy = R.I32(12);
        break;
    case emrSetViewportOrgEx:
        S.VOx = R.I32(8);
        S.VOy = R.I32(12);
        break;
    case emrSetMapMode:
        // A mode out of range becomes the nearest known one: 0 is taken as mmText and 9 as
        // mmAnisotropic.
        S.MapMode = std::clamp(static_cast<int>(R.U32(8)), int(mmText), int(mmAnisotropic));
        break;
    case emrSetBkMode:
        S.BkMode = static_cast<int>(R.U32(8));
        break;
    case emrSetPolyFillMode:
        S.FillMode = static_cast<int>(R.U32(8));
        break;
    case emrSetTextAlign:
        S.TextAlign = static_cast<int>(R.U32(8));
        break;
    case emrSetTextColor:
        S.TextColor = R.U32(8);
        break;
    case emrSetBkColor:
        S.BkColor = R.U32(8);
        break;
    case emrMoveToEx:
        P.MoveTo(R.I32(8), R.I32(12));
        break;
    case emrLineTo:
        P.LineTo(R.I32(8), R.I32(12));
        break;
    case emrSaveDC:
        P.SaveDC();
        break;
    case emrRestoreDC:
        P.RestoreDC(R.I32(8));
        break;
    case emrSelectObject:
        P.Select(R.U32(8));
        break;
    case emrDeleteObject:
        P.Delete(R.U32(8));
        break;
    case emrCreatePen: {
        TMfObject O{TMfKind::Pen, {}, {}, {}};
        // The low four bits are the line style. The width is stored as a point, of which x is used
        // and y, at 20, is passed over.
        O.Pen = {static_cast<int>(R.U32(12) & 0xF), double(R.I32(16)), R.U32(24)};
        P.Create(R.U32(8), O);
        break;
    }
    case emrExtCreatePen: {
        TMfObject O{TMfKind::Pen, {}, {}, {}};
        // A cosmetic pen is one pixel wide whatever its width says.
        const uint32_t Style = R.U32(28);
        O.Pen = {static_cast<int>(Style & 0xF), Style & 0x10000 ? double(R.U32(32)) : 0, R.U32(40)};
        P.Create(R.U32(8), O);
        break;
    }
    case emrCreateBrushIndirect: {
        TMfObject O{TMfKind::Brush, {}, {}, {}};
        O.Brush = {static_cast<int>(R.U32(12)), R.U32(16), static_cast<int>(R.U32(20))};
        P.Create(R.U32(8), O);
        break;
    }
    case emrExtCreateFontIndirectW: {
        TMfObject O{TMfKind::Font, {}, {}, {}};
        // The font description starts at 12. Its character width, at 16, and its orientation, at
        // 24, are not used.
        O.Font.Height = R.I32(12);
        O.Font.Escapement = R.I32(20);
        O.Font.Weight = R.I32(28);
        O.Font.Italic = R.U8(32) != 0;
        O.Font.Underline = R.U8(33) != 0;
        O.Font.StrikeOut = R.U8(34) != 0;
        O.Font.Charset = R.U8(35);
        O.Font.Face = FaceOf(TextOfUnits(R, 40, 32));
        P.Create(R.U32(8), O);
        break;
    }
    case emrEllipse:
    case emrRectangle:
    case emrRoundRect: {
        const double L = R.I32(8), T = R.I32(12), Rt = R.I32(16), B = R.I32(20);
        if (Type == emrEllipse)
            P.Ellipse(L, T, Rt, B);
        else if (Type == emrRectangle)
            P.Rectangle(L, T, Rt, B);
        else
            P.RoundRect(L, T, Rt, B, R.I32(24), R.I32(28));
        break;
    }
    case emrArc:
    case emrChord:
    case emrPie:
    case emrArcTo:
        P.Arc(R.I32(8), R.I32(12), R.I32(16), R.I32(20), {double(R.I32(24)), double(R.I32(28))},
              {double(R.I32(32)), double(R.I32(36))},
              Type == emrChord ? TMfPlayer::akChord
              : Type == emrPie ? TMfPlayer::akPie
                               : TMfPlayer::akArc);
        break;
    case emrStretchDIBits: {
        // The record names the place and length of the header and of the bits, counted from its
        // own start. A pair that points outside gives an empty view, and DibOf then returns
        // nullptr.
        const auto B = DibOf(R.Bytes(R.U32(48), R.U32(52)), R.Bytes(R.U32(56), R.U32(60)));
        // The source's y counts from the bitmap's bottom row; a record's values may be
        // anything, and the bitmap is drawn only where the rows are its own.
        if (B) {
            // A bitmap 100 rows high with source y 10 and height 30 starts at row 100 - 10 - 30 =
            // 60 from the top. Worked out in 64 bits because the record's values could overflow an
            // int.
            const int64_t SourceY = int64_t{B->Height()} - R.I32(36) - R.I32(44);
            P.Bitmap(*B, R.I32(32),
                     static_cast<int>(std::clamp<int64_t>(SourceY, INT32_MIN, INT32_MAX)),
                     R.I32(40), R.I32(44), R.I32(24), R.I32(28), R.I32(72), R.I32(76));
        }
        break;
    }
    case emrBitBlt:
    case emrStretchBlt: {
        // Without a source bitmap the rectangle is filled with the brush.
        const double X = R.I32(24), Y = R.I32(28), W = R.I32(32), H = R.I32(36);
        const auto B = DibOf(R.Bytes(R.U32(84), R.U32(88)), R.Bytes(R.U32(92), R.U32(96)));
        const int SW = Type == emrStretchBlt ? R.I32(100) : static_cast<int>(W),
                  SH = Type == emrStretchBlt ? R.I32(104) : static_cast<int>(H);
        if (B) {
            P.Bitmap(*B, R.I32(44), R.I32(48), SW, SH, X, Y, W, H);
        } else if (R.U32(88) == 0) {
            // Rectangle would also draw an outline, so the pen is switched off for the fill and
            // put back after it. A record that does name a bitmap, but one that does not decode,
            // paints nothing.
            const TMfPen Pen = S.Pen;
            S.Pen.Style = psNull;
            P.Rectangle(X, Y, X + W, Y + H);
            S.Pen = Pen;
        }
        break;
    }
    case emrExtTextOutA:
    case emrExtTextOutW: {
        // The cap keeps a made-up count from asking for more than 65536 characters. The text's
        // offset counts from the start of the record.
        const uint32_t Count = std::min<uint32_t>(R.U32(44), 1 << 16), At = R.U32(48);
        const std::string Text =
            Type == emrExtTextOutW
                ? TextOfUnits(R, At, Count)
                : TextOfBytes(R.Bytes(At, std::min<size_t>(Count, R.Size())), S.Font.Charset);
        // Passed along whatever the options are; Text looks at it only when they ask for an opaque
        // or clipped box.
        const double Box[] = {double(R.I32(56)), double(R.I32(60)), double(R.I32(64)),
                              double(R.I32(68))};
        P.Text(R.I32(36), R.I32(40), Text, static_cast<int>(R.U32(52)), Box);
        break;
    }
    default:
        // Regions, clipping, paths and the world transform are not played.
        break;
    }
}

bool PlayEmf(cairo_t* Cr, const TMfBytes& D, int Width, int Height) {
    // The reference device's size in pixels and millimetres gives the frame (in
    // hundredths of a millimetre) in device units: the frame fills the picture.
    const double DevW = D.I32(72), DevH = D.I32(76), MmW = D.I32(80), MmH = D.I32(84);
    // A device of 1920 pixels over 508 mm has about 3.78 pixels to the millimetre, so a frame
    // 10000 wide, which is 100 mm, covers about 378 units. Without usable sizes, 96 pixels per
    // inch are assumed.
    double PxMmX = MmW > 0 && DevW > 0 ? DevW / MmW : 96 / 25.4,
           PxMmY = MmH > 0 && DevH > 0 ? DevH / MmH : 96 / 25.4;
    double L = D.I32(24) * PxMmX / 100, T = D.I32(28) * PxMmY / 100, R = D.I32(32) * PxMmX / 100,
           B = D.I32(36) * PxMmY / 100;
    if (R - L <= 0 || B - T <= 0) {
        // No frame: the bounds, in device units and inclusive.
        L = D.I32(8);
        T = D.I32(12);
        // Inclusive bounds from 0 to 99 cover 100 units, hence the 1 added.
        R = D.I32(16) + 1.0;
        B = D.I32(20) + 1.0;
    }
    if (R - L <= 0 || B - T <= 0) return false;
    const double SX = Width / (R - L), SY = Height / (B - T);
    // The offsets bring the frame's top left corner to 0, 0: with L = 100 and SX = 0.5 the offset
    // is -50, and device x 100 lands at 100 * 0.5 - 50 = 0.
    TMfPlayer P(Cr, SX, SY, -L * SX, -T * SY, PxMmX, PxMmY);
    size_t At = D.U32(4); // the header's own size
    // The limit bounds the time a long file can take. Running out of data or records without an
    // end record still counts as played.
    for (int Records = 0; Records < (1 << 20) && D.Has(At, 8); ++Records) {
        const uint32_t Type = D.U32(At), Size = D.U32(At + 4);
        // A size below 8 could not hold its own type and size, and a size of 0 would keep the loop
        // at the same record for ever. A bad record ends the playing and what was drawn so far is
        // kept, but a bad first record means that the file did not decode.
        if (Size < 8 || Size % 4 || !D.Has(At, Size)) return Records > 0;
        if (Type == emrEof) break;
        PlayEmfRecord(P, D.Record(At, Size), Type);
        At += Size;
    }
    return true;
}

// Windows metafile records, by their function numbers.
enum : uint16_t {
    metaEof = 0x0000,
    metaSaveDC = 0x001E,
    metaCreatePalette = 0x00F7,
    metaSetBkMode = 0x0102,
    metaSetMapMode = 0x0103,
    metaSetPolyFillMode = 0x0106,
    metaRestoreDC = 0x0127,
    metaSelectObject = 0x012D,
    metaSetTextAlign = 0x012E,
    metaDibCreatePatternBrush = 0x0142,
    metaDeleteObject = 0x01F0,
    metaCreatePatternBrush = 0x01F9,
    metaSetBkColor = 0x0201,
    metaSetTextColor = 0x0209,
    metaSetWindowOrg = 0x020B,
    metaSetWindowExt = 0x020C,
    metaSetViewportOrg = 0x020D,
    metaSetViewportExt = 0x020E,
    metaLineTo = 0x0213,
    metaMoveTo = 0x0214,
    metaCreatePenIndirect = 0x02FA,
    metaCreateFontIndirect = 0x02FB,
    metaCreateBrushIndirect = 0x02FC,
    metaPolygon = 0x0324,
    metaPolyline = 0x0325,
    metaEllipse = 0x0418,
    metaRectangle = 0x041B,
    metaTextOut = 0x0521,
    metaPolyPolygon = 0x0538,
    metaRoundRect = 0x061C,
    metaCreateRegion = 0x06FF,
    metaExtTextOut = 0x0A32,
    metaArc = 0x0817,
    metaPie = 0x081A,
    metaChord = 0x0830,
    metaDibBitBlt = 0x0940,
    metaDibStretchBlt = 0x0B41,
    metaStretchDib = 0x0F43,
};

// In these lists x comes before y, unlike the single points of the other records. As with
// EmfPoints, a count that does not fit gives no points.
std::vector<TMfPoint> WmfPoints(const TMfBytes& R, size_t At, size_t Count) {
    std::vector<TMfPoint> Points;
    if (!R.Has(At, Count * 4)) return Points;
    Points.reserve(Count);
    for (size_t I = 0; I < Count; ++I)
        Points.push_back({double(R.I16(At + 4 * I)), double(R.I16(At + 4 * I + 2))});
    return Points;
}

// Drives the same player as PlayEmfRecord from a different layout: values are mostly 16 bits wide,
// many records store their parameters last one first, and objects carry no index of their own.
void PlayWmfRecord(TMfPlayer& P, const TMfBytes& R, uint16_t Function) {
    TMfState& S = P.S;
    // The parameters start after the size and the function number.
    constexpr size_t A = 6;
    // A colour takes up four bytes, of which the top one is no part of it and is dropped.
    auto Color = [&](size_t At) { return R.U32(At) & 0xFFFFFF; };
    switch (Function) {
    case metaSetBkMode:
        S.BkMode = R.U16(A);
        break;
    case metaSetMapMode:
        S.MapMode = std::clamp(static_cast<int>(R.U16(A)), int(mmText), int(mmAnisotropic));
        break;
    case metaSetPolyFillMode:
        S.FillMode = R.U16(A);
        break;
    case metaSetTextAlign:
        S.TextAlign = R.U16(A);
        break;
    case metaSetBkColor:
        S.BkColor = Color(A);
        break;
    case metaSetTextColor:
        S.TextColor = Color(A);
        break;
    // Points and sizes are stored y first.
    case metaSetWindowOrg:
        S.WOy = R.I16(A);
        S.WOx = R.I16(A + 2);
        break;
    case metaSetWindowExt:
        S.WEy = R.I16(A);
        S.WEx = R.I16(A + 2);
        break;
    case metaSetViewportOrg:
    case metaSetViewportExt:
        // The picture's own place is the viewport: the player keeps it.
        break;
    case metaMoveTo:
        P.MoveTo(R.I16(A + 2), R.I16(A));
        break;
    case metaLineTo:
        P.LineTo(R.I16(A + 2), R.I16(A));
        break;
    case metaSaveDC:
        P.SaveDC();
        break;
    case metaRestoreDC:
        P.RestoreDC(R.I16(A));
        break;
    case metaSelectObject:
        P.Select(R.U16(A));
        break;
    case metaDeleteObject:
        P.Delete(R.U16(A));
        break;
    case metaCreatePenIndirect: {
        TMfObject O{TMfKind::Pen, {}, {}, {}};
        O.Pen = {R.U16(A) & 0xF, double(R.I16(A + 2)), Color(A + 6)};
        // The record does not say which number the new object gets; later records count on the
        // lowest free one. Each creation and deletion therefore has to be followed, or every later
        // selection could pick the wrong object.
        P.Create(P.FreeSlot(), O);
        break;
    }
    case metaCreateBrushIndirect: {
        TMfObject O{TMfKind::Brush, {}, {}, {}};
        O.Brush = {R.U16(A), Color(A + 2), R.U16(A + 6)};
        P.Create(P.FreeSlot(), O);
        break;
    }
    case metaCreateFontIndirect: {
        TMfObject O{TMfKind::Font, {}, {}, {}};
        O.Font.Height = R.I16(A);
        O.Font.Escapement = R.I16(A + 4);
        O.Font.Weight = R.I16(A + 8);
        O.Font.Italic = R.U8(A + 10) != 0;
        O.Font.Underline = R.U8(A + 11) != 0;
        O.Font.StrikeOut = R.U8(A + 12) != 0;
        O.Font.Charset = R.U8(A + 13);
        // The name may be cut off by the end of the record, so it is as long as what is left, up
        // to 32 bytes. In a record that ends before the name the subtraction wraps to a huge
        // number, 32 is taken, and Bytes returns nothing because that does not fit.
        const std::string_view Name = R.Bytes(A + 18, std::min<size_t>(32, R.Size() - A - 18));
        O.Font.Face = FaceOf(TextOfBytes(Name, O.Font.Charset));
        P.Create(P.FreeSlot(), O);
        break;
    }
    case metaCreatePalette:
    case metaCreatePatternBrush:
    case metaDibCreatePatternBrush:
    case metaCreateRegion:
        // Not drawn, but they take their slot, so that later objects keep their numbers.
        P.Create(P.FreeSlot(), TMfObject{});
        break;
    case metaPolygon:
    case metaPolyline:
        P.Poly(WmfPoints(R, A + 2, R.U16(A)), Function == metaPolygon, false, false);
        break;
    case metaPolyPolygon: {
        const uint16_t Count = R.U16(A);
        // The points follow the table of counts: for two polygons the counts are at 8 and 10 and
        // the points start at 6 + 2 + 4 = 12.
        size_t At = A + 2 + 2 * static_cast<size_t>(Count);
        std::vector<std::vector<TMfPoint>> Polygons;
        for (uint16_t I = 0; I < Count; ++I) {
            const uint16_t N = R.U16(A + 2 + 2 * static_cast<size_t>(I));
            Polygons.push_back(WmfPoints(R, At, N));
            // As in the enhanced records, the start of the next polygon is not known once one does
            // not fit.
            if (Polygons.back().size() != N) break;
            At += 4 * static_cast<size_t>(N);
        }
        P.PolyPolygon(Polygons, true);
        break;
    }
    case metaRectangle:
    case metaEllipse:
    case metaRoundRect: {
        // A rounded rectangle has its corner height and width in front, which moves the box on by
        // 4 bytes. The box itself is stored bottom, right, top, left.
        const size_t At = Function == metaRoundRect ? A + 4 : A;
        const double B = R.I16(At), Rt = R.I16(At + 2), T = R.I16(At + 4), L = R.I16(At + 6);
        if (Function == metaRectangle)
            P.Rectangle(L, T, Rt, B);
        else if (Function == metaEllipse)
            P.Ellipse(L, T, Rt, B);
        else
            P.RoundRect(L, T, Rt, B, R.I16(A + 2), R.I16(A));
        break;
    }
    case metaTextOut: {
        const uint16_t Count = R.U16(A);
        // The text is padded to an even length and its position follows: 5 characters take 6
        // bytes, so y is at 6 + 2 + 6 = 14 and x at 16.
        const size_t After = A + 2 + (static_cast<size_t>(Count) + 1) / 2 * 2;
        P.Text(R.I16(After + 2), R.I16(After), TextOfBytes(R.Bytes(A + 2, Count), S.Font.Charset),
               0, nullptr);
        break;
    }
    case metaArc:
    case metaPie:
    case metaChord:
        // Stored backwards: the end point, the start point, then the box.
        P.Arc(R.I16(A + 14), R.I16(A + 12), R.I16(A + 10), R.I16(A + 8),
              {double(R.I16(A + 6)), double(R.I16(A + 4))},
              {double(R.I16(A + 2)), double(R.I16(A))},
              Function == metaChord ? TMfPlayer::akChord
              : Function == metaPie ? TMfPlayer::akPie
                                    : TMfPlayer::akArc);
        break;
    case metaStretchDib:
    case metaDibStretchBlt:
    case metaDibBitBlt: {
        // The raster operation, (a colour use), the source's part, the destination's,
        // each y first and all stored backwards, then the bitmap.
        const size_t At = Function == metaStretchDib ? A + 6 : A + 4;
        const bool Stretch = Function != metaDibBitBlt;
        const int SH = Stretch ? R.I16(At) : 0, SW = Stretch ? R.I16(At + 2) : 0;
        // The plain blit stores no source size: its source position comes straight after the
        // raster operation, and the destination's size serves for both.
        const size_t Rest = Stretch ? At + 4 : At;
        const int SY = R.I16(Rest), SX = R.I16(Rest + 2);
        const int DH = R.I16(Rest + 4), DW = R.I16(Rest + 6);
        const int DY = R.I16(Rest + 8), DX = R.I16(Rest + 10);
        // The rest of the record is the bitmap. If the record ends before it, the view is empty,
        // its header length reads as 0 and PackedDibOf returns nullptr.
        const auto B =
            PackedDibOf(R.Bytes(Rest + 12, R.Size() > Rest + 12 ? R.Size() - Rest - 12 : 0));
        // A DIB's source y counts from its bottom row; a blit's from the top.
        const int W = Stretch ? SW : DW, H = Stretch ? SH : DH;
        if (B)
            P.Bitmap(*B, SX, Function == metaStretchDib ? B->Height() - SY - H : SY, W, H, DX, DY,
                     DW, DH);
        break;
    }
    case metaExtTextOut: {
        const uint16_t Count = R.U16(A + 4), Options = R.U16(A + 6);
        const bool HasBox = Options & (EtoOpaque | EtoClipped);
        // Read before it is known to be there. Without the options that call for a box these bytes
        // belong to the text, and nullptr is passed instead.
        const double Box[] = {double(R.I16(A + 8)), double(R.I16(A + 10)), double(R.I16(A + 12)),
                              double(R.I16(A + 14))};
        const size_t At = A + 8 + (HasBox ? 8 : 0);
        P.Text(R.I16(A + 2), R.I16(A), TextOfBytes(R.Bytes(At, Count), S.Font.Charset), Options,
               HasBox ? Box : nullptr);
        break;
    }
    default:
        // Regions and clipping are not played.
        break;
    }
}

bool PlayWmf(cairo_t* Cr, const TMfBytes& D, int Width, int Height) {
    size_t At = 0;
    // Without a placeable header the box is the surface itself, so one logical unit is one pixel
    // until the file sets its own window.
    double L = 0, T = 0, R = Width, B = Height;
    if (D.U32(0) == PlaceableKey) {
        // The placeable header: the picture's box in logical units.
        L = D.I16(6);
        T = D.I16(8);
        R = D.I16(10);
        B = D.I16(12);
        // The placeable header is 22 bytes long, and the metafile's ordinary header follows it.
        At = 22;
    }
    if (!IsWmfHeader(D, At)) return false;
    // The window is the picture's box until the metafile sets its own; the surface is
    // the viewport, as when the host plays a metafile into a picture's place.
    TMfPlayer P(Cr, 1, 1, 0, 0, 96 / 25.4, 96 / 25.4);
    // The mode in which window and viewport set the scale freely on each axis. A box 1000 units
    // wide on a surface 200 pixels wide gives a factor of 200 / 1000 = 0.2.
    P.S.MapMode = mmAnisotropic;
    P.S.WOx = L;
    P.S.WOy = T;
    // An empty box would make the extent 0, so 1 is used in its place.
    P.S.WEx = R - L ? R - L : 1;
    P.S.WEy = B - T ? B - T : 1;
    P.S.VEx = Width;
    P.S.VEy = Height;
    // The header gives its size in 16-bit words: 9 words are 18 bytes.
    At += 2 * static_cast<size_t>(D.U16(At + 2));
    for (int Records = 0; Records < (1 << 20) && D.Has(At, 6); ++Records) {
        // Record sizes are in words as well. Doubling a 32-bit count can overflow 32 bits, so it
        // is done in 64.
        const uint64_t Size = 2 * static_cast<uint64_t>(D.U32(At));
        const uint16_t Function = D.U16(At + 4);
        // The smallest record is its size and function number, 6 bytes; anything less would not
        // move the loop on properly. As in PlayEmf, what was drawn before a bad record is kept
        // unless it is the first.
        if (Size < 6 || !D.Has(At, static_cast<size_t>(Size))) return Records > 0;
        if (Function == metaEof) break;
        PlayWmfRecord(P, D.Record(At, static_cast<size_t>(Size)), Function);
        At += static_cast<size_t>(Size);
    }
    return true;
}
} // namespace

// Data of any length may be given, as missing bytes read as 0 and match no header. The placeable
// key is not enough by itself: an ordinary header has to follow at 22, where PlayWmf expects it.
bool IsMetafile(std::string_view D) {
    const TMfBytes B(D);
    return IsEmf(B) || (B.U32(0) == PlaceableKey && IsWmfHeader(B, 22)) || IsWmfHeader(B, 0);
}

// The caller owns the surface returned and has to destroy it. The area is worked out in 64 bits
// and may reach 2^24 pixels, so 8192 x 2048 is just accepted.
cairo_surface_t* DecodeMetafile(std::string_view D, int Width, int Height) {
    // The size a picture may have: a form file holds no larger one.
    if (!IsMetafile(D) || Width <= 0 || Height <= 0 || Width > 8192 || Height > 8192 ||
        int64_t{Width} * Height > int64_t{1} << 24)
        return nullptr;
    // A new surface starts out transparent, and what the metafile does not paint stays so.
    cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    if (cairo_surface_status(Surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(Surface);
        return nullptr;
    }
    cairo_t* Cr = cairo_create(Surface);
    const TMfBytes B(D);
    // IsMetafile has already passed, so what is not an enhanced metafile is a Windows one.
    const bool Played = IsEmf(B) ? PlayEmf(Cr, B, Width, Height) : PlayWmf(Cr, B, Width, Height);
    // The context holds a reference to the surface; once it is gone, the reference left here
    // passes to the caller or is dropped below.
    cairo_destroy(Cr);
    if (Played) return Surface;
    cairo_surface_destroy(Surface);
    return nullptr;
}

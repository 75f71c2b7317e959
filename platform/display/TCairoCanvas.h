// Drawing on a cairo context in the host's terms: whole-pixel rectangles, the
// classic 3-D edges, text in a VCL font placed by the top of its cell, and the
// small glyphs that standard controls show. Colours are TColor values, system
// colours included.
#pragma once

#include "TFontMapping.h"
#include "TLook.h"
#include "vcl/graphics/Graphics.h"
#include "win/WinDef.h"

#include <cairo.h>
#include <span>
#include <string>
#include <vector>

// The classic theme's two shades that have no TColor name here.
constexpr TColor ClassicDarkShadow = 0x696969;
constexpr TColor ClassicLight = 0xE3E3E3;
// The themed controls' shades (RGB, as TColor values are BGR).
constexpr TColor ThemedFrame = 0x7A7A7A;     // edits, lists, memos
constexpr TColor ThemedGroupLine = 0xDCDCDC; // group boxes
constexpr TColor ThemedGlyph = 0x333333;     // check and radio boxes
constexpr TColor ThemedButtonFace = 0xE1E1E1;
constexpr TColor ThemedButtonFrame = 0xADADAD;
constexpr TColor ThemedDefaultFrame = 0xD77800; // RGB 0, 120, 215
constexpr TColor ThemedArrow = 0x606060;
constexpr TColor ThemedThumb = 0xCDCDCD;
constexpr TColor ThemedTabLine = 0xD9D9D9; // tabs and the frame of their pages

enum TArrowDirection { adUp, adDown, adLeft, adRight };

class TCairoCanvas {
public:
    TCairoCanvas(cairo_t* Cr, const TFontMapping& Fonts, TLook Look = lkClassic);
    ~TCairoCanvas();
    TCairoCanvas(const TCairoCanvas&) = delete;
    TCairoCanvas& operator=(const TCairoCanvas&) = delete;

    // The context, as the canvas's origin, clip and font leave it, for drawing on it
    // directly; what is set on it holds until the state in force ends. Ask again after
    // moving the origin, clipping or setting the font: the context has them only then.
    cairo_t* Context() {
        Hand();
        return FCr;
    }
    const TFontMapping& Fonts() const { return FFonts; }
    bool Themed() const { return FLook == lkThemed; }
    // A system metric given at 96 pixels per inch, at the screen's.
    int Scale(int Pixels) const;

    // Keeps clipping and the origin as they are at construction, restored at its end.
    // The context is saved only once something is drawn on it through cairo: most
    // controls fill their pixels straight into the image and never need it.
    class TState {
    public:
        explicit TState(TCairoCanvas& Canvas);
        ~TState();
        TState(const TState&) = delete;
        TState& operator=(const TState&) = delete;

    private:
        friend class TCairoCanvas;
        TCairoCanvas& FCanvas;
        TState* FOuter;
        POINT FOrigin;
        RECT FClip;
        size_t FPending;     // the steps made before it
        bool FSaved = false; // the context was saved for it
        size_t FHanded = 0;  // as the canvas's, when it was saved
        POINT FCairoOrigin{0, 0};
    };
    // Moves the origin; drawing is then relative to the new one. Move the origin and
    // clip here rather than on the context: the canvas keeps both so that it can fill
    // rectangles straight into an image's pixels, and gives them to the context only
    // when something is drawn through cairo.
    void Translate(int X, int Y);
    // Narrows drawing to R (within whatever clipping holds already).
    void Clip(const RECT& R);
    // False when nothing drawn within R (from the origin) can show: it lies wholly
    // outside the clip.
    bool Shows(const RECT& R) const;

    // The colour the next fill or stroke of a path takes.
    void SetSource(TColor Color);
    void FillRect(const RECT& R, TColor Color);
    // Rectangles (from the origin as it is now) that what is drawn next covers with
    // opaque pixels, every one of them, whatever lies beneath: a background need not be
    // filled there. Covered must outlive its use; an empty span forgets it.
    void LeaveOut(std::span<const RECT> Covered) {
        FCovered = Covered;
        FCoveredOrigin = FOrigin;
    }
    // A control's background: R filled as FillRect does, less what LeaveOut was told.
    // Where the canvas leaves filling to cairo, R is filled whole: under a scale, what
    // covers may cover the pixels of its edges only in part.
    void FillBackground(const RECT& R, TColor Color);
    // One-pixel lines, Width deep, lit on the top and left, shaded on the bottom
    // and right (which own the corners they share); R shrinks past them.
    void Frame3D(RECT& R, TColor TopLeft, TColor BottomRight, int Width = 1);
    // The two-pixel edges: a push button's, a sunken box's (edits, lists), and the
    // etched line of a group box (which leaves R as it is).
    void RaisedEdge(RECT& R);
    void SunkenEdge(RECT& R);
    void EtchedFrame(const RECT& R);
    // The frame of a control that holds text or items (edits, lists, memos, grids):
    // the sunken edge, or the themed look's one flat pixel; R shrinks past it.
    void ClientEdge(RECT& R);
    // A group box's frame: etched, or the themed look's single line.
    void GroupFrame(const RECT& R);
    // A one-pixel frame in one colour; R shrinks past it.
    void FlatFrame(RECT& R, TColor Color);
    // A one-pixel frame of alternate dots, as the designer outlines an empty image.
    void DottedFrame(const RECT& R, TColor Color);

    // Text in Font; underline and strike-out as its style asks. Text never runs wider
    // than Font's own metrics say it is, which is what auto-sized controls are sized
    // by: a face that draws wider is narrowed to fit. Characters that the face has
    // no glyphs for are drawn with a face that has them. Font must outlive its use.
    void SetFont(const TFont& Font);
    // The width the text is drawn at.
    int TextWidth(const String& Text);
    // The width the face draws the text at, before any narrowing.
    int DrawnWidth(const String& Text);
    // The height of a line of text: the font's ascent and descent, in whole pixels.
    int TextHeight();
    // Text whose cell starts at X, Top.
    void TextOut(int X, int Top, const String& Text, TColor Color);
    // Text as a disabled control shows it: engraved, a light copy below and right.
    void DisabledTextOut(int X, int Top, const String& Text);

    // A solid triangle pointing Direction, centred in R and sized for it.
    void Arrow(const RECT& R, TArrowDirection Direction, TColor Color);
    // A check box's tick, centred in the box's interior R.
    void CheckMark(const RECT& R, TColor Color);
    // The themed look's arrow: an open chevron two pixels thick, centred in R.
    void Chevron(const RECT& R, TArrowDirection Direction, TColor Color);

private:
    // Switches to a face with glyphs for all of Utf8 when the selected one lacks some;
    // the face to go back to, or none when nothing changed.
    cairo_font_face_t* CoverText(const std::string& Utf8);
    void RestoreFace(cairo_font_face_t* Previous);
    // The drawn advance of Utf8 and the width the font's metrics give Text.
    double Advance(const std::string& Utf8);
    int MetricWidth(const String& Text) const;
    // The same of Text laid out in the kept font with that advance: without asking the
    // measure when it is the faces drawn here, at the canvas's pixels per inch.
    int MetricWidth(const String& Text, double Advance) const;

    // A change of the origin, the clip or the font, kept until cairo needs it.
    struct TStep {
        enum TKind { skTranslate, skClip, skFont } Kind;
        RECT R;            // the clip, or the move in its left and top
        const TFont* Font; // for skFont
    };
    void Defer(const TStep& Step);
    // Gives cairo the steps it has not been given, saving the context first for the
    // state in force: anything set on it from here on ends with that state.
    void Hand();
    void Apply(const TStep& Step);

    // Whether the context draws as the canvas knows it: on its image, over what is
    // there, at its origin and within its clip.
    bool AsKnown() const;
    // Fills R (from the origin) in an opaque colour straight into the image; false
    // where the context is not as the canvas knows it, for cairo to fill instead.
    bool FillPixels(const RECT& R, TColor Color);
    // Fills On, on the image and within the clip, in Pixel.
    void FillOn(const RECT& On, uint32_t Pixel);
    // A kept run's mask in an opaque colour straight into the image, its baseline origin
    // at X, Baseline from the origin; only where the context is as the canvas knows it.
    void MaskPixels(const TTextMask& Mask, int X, int Baseline, TColor Color);

    cairo_t* FCr;
    // The image the context draws on, where rectangles are filled without cairo: cairo's
    // ARGB32 pixels, FStride bytes a row; null where the context draws elsewhere or its
    // clip is not one rectangle.
    unsigned char* FPixels = nullptr;
    int FStride = 0;
    POINT FOrigin{0, 0};    // the origin on the image
    RECT FClip{0, 0, 0, 0}; // on the image; for FPixels only
    bool FFilled = false;   // pixels were written that cairo must be told of
    bool FImage;            // the context draws on an image surface
    // The steps made within the states in force, in order: cairo has been given the
    // first FHanded of them, which moved its origin to FCairoOrigin.
    std::vector<TStep> FSteps;
    size_t FHanded = 0;
    POINT FCairoOrigin{0, 0};
    TState* FInner = nullptr;       // the state in force
    std::span<const RECT> FCovered; // what FillBackground leaves out, from FCoveredOrigin
    POINT FCoveredOrigin{0, 0};
    const TFontMapping& FFonts;
    TLook FLook;
    const TFont* FFont = nullptr;
    bool FOwnMeasure; // the measure in force is TFaceMeasure at FFonts' pixels per inch
    TFontMetrics FMetrics;
    TFontStyles FStyle;
    // The text masks this picture may still make: a size that a drag reaches shows all
    // its captions anew, and their masks are spread over the pictures that follow.
    int FMasksToMake = 128;
};

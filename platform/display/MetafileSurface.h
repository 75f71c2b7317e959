// Metafiles, played for drawing: enhanced metafiles (EMF) and the older Windows
// metafiles (WMF, with or without the placeable header the host writes), their
// common records: lines, polylines, polygons and Bézier curves, rectangles, rounded
// rectangles, ellipses, arcs, chords and pies, text, bitmaps stretched into place,
// pens, solid and hatched brushes, fonts, the mapping modes and the window and
// viewport, saved and restored states. Other records (regions, clipping, paths, the
// world transform, the records of the newer graphics library in comments) are
// passed over. The data is a form file's and not trusted: every record is checked
// against its own size, and what does not play draws nothing.
#pragma once

#include <cairo.h>
#include <string_view>

// True when D starts as an enhanced metafile or a Windows metafile does.
bool IsMetafile(std::string_view D);
// A new ARGB image surface of Width x Height (the picture's size) with the metafile
// played into it, the rest transparent, or nullptr.
cairo_surface_t* DecodeMetafile(std::string_view D, int Width, int Height);

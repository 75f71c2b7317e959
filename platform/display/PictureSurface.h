// The host's graphics besides the bitmap, decoded for drawing: PNG images (cairo),
// JPEG images (libjpeg), GIF images (giflib, GifSurface.h), metafiles (their common
// records, MetafileSurface.h) and icons (their largest image, a PNG or a bitmap with
// its mask). The data is a form file's and not trusted: what does not decode draws
// nothing.
#pragma once

#include <cairo.h>
#include <string_view>

class TPicture;

// A new image surface of the picture's other graphic, or none.
cairo_surface_t* OtherGraphicSurface(const TPicture& Picture);

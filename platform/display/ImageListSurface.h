// One image of an image list, for drawing. The list keeps its images as the host's
// common controls write them (a header of 28 bytes: "IL", version, count, the
// images' width and height, background and flags; then a BMP of the images side
// by side, four to a row, and, for a masked list, a one-bit BMP of their masks).
// The data is a form file's and not trusted: what does not decode draws nothing.
#pragma once

#include <cairo.h>

class TImageList;

// A new ARGB surface of image Index, what its mask sets left out; none when the
// list holds no such image or its data does not decode.
cairo_surface_t* ImageListSurface(const TImageList& List, int Index);

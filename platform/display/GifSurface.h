// GIF images, decoded for drawing: the first image of the file (a still picture or
// the first frame of an animation) in its place on the logical screen, where its
// transparent colour and whatever the image leaves uncovered show what lies
// beneath. The data is a form file's and not trusted: what does not decode draws
// nothing.
#pragma once

#include <cairo.h>
#include <string_view>

// True when D starts as a GIF does (GIF87a or GIF89a).
bool IsGif(std::string_view D);
// A new ARGB image surface of the logical screen's size, or nullptr.
cairo_surface_t* DecodeGif(std::string_view D);

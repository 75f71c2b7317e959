// The iconv converters of the process, one per pair of encodings and thread, opened
// at first use and kept: opening one costs far more than a short conversion, and a
// form makes many (every window's text, every name read).
#pragma once

#include <iconv.h>

namespace RtlImpl {
// A converter from From to To in its initial state; (iconv_t)-1 when iconv has none.
iconv_t Converter(const char* To, const char* From);
} // namespace RtlImpl

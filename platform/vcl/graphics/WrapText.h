// Text broken into the lines a control shows: at its own line breaks and, when
// wrapping, before a word that would run past Width in Font, as the host's word
// break does (a word wider than Width keeps a line of its own, whole).
#pragma once

#include "rtl/String.h"

#include <vector>

class TFont;

std::vector<String> WrapText(const String& Text, const TFont& Font, int Width, bool Wrap);

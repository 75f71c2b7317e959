// Device contexts: what the screen's pixels per inch are read from.
#pragma once

#include "WinDef.h"

constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

int GetDeviceCaps(HDC hdc, int index);

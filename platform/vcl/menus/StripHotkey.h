// A caption as controls show it: '&' marks the next character as the keyboard
// accelerator and is not drawn itself; "&&" shows one '&'.
#pragma once

#include "rtl/String.h"

String StripHotkey(const String& Text);

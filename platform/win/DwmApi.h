// The desktop window manager's functions. They live in their own library,
// dwmapi.dll, which callers bind at run time with LoadLibrary and GetProcAddress,
// so that they also run where it is missing; the declarations give the types.
#pragma once

#include "WinDef.h"

constexpr DWORD DWMWA_EXTENDED_FRAME_BOUNDS = 9;
constexpr HRESULT DWM_E_COMPOSITIONDISABLED = static_cast<HRESULT>(0x80263001);

extern "C" {
HRESULT DwmIsCompositionEnabled(BOOL* pfEnabled);
HRESULT DwmGetWindowAttribute(HWND hwnd, DWORD dwAttribute, PVOID pvAttribute, DWORD cbAttribute);
}

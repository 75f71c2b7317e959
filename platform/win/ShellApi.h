// The shell's taskbar query.
#pragma once

#include "WinDef.h"

constexpr DWORD ABM_GETSTATE = 0x00000004;
constexpr DWORD ABM_GETTASKBARPOS = 0x00000005;

constexpr UINT_PTR ABS_AUTOHIDE = 0x0000001;
constexpr UINT_PTR ABS_ALWAYSONTOP = 0x0000002;

constexpr UINT ABE_LEFT = 0;
constexpr UINT ABE_TOP = 1;
constexpr UINT ABE_RIGHT = 2;
constexpr UINT ABE_BOTTOM = 3;

struct APPBARDATA {
    DWORD cbSize;
    HWND hWnd;
    UINT uCallbackMessage;
    UINT uEdge;
    RECT rc;
    LPARAM lParam;
};
using PAPPBARDATA = APPBARDATA*;

// The record's size is part of the contract: callers put it in cbSize.
static_assert(sizeof(APPBARDATA) == (sizeof(void*) == 8 ? 48 : 36));

UINT_PTR SHAppBarMessage(DWORD dwMessage, PAPPBARDATA pData);

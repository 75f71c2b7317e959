// One entry of the desktop's message log.
#pragma once

#include "WinDef.h"

struct TMessageRecord {
    HWND Wnd;
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
    bool operator==(const TMessageRecord&) const = default;
};

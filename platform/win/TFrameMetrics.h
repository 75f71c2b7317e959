// Frame kinds and their thickness on each side.
#pragma once

// The kinds of window frame, in the order of the host's border styles
// (bsNone ... bsSizeToolWin), which map one to one onto them.
enum class TFrameKind { None, Single, Sizeable, Dialog, ToolWindow, SizeToolWin };

constexpr int FrameKindCount = 6;

// Thickness of a frame on each side in pixels: the window rectangle less the client
// rectangle, or the invisible part of a frame that the window manager draws.
struct TFrameMetrics {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TFrameMetrics&) const = default;
};

// What a display backend hears from the desktop, so that it can mirror windows
// on a real screen. The desktop calls it after the change is made and its messages
// are sent, never with its own lock held; a backend only takes note and does its
// work later, from its own loop, so that nothing re-enters the window manager.
#pragma once

#include "WinDef.h"

class TDisplayBackend {
public:
    virtual ~TDisplayBackend() = default;
    // The window was created, shown, hidden, moved, sized, minimized, maximized or
    // restored.
    virtual void WindowChanged(HWND Wnd) = 0;
    // WM_PAINT reached the window: what it shows is to be drawn again.
    virtual void WindowPainted(HWND Wnd) = 0;
    virtual void WindowDestroyed(HWND Wnd) = 0;
    // LockWindowUpdate released the window: what it held back may be drawn now.
    virtual void LockEnded(HWND Wnd) = 0;
};

// One backend for the desktop at a time; nullptr for none (headless). The backend
// must stay alive until it is replaced.
void SetDisplayBackend(TDisplayBackend* Backend);
TDisplayBackend* DisplayBackend();

// The desktop on an X server. It reads the desktop's facts from the server (screen
// size and its changes through RandR, pixels per inch from Xft.dpi, the work area,
// the window manager's frame), mirrors every shown form as a real top-level window
// (TX11Window) and runs the desktop's waiting on the server's events: what the user
// and the window manager do reaches the forms as the desktop's own messages.
//
// Desktop -> server happens in Flush, never from inside the window manager: the
// desktop only tells which windows changed, and Flush brings the server up to date
// (title, size hints, visibility, state, place and size, painting) when the desktop
// is idle. Server -> desktop happens as events are read, each one the matching call
// on the desktop (a drag for a size change, ShowWindow for a change of state).
#pragma once

#include "win/TDisplayBackend.h"
#include "win/TFrameMetrics.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class TX11Window;
// Xlib's own types, kept out of this header so that its macros (None, Bool,
// Status ...) never meet the platform's names.
struct _XDisplay;
union _XEvent;

class TX11Display : public TDisplayBackend {
public:
    // The server DISPLAY names; nullptr when it is unset or cannot be reached.
    static std::unique_ptr<TX11Display> Open();
    ~TX11Display() override;
    TX11Display(const TX11Display&) = delete;
    TX11Display& operator=(const TX11Display&) = delete;

    // Sets the desktop's screen size, pixels per inch, taskbar and frame metrics from
    // the server and its window manager. Called before any form exists, so that
    // the forms are made with the frame they will really have.
    void ReadDesktopFacts();
    // Becomes the desktop's backend and its wait handler; Detach undoes both.
    void Attach();
    void Detach();

    // Handles every event that has arrived and brings the server up to date.
    // DeferPainting: see TX11Window::Flush.
    void Pump(bool DeferPainting = false);
    // The desktop's wait: pumps, waits on the server, pumps again. False when no
    // window is left to wait for. It does not wait while the message loop owes a form
    // WM_PAINT whose picture is still to be drawn: that comes first.
    bool Wait();
    // Pumps until Done holds or TimeoutMs pass, waiting on the server in between;
    // whether Done held. The time-out is for a server that never answers.
    bool WaitFor(const std::function<bool()>& Done, int TimeoutMs);
    // Pumps until everything the server has sent so far is handled and the server
    // has everything of ours: a round trip at a time, never a wait for quiet.
    void Settle();

    // The window that mirrors Wnd; nullptr for none.
    TX11Window* WindowOf(HWND Wnd) const;
    _XDisplay* Handle() const { return FDisplay; }
    unsigned long Intern(const char* Name); // an atom
    bool HasWindowManager() const { return FHasWindowManager; }
    // The frame the window manager draws, for every framed kind of window.
    void SetFrame(const TFrameMetrics& Frame);
    // Any change of a window's client size or state that came from the server
    // (the user or the window manager) since the last call.
    bool TakeOutsideChange();
    void NoteOutsideChange() { FOutsideChange = true; }
    // A window held its picture back for the message loop's painting (see Wait).
    void NotePaintDeferred() { FPaintDeferred = true; }
    // Whether the user holds a pointer button down, as during a drag of a border.
    // Asked of the server once a pump: the answer holds for the whole batch.
    bool PointerButtonHeld();
    // The event type of the shared-memory extension's word that a put was read; -1
    // without the extension.
    int ShmCompletionType() const { return FShmCompletion; }

    // Told after each picture of a window has gone to the server, with its size: how
    // the window path's frames are timed.
    using TFrameObserver = std::function<void(HWND Wnd, int Width, int Height)>;
    void SetFrameObserver(TFrameObserver Observer) { FFrameObserver = std::move(Observer); }
    void FramePresented(HWND Wnd, int Width, int Height) {
        if (FFrameObserver) FFrameObserver(Wnd, Width, Height);
    }

    // TDisplayBackend
    void WindowChanged(HWND Wnd) override;
    void WindowPainted(HWND Wnd) override;
    void WindowDestroyed(HWND Wnd) override;
    void LockEnded(HWND Wnd) override;

private:
    explicit TX11Display(_XDisplay* D);
    void HandleEvent(_XEvent& E);
    // The primary monitor's size within the root's.
    void ReadScreen(int RootWidth, int RootHeight);
    void ReadWorkArea();
    void ReadFrameExtents();
    // Blocks until the server sends something or TimeoutMs pass.
    void WaitForServer(int TimeoutMs);
    // Reads what has arrived and applies each window's changes once the batch is in.
    void HandleEvents();
    bool AnyDragging() const;

    _XDisplay* FDisplay;
    unsigned long FRoot;
    int FRandrEvent = -1;
    bool FHasRandr = false;
    bool FHasWindowManager = false;
    bool FOutsideChange = false;
    bool FPaintDeferred = false;
    bool FDeferredLast = false;       // the last wait deferred a picture
    std::optional<bool> FPointerHeld; // this pump's answer to PointerButtonHeld
    int FShmCompletion = -1;
    std::map<HWND, std::unique_ptr<TX11Window>> FWindows;
    std::vector<std::unique_ptr<TX11Window>> FDead;
    std::set<HWND> FChanged;
    TFrameObserver FFrameObserver;
};

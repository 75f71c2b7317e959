// One form's top-level window on the X server: the X window is the form's client
// area and the window manager adds the frame. The painter draws into an off-screen
// image that the window shows, so the window and a snapshot of the form at the same
// size are the same pixels, with no flicker while it is drawn; Expose shows the image
// again without drawing. Only the caret and a dropped list are drawn over it.
#pragma once

#include "display/TFormInput.h"
#include "win/TFrameMetrics.h"
#include "win/Windows.h"

#include <cairo.h>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

class TCustomForm;
class TX11Display;
union _XEvent;
struct _XImage;
struct _XGC;
struct TX11ShmSegment;

class TX11Window {
public:
    enum TState { wsNormalState, wsMaximizedState, wsMinimizedState };

    TX11Window(TX11Display& Display, TCustomForm* Form, HWND Wnd);
    ~TX11Window();
    TX11Window(const TX11Window&) = delete;
    TX11Window& operator=(const TX11Window&) = delete;

    unsigned long Handle() const { return FWindow; }
    HWND Wnd() const { return FWnd; }
    TCustomForm* Form() const { return FForm; }
    bool Mapped() const { return FMapped; }
    bool Exposed() const { return FExposed; }
    // The client area's place on the screen and size as the server last told it.
    std::optional<RECT> ServerRect() const { return FServer; }
    TState ServerState() const { return FServerState; }

    // Brings the server up to date with the desktop; see TX11Display. Changed: the
    // desktop has told of a change to the window since the last time. DeferPainting:
    // a picture is not drawn while the message loop still owes the form WM_PAINT, so
    // that a step is drawn once, after its painting, rather than before and again after.
    void Flush(bool Changed, bool DeferPainting = false);
    void Invalidate() { FNeedsRender = true; }
    void HandleEvent(_XEvent& E);
    // What the events of one batch told of the window's size, place and state, taken
    // together: a window manager's maximize sends the new size before the new state,
    // and the two are one change of state, not a drag and then a maximize.
    void ApplyServerChanges();
    bool ChangesPending() const { return FGeometryPending || FStatePending || FFramePending; }
    // X tells nothing of a drag's start or end, only the sizes it passes through: a
    // size change from outside begins a drag on the desktop, later ones are its steps,
    // and it ends when no pointer button is held any more (at once for a resize by a
    // tool or the keyboard, when the user lets go of the border for a drag by hand).
    bool Dragging() const { return FDragEdge != 0; }
    void EndDrag();

    // What the showcase's steps ask of the window manager, as a user's tools would.
    void RequestClientSize(int Width, int Height);
    void RequestClientRect(const RECT& R);
    void RequestState(TState State);
    // A click of the first button at the client point, sent through the server.
    void SendClick(int X, int Y);

private:
    TState DesktopState() const;
    RECT DesktopClientRect() const;
    TFrameMetrics Frame() const;
    void UpdateTitle();
    void UpdateHints();
    void ReadServerState();
    // The frame the window manager says it draws; nullopt when it says none.
    std::optional<TFrameMetrics> ServerFrame() const;
    void ApplyFrame(const TFrameMetrics& New);
    void ApplyServerState();
    void ApplyServerGeometry();
    void SetNetState(bool Add, const char* First, const char* Second);
    void Render();
    void Present();
    // The off-screen picture at Width x Height, in memory kept from frame to frame: a
    // drag changes the size every step, and new memory each time costs more than the
    // painting.
    void SizeBuffer(int Width, int Height);
    // Room for the picture: a segment shared with the server where it can share one,
    // of Bytes or, where the system refuses a segment so large, of Least; else Bytes of
    // the process's own.
    void AllocatePixels(size_t Bytes, size_t Least);
    void ReleasePixels();
    // Waits until the server has read the last frame from the shared segment.
    void AwaitServerRead();
    // The server's word that it has read a frame from the shared segment.
    bool TakeCompletion(_XEvent& E);
    void InputChanged(bool Changed);

    TX11Display& FDisplay;
    TCustomForm* FForm;
    HWND FWnd;
    unsigned long FWindow; // the X window
    cairo_surface_t* FSurface;
    // The picture: FBufferWidth x FBufferHeight pixels of cairo's ARGB32 with FStride
    // bytes a row, in FPixels (FCapacity bytes); the cairo surface and the X image
    // over the same bytes. The bytes are a segment the server shares (MIT-SHM; FShm
    // set), so that a frame is not copied through the connection, or our own
    // (FOwnPixels) where the server cannot share, as a remote one cannot.
    unsigned char* FPixels = nullptr;
    std::unique_ptr<unsigned char[]> FOwnPixels;
    size_t FCapacity = 0;
    // The segment as the server knows it; the X image points to it while it lives.
    std::unique_ptr<TX11ShmSegment> FShm;
    bool FShmImage = false; // FImage is put through the shared segment
    // Frames put from the segment that the server has not yet said it has read.
    int FPutsUnread = 0;
    int FBufferWidth = 0, FBufferHeight = 0, FStride = 0;
    cairo_surface_t* FBuffer = nullptr;
    _XImage* FImage = nullptr; // null where the server's pixels are not cairo's
    _XGC* FGC = nullptr;
    TFormInput FInput;
    bool FNeedsRender = true;
    bool FMapRequested = false;
    bool FMapped = false;
    bool FExposed = false;
    std::string FTitle;
    // The size hints last given: flags, smallest and largest client size.
    struct THints {
        long Flags;
        int MinWidth, MinHeight, MaxWidth, MaxHeight;
        bool operator==(const THints&) const = default;
    };
    std::optional<THints> FHints;
    // What the server has (last told) and what was last asked of it.
    std::optional<RECT> FServer;
    RECT FAsked{};
    std::optional<RECT> FPending;
    std::chrono::steady_clock::time_point FPendingUntil;
    int FCorrections = 0;
    // The drag under way: the edge (WMSZ_*, 0 for none), the window rectangles it began
    // from and the last step left, and when it ends unless the server tells of another step.
    UINT FDragEdge = 0;
    RECT FDragStart{};
    RECT FDragLast{}; // where the last step left the window
    bool FGeometryPending = false;
    bool FStatePending = false;
    bool FFramePending = false;
    // The server's rectangle last applied in the desktop's present state.
    std::optional<RECT> FServerOfState;
    TState FServerState = wsNormalState;
    bool FServerStateRead = false; // the state properties are read only when they change
    TState FAskedState = wsNormalState;
    unsigned long FLastPress = 0; // server time of the last press
    POINT FLastPressAt{-100, -100};
};

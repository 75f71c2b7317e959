// The values the unit keeps for all its instances, one set per loaded module, and
// the functions through which the form's messages reach an instance.
#pragma once

#include "component/Scalvane.h"

extern TList* InstanceList;
extern HHOOK HookHandle;
extern int32_t OSMajorVersion;
extern int32_t OSMinorVersion;
extern int32_t LastScreenWidth;
extern int32_t LastScreenHeight;
extern BOOL DwmFrameActive;
// The window manager's library as the first unit start loaded it; none where it is missing.
extern HMODULE DwmLibrary;
extern bool IsJapanese;

// Version 4.10 (the Windows 98 family) has its own taskbar and screen handling.
inline bool IsVersion410() {
    return OSMajorVersion == 4 && OSMinorVersion == 10;
}

// The unit's initialization and finalization, balanced by a counter so that a
// second start neither makes a second list nor does an early end free it.
void ScalvaneInitialization();
void ScalvaneFinalization();

// The listed instance whose form has window Wnd; the first listed wins.
TScalvane* FindInstance(HWND Wnd);
// Lists an instance (its FSelfPointer under its FOwnerHandle) and takes the first
// equal entry off again; the index by window follows InstanceList.
void ListInstance(TScalvane* Instance);
void UnlistInstance(TScalvane* Instance);
// Builds the index by window anew from InstanceList, after an instance's window changed.
void ReindexInstances();

LRESULT CALLBACK FormWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
LRESULT CALLBACK CallWndHookProc(int Code, WPARAM WParam, LPARAM LParam);
// Runs the first row of the dispatch table that holds for the message.
void DispatchFormMessage(TScalvane* Instance, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam,
                         bool HookPath);

// The variants of the window functions that this build's host calls: the 8-bit
// ones with 8-bit strings, the pointer-sized ones in 64-bit builds.
LONG_PTR SetFormWindowProc(HWND Wnd, LONG_PTR Proc);
LONG_PTR GetFormWindowProc(HWND Wnd);
LRESULT CallPreviousWindowProc(LONG_PTR Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
HHOOK InstallCallWndHook();

// The primary screen's usable width W and height H for ValidTaskbar, the taskbar's
// side (-1 none, 0 top, 1 left, 2 right, 3 bottom), and the taskbar record whose rc
// is the taskbar's rectangle kept on the screen (empty when it hides itself).
APPBARDATA ScreenWorkArea(bool ValidTaskbar, int32_t& W, int32_t& H, int32_t& TaskbarEdge);
// The window rectangle, with the offset of the visible frame from its corner and how
// much larger the rectangle is than that frame; both (0, 0) unless the window
// manager draws an invisible frame.
RECT WindowFrameOffsets(HWND Wnd, POINT& FrameOffset, POINT& FrameExtra);
// Moves the form, at Width x Height, to Pos on the work area; a maximized form stays.
void PlaceForm(TCustomForm* Form, TResizeFormPos Pos, bool ValidTaskbar, int32_t Width,
               int32_t Height);

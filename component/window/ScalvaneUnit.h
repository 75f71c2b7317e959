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
extern bool IsJapanese;

// The unit's initialization and finalization, balanced by a counter so that a
// second start neither makes a second list nor does an early end free it.
void ScalvaneInitialization();
void ScalvaneFinalization();

// The listed instance whose form has window Wnd; the first listed wins.
TScalvane* FindInstance(HWND Wnd);

LRESULT CALLBACK FormWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
LRESULT CALLBACK CallWndHookProc(int Code, WPARAM WParam, LPARAM LParam);
// Runs the first row of the dispatch table that holds for the message.
void DispatchFormMessage(TScalvane* Instance, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, bool HookPath);

// The variants of the window functions that this build's host calls: the 8-bit
// ones with 8-bit strings, the pointer-sized ones in 64-bit builds.
LONG_PTR SetFormWindowProc(HWND Wnd, LONG_PTR Proc);
LRESULT CallPreviousWindowProc(LONG_PTR Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
HHOOK InstallCallWndHook();

// The window path's live drag without the window (see HeadlessDrag.cpp); its exit
// status.
#pragma once

int RunHeadlessDrag(int Controls, int Steps, int Rate);

// The window path's live drag (see WindowDrag.cpp); its exit status.
#pragma once

int RunWindowDrag(int Controls, int Steps, int Rate);

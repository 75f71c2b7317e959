// Headless pictures of a form: its client area at its present size, drawn
// off-screen by the painter, as the form's window would show it.
#pragma once

#include "TImageSurface.h"

#include <string>

class TCustomForm;

// The size of Form's client area: its window's client rectangle when it has a
// window, else its ClientWidth and ClientHeight.
void ClientAreaSize(TCustomForm* Form, int& Width, int& Height);
// The client area drawn at the screen's pixels per inch.
TImageSurface RenderClientArea(TCustomForm* Form);
// Writes the client area to Path as PNG. False, and no file written, when the
// client area is empty (a minimized window has none); Exception naming the path
// when the file cannot be written.
bool SaveSnapshot(TCustomForm* Form, const std::string& Path);

#include "vcl/forms/TScreen.h"

#include "vcl/graphics/Graphics.h"
#include "win/Windows.h"

TMetaClass& TScreen::StaticClass() {
    static TMetaClass M(_D("TScreen"), &TComponent::StaticClass(), nullptr);
    return M;
}

int TScreen::PixelsPerInch() const {
    return ScreenLogPixels();
}
int TScreen::Width() const {
    return GetSystemMetrics(SM_CXSCREEN);
}
int TScreen::Height() const {
    return GetSystemMetrics(SM_CYSCREEN);
}

// Created with the library, as the host's are with its units; they hold no state
// that depends on the desktop.
static TScreen TheScreen(nullptr);
TScreen* Screen = &TheScreen;

// Holds the desktop's lock for a scope. std::lock_guard would do, but the compiler
// leaves its destructor called out of line from the larger functions, and the lock
// is left tens of thousands of times in a pass over a form.
#pragma once

#include "TDesktopMutex.h"

namespace WinImpl {

class TDesktopLock {
public:
    [[gnu::always_inline]] explicit TDesktopLock(TDesktopMutex& Mutex) : FMutex(Mutex) {
        FMutex.lock();
    }
    [[gnu::always_inline]] ~TDesktopLock() {
        if (FHeld) FMutex.unlock();
    }
    TDesktopLock(const TDesktopLock&) = delete;
    TDesktopLock& operator=(const TDesktopLock&) = delete;

    // Left before the scope ends, as before a procedure runs.
    [[gnu::always_inline]] void Unlock() {
        FHeld = false;
        FMutex.unlock();
    }

private:
    TDesktopMutex& FMutex;
    bool FHeld = true;
};

} // namespace WinImpl

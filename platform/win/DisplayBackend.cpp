// The desktop's one display backend.

#include "TDisplayBackend.h"

#include <atomic>

namespace {
std::atomic<TDisplayBackend*> Current{nullptr};
} // namespace

void SetDisplayBackend(TDisplayBackend* Backend) {
    Current = Backend;
}

TDisplayBackend* DisplayBackend() {
    return Current;
}

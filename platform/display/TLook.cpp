/*
 * Keeps the current look in one atomic, so threads can read and set it without tearing.
 */
#include "TLook.h"

#include <atomic>

namespace {
std::atomic<TLook> Look{lkClassic};
} // namespace

TLook CurrentLook() {
    return Look.load();
}

void SetCurrentLook(TLook Value) {
    Look.store(Value);
}

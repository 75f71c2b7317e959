/*
 * Holds one maker for the whole program; ForFile gives nullptr until SetMaker installs one.
 */
#include "vcl/classes/TStandIns.h"

namespace {
TStandIns::TMaker& Maker() {
    // Local to the function, so it exists before its first use, even from another unit's static
    // initializer.
    static TStandIns::TMaker M = nullptr;
    return M;
}
} // namespace

std::unique_ptr<TStandIns> TStandIns::ForFile() {
    return Maker() ? Maker()() : nullptr;
}

void TStandIns::SetMaker(TMaker AMaker) {
    Maker() = AMaker;
}

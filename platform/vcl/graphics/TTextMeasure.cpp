/*
 * Keeps one process-wide pointer to the measure, swapped atomically and never deleted here.
 */
#include "vcl/graphics/TTextMeasure.h"

#include <atomic>

namespace {
std::atomic<const TTextMeasure*> InForce{nullptr};
} // namespace

const TTextMeasure* TTextMeasure::Current() {
    return InForce.load();
}

const TTextMeasure* TTextMeasure::Install(const TTextMeasure* Measure) {
    return InForce.exchange(Measure);
}

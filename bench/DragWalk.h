// The hand of a live drag, for the window path and its headless twin alike: the
// corner goes out 3 pixels a step, as a slow hand drags, to 201 pixels and back,
// again and again, through every size between.
#pragma once

namespace DragWalk {
constexpr int Growth = 3; // pixels a step
constexpr int Reach = 67; // steps out before the hand turns back

// How far out step I takes the corner.
constexpr int Out(int I) {
    const int K = (I + 1) % (2 * Reach);
    return Growth * (K <= Reach ? K : 2 * Reach - K);
}
} // namespace DragWalk

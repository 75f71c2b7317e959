// The component's two roundings: geometry and the form's font are rounded half up
// and then truncated toward zero (so -10 at 1.0 gives -9); a control's own font
// is truncated without the half. Results beyond 32 bits are held at the limits.
#pragma once

#include <cmath>
#include <cstdint>

inline int32_t TruncToInt(double V) {
    double T = std::trunc(V);
    if (!(T > INT32_MIN)) return INT32_MIN; // also catches NaN
    if (T > INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(T);
}

inline int32_t RoundHalfTrunc(double V) {
    return TruncToInt(V + 0.5);
}

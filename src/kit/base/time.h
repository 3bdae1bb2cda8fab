#pragma once

#include <chrono>

namespace stillreel {

using Seconds = std::chrono::duration<double>;

/// A reading of the monotonic clock. Made of `Seconds`, so that sums need no casts.
using Instant = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

inline Instant monotonic_now() {
    return std::chrono::steady_clock::now();
}

/// Sleeps to within about a millisecond, where the system's plain sleep rounds up to 15.6 ms.
void precise_sleep(Seconds duration);

} // namespace stillreel

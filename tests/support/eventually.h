#pragma once

#include "kit/base/time.h"

namespace stillreel {

/// Waits until `condition` holds. The deadline is generous: it only keeps a failing test from hanging.
template <class Condition>
[[nodiscard]] bool eventually(Condition condition, Seconds patience = Seconds(30)) {
    const Instant deadline = monotonic_now() + patience;
    while (!condition()) {
        if (monotonic_now() > deadline)
            return false;
        precise_sleep(Seconds(0.005));
    }
    return true;
}

} // namespace stillreel

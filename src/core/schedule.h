#pragma once

#include "core/clock.h"
#include "core/settings.h"
#include "kit/base/time.h"

#include <optional>
#include <span>
#include <vector>

namespace stillreel {

/// An insert that has started. It is known by its time and its clip, not by its place in the list.
struct PlayedInsert {
    Insert insert;
    /// The day on which its time fell.
    std::int64_t day = 0;

    bool operator==(const PlayedInsert&) const = default;
};

struct ScheduleState {
    std::optional<ClockReading> previous;
    /// The latest time that the clock has shown on the day it shows now.
    std::optional<ClockReading> high_water;
    /// Kept for today and yesterday.
    std::vector<PlayedInsert> played;
};

/// Decides which insert starts now, and records it as played. `elapsed` is the monotonic time since the last call.
/// An insert is never due at a time that the clock jumped over, or shows again after it was set back.
std::optional<std::size_t> schedule_tick(ScheduleState& state, ClockReading now, std::optional<Seconds> elapsed,
                                         std::span<const Insert> inserts);

} // namespace stillreel

#pragma once

#include "kit/base/time.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace stillreel {

/// Tells a video's frame rate from the stamps of its recent frames, in units of 100 ns.
class FrameTiming {
public:
    void add(std::int64_t stamp);
    std::optional<std::int64_t> last_stamp() const { return last_stamp_; }
    /// The video's own frame interval: longer ones may span frames that nobody asked for in time.
    std::optional<Seconds> shortest_interval() const;
    /// Frames a second; 0 while too few were seen.
    double frame_rate() const;

private:
    std::deque<std::uint64_t> intervals_;
    std::optional<std::int64_t> last_stamp_;
};

} // namespace stillreel

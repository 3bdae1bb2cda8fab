#pragma once

#include "app/main_window/window_host.h"

#include <deque>

namespace stillreel {

/// The newest presses of the primary button that no frame has taken yet. Main thread only.
class ClickRing {
public:
    void record_click(std::uint32_t count, Instant at);
    /// Oldest first.
    std::vector<ClickEvent> drain_clicks();

private:
    std::deque<ClickEvent> clicks_;
    std::uint64_t next_seq_ = 1;
};

} // namespace stillreel

/*
 * Queues up to 32 clicks, dropping the oldest when full, until drain_clicks hands them over; the
 * sequence numbers run on across drains.
 */
#include "app/win_shell/click_ring.h"

namespace stillreel {

void ClickRing::record_click(std::uint32_t count, Instant at) {
    constexpr std::size_t CAPACITY = 32;
    if (clicks_.size() == CAPACITY)
        clicks_.pop_front();
    clicks_.push_back({at, next_seq_++, count});
}

std::vector<ClickEvent> ClickRing::drain_clicks() {
    std::vector<ClickEvent> drained(clicks_.begin(), clicks_.end());
    clicks_.clear();
    return drained;
}

} // namespace stillreel

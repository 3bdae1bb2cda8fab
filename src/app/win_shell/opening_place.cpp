/*
 * Chooses a monitor for a new window by arithmetic on the rectangles it is given, without asking
 * the system. Shared area is compared first, and distance matters when the best share is zero.
 */
#include "app/win_shell/opening_place.h"

#include <cstdint>

namespace stillreel {
namespace {

/// How far apart two ranges are along one axis; 0 when they meet or overlap.
std::int64_t gap(int low, int high, int other_low, int other_high) {
    // Ranges 0 to 1920 and 2000 to 2001 are 80 apart. Widening before the subtraction keeps
    // far-off coordinates from overflowing an int.
    return std::max({std::int64_t{other_low} - high, std::int64_t{low} - other_high, std::int64_t{0}});
}

std::int64_t overlap(int low, int high, int other_low, int other_high) {
    // Ranges 0 to 1920 and 1800 to 2100 share 120; separate ones would come out negative and are
    // raised to 0.
    return std::max(std::int64_t{std::min(high, other_high)} - std::max(low, other_low), std::int64_t{0});
}

} // namespace

std::optional<PixelRect> nearest_monitor(std::span<const PixelRect> monitors, PixelRect window) {
    const auto shared_area = [&](const PixelRect& monitor) {
        return overlap(monitor.left, monitor.right, window.left, window.right) *
               overlap(monitor.top, monitor.bottom, window.top, window.bottom);
    };
    const auto squared_distance = [&](const PixelRect& monitor) {
        const std::int64_t dx = gap(monitor.left, monitor.right, window.left, window.right);
        const std::int64_t dy = gap(monitor.top, monitor.bottom, window.top, window.bottom);
        // Squares order the monitors just as true distances would, without a root: 30 across and
        // 40 down give 2500.
        return dx * dx + dy * dy;
    };
    // This has to come first, as the iterators below are dereferenced.
    if (monitors.empty())
        return std::nullopt;
    // `max_element` and `min_element` keep the first of equals.
    const auto most_shared = std::ranges::max_element(monitors, {}, shared_area);
    if (shared_area(*most_shared) > 0)
        return *most_shared;
    return *std::ranges::min_element(monitors, {}, squared_distance);
}

PixelRect centered_on_nearest_monitor(std::span<const PixelRect> monitors, PixelRect first_placed, PixelSize size) {
    const std::optional<PixelRect> monitor = nearest_monitor(monitors, first_placed);
    return monitor ? monitor->centered(size) : first_placed.resized(size);
}

} // namespace stillreel

/*
 * Checks the window rectangles computed for a fixed aspect ratio, both when snapping to it and
 * while an edge is dragged. All cases share a smallest size of 420 x 280 and a work area of 2000 x
 * 1200.
 */
#include "app/win_shell/aspect.h"

#include <gtest/gtest.h>

namespace stillreel {

// Stays outside the unnamed namespace because another test declares and uses it too.
void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << rect.left << ' ' << rect.top << ' ' << rect.right << ' ' << rect.bottom;
}

namespace {

FrameMetrics metrics_of(PixelRect window, PixelSize border = {}) {
    return {window, border, {420, 280}, PixelRect{0, 0, 2000, 1200}};
}

TEST(Aspect, ASnapKeepsTheAreaWithinTheLimits) {
    // 1000 x 1000 becomes 1333 x 750, nearly the same area. A border is taken off first and added
    // back after.
    const std::tuple<FrameMetrics, double, PixelRect> cases[] = {
        {metrics_of({10, 20, 1010, 1020}), 16.0 / 9, {10, 20, 1343, 770}},
        {metrics_of({10, 20, 1020, 1060}, {10, 40}), 16.0 / 9, {10, 20, 1353, 810}},
        {metrics_of({1000, -50, 2000, 950}), 4, {0, 0, 2000, 500}},
        {metrics_of({0, 0, 1600, 900}), 0.5, {0, 0, 600, 1200}},
        {metrics_of({0, 0, 420, 280}), 3, {0, 0, 840, 280}},
    };
    for (const auto& [metrics, ratio, expected] : cases)
        EXPECT_EQ(snap_to_aspect(metrics, ratio), expected);
}

TEST(Aspect, ADragLeavesTheOppositeEdgesAndOnlyACornerMayLeaveTheWorkArea) {
    using enum gui::ResizeDirection;
    // In the West case 1800 x 1800 exceeds the height of 1200, so both sides shrink to 1200 and
    // the right edge stays at 1900.
    const std::tuple<gui::ResizeDirection, double, PixelRect, PixelRect> cases[] = {
        {East, 2, {100, 100, 1000, 400}, {100, 100, 1000, 550}},
        {East, 2, {100, 900, 1000, 1200}, {100, 750, 1000, 1200}},
        {North, 2, {100, 100, 700, 600}, {100, 100, 1100, 600}},
        {NorthWest, 2, {300, 200, 1000, 600}, {200, 200, 1000, 600}},
        {West, 1, {100, 100, 1900, 600}, {700, 0, 1900, 1200}},
        {South, 4, {100, 100, 900, 700}, {0, 100, 2000, 600}},
        {SouthEast, 1, {100, 100, 1900, 600}, {100, 100, 1900, 1900}},
        {SouthWest, 2, {900, 100, 1000, 150}, {440, 100, 1000, 380}},
    };
    for (const auto& [edge, ratio, dragged, expected] : cases)
        EXPECT_EQ(correct_dragged_rect(dragged, edge, metrics_of({}), ratio), expected);
}

} // namespace
} // namespace stillreel

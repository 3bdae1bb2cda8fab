/*
 * Draws icons from strokes and discs, so that they stay sharp at any scale. Discs at the joints or
 * ends give the lines their round look.
 */
#include "app/design/icons.h"

#include <array>
#include <cmath>
#include <numbers>

namespace stillreel {

using namespace gui;

void paint_gear_icon(const Painter& painter, Vec2 center, float size, Color color) {
    constexpr int TEETH = 8, CORNERS_PER_TOOTH = 8, CORNERS = TEETH * CORNERS_PER_TOOTH;
    // Measured on a grid of 24 units. At size 48 a unit is 2, so the teeth reach 18 from the
    // centre, and 20 with half the stroke.
    constexpr float GRID = 24, TOOTH_RADIUS = 9, GAP_RADIUS = 7, HUB_RADIUS = 3;
    const float unit = size / GRID;

    std::array<Vec2, CORNERS + 1> outline;
    // The last step repeats the first corner, which closes the outline.
    for (int i = 0; i <= CORNERS; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / CORNERS;
        // Of a tooth's eight corners, 0 to 3 lie on the outer radius and 4 to 7 on the inner one.
        const float radius = i % CORNERS_PER_TOOTH < CORNERS_PER_TOOTH / 2 ? TOOTH_RADIUS : GAP_RADIUS;
        outline[i] = center + Vec2{std::cos(angle), std::sin(angle)} * radius * unit;
    }
    const Stroke stroke{2 * unit, color};
    painter.polyline(outline, stroke);
    for (const Vec2 corner : outline)
        painter.disc(corner, unit, color);
    painter.circle(center, HUB_RADIUS * unit, stroke);
}

void paint_clock_icon(const Painter& painter, Vec2 center, Color color) {
    // Fixed in size: the ring reaches 7.2 from the centre, its radius of 6.4 plus half the stroke.
    const Stroke stroke{1.6f, color};
    painter.circle(center, 6.4f, stroke);
    paint_round_stroke(painter, {center + Vec2{0, -3.84f}, center, center + Vec2{2.72f, 1.76f}}, stroke);
}

void paint_round_stroke(const Painter& painter, Points points, Stroke stroke) {
    painter.polyline(points, stroke);
    // Reads the first and last point, so `points` must not be empty.
    for (const Vec2 end : {points.front(), points.back()})
        painter.disc(end, stroke.width / 2, stroke.color);
}

} // namespace stillreel

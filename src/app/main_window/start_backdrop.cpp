/*
 * Paints a radial glow as a grid of triangles with a colour at every vertex. The entry function
 * picks the number of cells, one helper computes positions and colours, the other joins them into
 * triangles. Both helpers must get the same counts, because the indices assume rows of `columns +
 * 1` vertices.
 */
#include "app/main_window/start_backdrop.h"

#include "app/design/palette.h"

#include <cmath>
#include <numbers>

namespace stillreel {

using namespace gui;

namespace {

/// `distance` is 0 at the glow's centre and 1 in the farthest corner.
Color glow_color(float distance) {
    constexpr Color CORE{72, 75, 82, 255}, HALO{43, 45, 50, 255};
    constexpr float HALO_DISTANCE = 0.46f;
    // Two ramps meet at the halo: 0.23 is halfway from core to halo, 0.73 halfway from halo to the
    // window fill.
    if (distance <= HALO_DISTANCE)
        return mix(CORE, HALO, distance / HALO_DISTANCE);
    return mix(HALO, DARK_PALETTE.WINDOW_FILL, std::min((distance - HALO_DISTANCE) / (1 - HALO_DISTANCE), 1.0f));
}

std::uint32_t cells_across(float length) {
    constexpr float CELL_SIZE = 12;
    // At least one cell, because the vertex positions are divided by these counts. A length of 100
    // gives 9 cells.
    return static_cast<std::uint32_t>(std::max(std::ceil(length / CELL_SIZE), 1.0f));
}

std::vector<Vertex> grid_vertices(Rect area, std::uint32_t columns, std::uint32_t rows) {
    const Vec2 glow = area.at({0.38f, 0.42f});
    // The factor of √2 puts the bottom right corner at hypot(1/√2, 1/√2) = 1. The floor of 1 keeps
    // the divisors above zero in an empty area.
    const Vec2 radii =
        Vec2{std::max(area.right - glow.x, 1.0f), std::max(area.bottom - glow.y, 1.0f)} * std::numbers::sqrt2_v<float>;
    std::vector<Vertex> vertices;
    vertices.reserve((columns + 1) * (rows + 1));
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const Vec2 point{area.left + column * area.width() / columns, area.top + row * area.height() / rows};
            const float distance = std::hypot((point.x - glow.x) / radii.x, (point.y - glow.y) / radii.y);
            vertices.push_back({.position = point, .color = glow_color(distance)});
        }
    }
    return vertices;
}

std::vector<std::uint32_t> grid_indices(std::uint32_t columns, std::uint32_t rows) {
    std::vector<std::uint32_t> indices;
    indices.reserve(6 * columns * rows);
    for (std::uint32_t row = 0; row < rows; ++row) {
        for (std::uint32_t column = 0; column < columns; ++column) {
            // With 3 columns, row 1 and column 2 give `above` 6 and `below` 10, so the triangles
            // are 6, 7, 10 and 7, 11, 10.
            const std::uint32_t above = row * (columns + 1) + column, below = above + columns + 1;
            indices.insert(indices.end(), {above, above + 1, below, above + 1, below + 1, below});
        }
    }
    return indices;
}

} // namespace

void paint_start_backdrop(const Painter& painter, Rect area) {
    const std::uint32_t columns = cells_across(area.width()), rows = cells_across(area.height());
    painter.mesh(grid_vertices(area, columns, rows), grid_indices(columns, rows));
}

} // namespace stillreel

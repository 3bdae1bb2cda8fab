/*
 * Draws the glyphs from polygons, rounded rectangles and strokes, at fixed sizes around a given
 * center. Direction is a sign: the value of Pointing multiplies the horizontal offsets, so one set
 * of numbers serves both sides. Nothing is kept between calls.
 */
#include "app/main_window/hud_icons.h"

#include "app/design/icons.h"

#include <array>
#include <cmath>

namespace stillreel {

using namespace gui;

namespace {

constexpr float SMALL_GLYPH_HEIGHT = 13;

/// Its upright side lies `length` to the left of the tip, so a negative length makes it point left.
void paint_triangle(const Painter& painter, Vec2 tip, float length, float height, Color color) {
    painter.polygon({tip, tip + Vec2{-length, -height / 2}, tip + Vec2{-length, height / 2}}, color);
}

void paint_bar(const Painter& painter, Vec2 center, Vec2 size, Color color) {
    painter.rect(Rect::anchored(center, CENTER, size), 1, color);
}

void paint_sound_wave(const Painter& painter, Vec2 center, float radius, Stroke stroke) {
    // Eleven points run from -0.65 to -0.65 + 10 × 0.13 = 0.65 radians, an arc to the right of the
    // center and symmetric about the horizontal. Another number of points needs another step.
    constexpr float FIRST_ANGLE = -0.65f, ANGLE_STEP = 0.13f;
    std::array<Vec2, 11> arc;
    for (std::size_t i = 0; i < arc.size(); ++i) {
        const float angle = FIRST_ANGLE + ANGLE_STEP * static_cast<float>(i);
        arc[i] = center + Vec2{std::cos(angle), std::sin(angle)} * radius;
    }
    paint_round_stroke(painter, arc, stroke);
}

} // namespace

void paint_play_icon(const Painter& painter, Vec2 center, Color color) {
    // Reaches from 11 left of the center to 14 right of it, so the glyph sits 1.5 to the right.
    paint_triangle(painter, center + Vec2{14, 0}, 25, 28, color);
}

void paint_pause_icon(const Painter& painter, Vec2 center, Color color) {
    for (const float x : {-5.5f, 5.5f})
        paint_bar(painter, center + Vec2{x, 0}, {6, 22}, color);
}

void paint_skip_icon(const Painter& painter, Vec2 center, Pointing pointing, Color color) {
    // To the right, tips at 0 and 11 with a length of 11 cover -11 to 0 and 0 to 11, so the
    // triangles meet at the center. A negative length mirrors this.
    const float length = 11 * static_cast<float>(pointing);
    for (const float x : {0.0f, length})
        paint_triangle(painter, center + Vec2{x, 0}, length, SMALL_GLYPH_HEIGHT, color);
}

void paint_jump_icon(const Painter& painter, Vec2 center, Pointing pointing, Color color) {
    const auto sign = static_cast<float>(pointing);
    // To the right, the triangle spans -6.5 to 3.5 and the bar 4.75 to 7.25, which leaves a gap of
    // 1.25.
    paint_triangle(painter, center + Vec2{3.5f * sign, 0}, 10 * sign, SMALL_GLYPH_HEIGHT, color);
    paint_bar(painter, center + Vec2{6 * sign, 0}, {2.5f, SMALL_GLYPH_HEIGHT}, color);
}

void paint_speaker_icon(const Painter& painter, Vec2 center, float volume, Color color) {
    constexpr float UNIT = 0.95f, INNER_WAVE = 5, WAVE_PITCH = 3.6f;
    const Stroke stroke{1.6f * UNIT, color};
    const auto at = [&](float x, float y) { return center + Vec2{x, y} * UNIT; };
    painter.polygon({at(-9, -3), at(-4.5f, -3), at(-4.5f, 3), at(-9, 3)}, color);
    painter.polygon({at(-5, -3), at(0, -7), at(0, 7), at(-5, 3)}, color);
    if (volume <= 0) {
        painter.line(at(3, -3), at(9, 3), stroke);
        painter.line(at(3, 3), at(9, -3), stroke);
        return;
    }
    // The comparisons are strict: 0.2 gives one wave, 0.5 two, and exactly 0.67 already three.
    const int waves = volume < 0.34f ? 1 : volume < 0.67f ? 2 : 3;
    for (int i = 0; i < waves; ++i)
        paint_sound_wave(painter, center, (INNER_WAVE + WAVE_PITCH * static_cast<float>(i)) * UNIT, stroke);
}

void paint_video_file_icon(const Painter& painter, Vec2 center, Color color) {
    painter.outline(Rect::anchored(center, CENTER, {11, 14}), 2, {1.2f, color});
    paint_triangle(painter, center + Vec2{2.5f, 0}, 4.5f, 6, color);
}

} // namespace stillreel

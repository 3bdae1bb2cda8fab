#pragma once

#include "kit/gui/painter.h"

// The glyphs of the overlay bar and the title strip.
namespace stillreel {

/// As a factor of x.
enum class Pointing { Left = -1, Right = 1 };

void paint_play_icon(const gui::Painter& painter, gui::Vec2 center, gui::Color color);
void paint_pause_icon(const gui::Painter& painter, gui::Vec2 center, gui::Color color);
/// Two triangles.
void paint_skip_icon(const gui::Painter& painter, gui::Vec2 center, Pointing pointing, gui::Color color);
/// A triangle that points at a bar.
void paint_jump_icon(const gui::Painter& painter, gui::Vec2 center, Pointing pointing, gui::Color color);
/// One to three waves, or a cross at a `volume` of 0.
void paint_speaker_icon(const gui::Painter& painter, gui::Vec2 center, float volume, gui::Color color);
void paint_video_file_icon(const gui::Painter& painter, gui::Vec2 center, gui::Color color);

} // namespace stillreel

#pragma once

#include "kit/gui/output.h"

// Between the library's meshes, colours and atlas and ours. Internal to this folder.
//
// Our colours are premultiplied and the library's are not: its smoothed edges keep their colour at alpha 0, and its
// atlas is white with alpha, both of which would glow under premultiplied blending.
namespace stillreel::gui {

std::uint32_t to_library_color(Color color);

/// Moves what the current context's atlas wants done into `changes`.
void collect_atlas_changes(TextureChanges& changes);

/// Frees every texture of the current context's atlas.
void free_atlas(TextureChanges& changes);

/// The shapes of the current context's last pass, in points.
Drawing collect_drawing(float pixels_per_point);

} // namespace stillreel::gui

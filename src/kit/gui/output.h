#pragma once

#include "kit/base/time.h"
#include "kit/gui/color.h"
#include "kit/gui/texture.h"
#include "kit/gui/window_command.h"

#include <any>

namespace stillreel::gui {

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;

    bool operator==(const Vertex&) const = default;
};
static_assert(sizeof(Vertex) == 20);

/// Triangles: a run of the frame's indices, which count from `base_vertex`.
struct Mesh {
    TextureId texture;
    std::uint32_t first_index;
    std::uint32_t index_count;
    std::uint32_t base_vertex;

    bool operator==(const Mesh&) const = default;
};

/// A place that the renderer paints itself, if it knows the payload's type.
struct PaintCallback {
    Rect rect;
    std::any payload;
};

struct Primitive {
    Rect clip;
    std::variant<Mesh, PaintCallback> content;
};

/// Everything to paint in one window, back to front. No mesh is empty.
struct Drawing {
    float pixels_per_point = 1;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Primitive> primitives;
};

enum class Cursor { Default, None, PointingHand, ResizeHorizontal, ResizeVertical, ResizeNwSe, ResizeNeSw };

/// The result of one frame of one window.
struct Output {
    Drawing drawing;
    Cursor cursor = Cursor::Default;
    std::vector<WindowCommand> commands;
    /// When the interface wants its next frame.
    std::optional<Seconds> repaint_delay;
};

} // namespace stillreel::gui

#pragma once

#include "kit/gui/font.h"
#include "kit/gui/output.h"

#include <initializer_list>
#include <limits>

struct ImDrawList;

namespace stillreel::gui {

struct WindowState;

struct Shadow {
    Vec2 offset;
    /// The width of the edge over which it fades.
    float blur = 0;
    Color color;
};

/// Points in order, written in place or kept in a container.
struct Points : std::span<const Vec2> {
    using span::span;
    Points(std::initializer_list<Vec2> points) : span(points.begin(), points.size()) {}
};

/// Adds shapes to one layer of the current pass, later ones on top. A cheap value, valid during the pass.
/// The edges of rectangles and of level or upright lines are moved onto whole pixels.
class Painter {
public:
    Painter(WindowState& window, ImDrawList& list, Rect clip) : window_(&window), list_(&list), clip_(clip) {}

    Rect clip() const { return clip_; }
    Painter clipped(Rect to) const;
    /// A painter that fades every colour it is given.
    Painter faded(float alpha) const;

    /// `border` lies inside the rectangle.
    void rect(Rect rect, float radius, Color fill, Stroke border = {}) const;
    /// Lies inside the rectangle.
    void outline(Rect rect, float radius, Stroke stroke) const;
    void shadow(Rect rect, float radius, const Shadow& shadow) const;
    void disc(Vec2 center, float radius, Color fill) const;
    void circle(Vec2 center, float radius, Stroke stroke) const;
    void line(Vec2 from, Vec2 to, Stroke stroke) const;
    void polyline(Points points, Stroke stroke) const;
    /// A convex one.
    void polygon(Points points, Color fill) const;
    /// Triangles of plain colours; the vertices' `uv` is not used.
    void mesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) const;
    void image(const Texture& texture, Rect rect, Rect uv = UNIT_RECT, float radius = 0) const;
    void callback(PaintCallback callback) const;

    static constexpr float NO_WRAP = std::numeric_limits<float>::infinity();

    /// Breaks lines between words, and inside a word that is wider than `wrap_width`.
    Text layout(std::span<const Span> spans, float wrap_width = NO_WRAP) const;
    Text layout(const Span& span, float wrap_width = NO_WRAP) const { return layout({&span, 1}, wrap_width); }
    /// One line that ends in "…" where it would be wider than `max_width`.
    Text layout_cut(const Span& span, float max_width) const;
    Vec2 measure(std::string_view text, Font font) const { return layout({text, font}).size; }

    /// Both give the box of the text.
    Rect text(Vec2 point, Anchor anchor, const Text& text) const;
    Rect text(Vec2 point, Anchor anchor, std::string_view line, Font font, Color color) const {
        return text(point, anchor, layout({line, font, color}));
    }

private:
    class Canvas;

    WindowState* window_;
    ImDrawList* list_;
    Rect clip_;
    float alpha_ = 1;
};

} // namespace stillreel::gui

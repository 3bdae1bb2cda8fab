/*
 * Draws shapes, images and text into a Dear ImGui draw list, turning points into pixels on the
 * way. Drawing goes through a `Canvas`, which holds the painter's clip on the list while it lives
 * and applies the window's scale and the painter's alpha. `clipped` and `faded` return changed
 * copies, so nested drawing can be narrowed or dimmed with nothing to undo afterwards.
 */
#include "kit/gui/painter.h"

#include "kit/gui/tessellation.h"
#include "kit/gui/window_state.h"

#include <cmath>

namespace stillreel::gui {

/// The painter's draw list, clipped while this lives, and the way from our units to the library's.
class Painter::Canvas {
public:
    explicit Canvas(const Painter& painter) : list(*painter.list_), window_(*painter.window_), alpha_(painter.alpha_) {
        const ImRect clip = window_.to_pixels(painter.clip_);
        // Replaces the list's current clip rather than narrowing it; `clipped` has already done
        // the intersecting.
        list.PushClipRect(clip.Min, clip.Max);
    }
    ~Canvas() { list.PopClipRect(); }

    float length(float points) const { return points * window_.input.pixels_per_point; }
    ImVec2 point(Vec2 position) const { return window_.to_pixels(position); }
    ImRect box(Rect rect) const { return window_.to_pixels(rect); }
    ImU32 color(Color color) const { return to_library_color(color.faded(alpha_)); }

    /// A stroke of a whole number of points covers whole pixels at any scale.
    float thickness(float width) const {
        // At 1.5 pixels per point, a width of 1 becomes round(1.5) = 2 pixels, while a width of
        // 1.5 stays 2.25. The minimum of 1 keeps a thin stroke from rounding away.
        return width == std::round(width) ? std::max(std::round(length(width)), 1.0f) : length(width);
    }

    void add_path(Points points) const {
        for (const Vec2 position : points)
            list.PathLineTo(point(position));
    }

    ImDrawList& list;

private:
    const WindowState& window_;
    float alpha_;
};

Painter Painter::clipped(Rect to) const {
    Painter painter = *this;
    painter.clip_ = clip_.intersection(to);
    return painter;
}

Painter Painter::faded(float alpha) const {
    Painter painter = *this;
    painter.alpha_ *= alpha;
    return painter;
}

void Painter::rect(Rect rect, float radius, Color fill, Stroke border) const {
    const Canvas canvas(*this);
    if (const ImRect box = canvas.box(rect); box.GetWidth() > 0 && box.GetHeight() > 0)
        canvas.list.AddRectFilled(box.Min, box.Max, canvas.color(fill), canvas.length(radius));
    if (border.width > 0)
        outline(rect, radius, border);
}

void Painter::outline(Rect rect, float radius, Stroke stroke) const {
    const Canvas canvas(*this);
    const float thickness = canvas.thickness(stroke.width);
    ImRect box = canvas.box(rect);
    // A stroke is centred on its path, so the path moves inward by half the thickness to keep the
    // border within `rect`. With radius 8 and thickness 2, the path's corners get radius 7 and the
    // outer edge 8.
    box.Expand(-thickness / 2);
    canvas.list.PathRect(box.Min, box.Max, canvas.length(radius) - thickness / 2);
    canvas.list.PathStroke(canvas.color(stroke.color), ImDrawFlags_Closed, thickness);
}

void Painter::shadow(Rect rect, float radius, const Shadow& shadow) const {
    const Canvas canvas(*this);
    const ImRect box = canvas.box(rect.moved(shadow.offset));
    // The blur is the shape's anti-aliased edge, made wide. Half of it lies inside, where the corners need the room.
    const float blur = std::clamp(std::min(box.GetWidth(), box.GetHeight()) - 2, 0.0f, canvas.length(shadow.blur));
    // The list's anti-aliasing width is borrowed for this one fill and put back below, or later
    // shapes would be blurred too. In a box of 20 by 10 pixels, a blur of 16 has been cut to 10 -
    // 2 = 8.
    const float fringe = std::exchange(canvas.list._FringeScale, blur);
    canvas.list.PathRect(box.Min, box.Max, canvas.length(radius) + blur / 2);
    canvas.list.PathFillConvex(canvas.color(shadow.color));
    canvas.list._FringeScale = fringe;
}

void Painter::disc(Vec2 center, float radius, Color fill) const {
    const Canvas canvas(*this);
    canvas.list.AddCircleFilled(canvas.point(center), canvas.length(radius), canvas.color(fill));
}

void Painter::circle(Vec2 center, float radius, Stroke stroke) const {
    const Canvas canvas(*this);
    // The library draws half a pixel inside the radius it is given.
    canvas.list.AddCircle(canvas.point(center), canvas.length(radius) + 0.5f, canvas.color(stroke.color), 0,
                          canvas.length(stroke.width));
}

void Painter::line(Vec2 from, Vec2 to, Stroke stroke) const {
    if (from.x != to.x && from.y != to.y)
        return polyline({from, to}, stroke);
    const Canvas canvas(*this);
    const float thickness = canvas.thickness(stroke.width);
    ImRect box =
        canvas.box({std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)});
    const int across = from.y == to.y ? 1 : 0;
    // Only the near edge is rounded, and the far one follows from it, so the thickness does not
    // vary with the place: centred at 20.3 and 2 thick, the bar runs from 19 to 21.
    box.Min[across] = std::round(canvas.point(from)[across] - thickness / 2);
    box.Max[across] = box.Min[across] + std::max(std::round(thickness), 1.0f);
    canvas.list.AddRectFilled(box.Min, box.Max, canvas.color(stroke.color));
}

void Painter::polyline(Points points, Stroke stroke) const {
    const Canvas canvas(*this);
    canvas.add_path(points);
    canvas.list.PathStroke(canvas.color(stroke.color), ImDrawFlags_None, canvas.length(stroke.width));
}

// The points must form a convex outline, in either direction.
void Painter::polygon(Points points, Color fill) const {
    const Canvas canvas(*this);
    canvas.add_path(points);
    // The library smooths the edges outward only when they run clockwise.
    float twice_area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        // With y downward, a clockwise outline gives a positive sum: (0, 0), (1, 0), (1, 1) adds
        // up to 1.
        twice_area += a.x * b.y - b.x * a.y;
    }
    if (twice_area < 0)
        std::ranges::reverse(canvas.list._Path);
    canvas.list.PathFillConvex(canvas.color(fill));
}

void Painter::mesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) const {
    const Canvas canvas(*this);
    ImDrawList& list = canvas.list;
    list.PrimReserve(static_cast<int>(indices.size()), static_cast<int>(vertices.size()));
    // Indices go first because writing a vertex advances `_VtxCurrentIdx`. With 100 vertices
    // already in the list, index 2 becomes 102.
    for (const std::uint32_t index : indices)
        list.PrimWriteIdx(list._VtxCurrentIdx + index);
    // The vertices' own `uv` is ignored: a white texel leaves just their colour.
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    for (const Vertex& vertex : vertices)
        list.PrimWriteVtx(canvas.point(vertex.position), white, canvas.color(vertex.color));
}

void Painter::image(const Texture& texture, Rect rect, Rect uv, float radius) const {
    const Canvas canvas(*this);
    const ImRect box = canvas.box(rect);
    canvas.list.AddImageRounded(texture.id(), box.Min, box.Max, {uv.left, uv.top}, {uv.right, uv.bottom},
                                canvas.color(Color::white()), canvas.length(radius));
}

void Painter::callback(PaintCallback callback) const {
    // The command keeps the address of the stored callback, so the elements of `callbacks` must
    // stay in place while more are added.
    const Canvas canvas(*this);
    // Never called: the command only keeps the callback's place among the meshes.
    canvas.list.AddCallback([](const ImDrawList*, const ImDrawCmd*) {},
                            &window_->callbacks.emplace_back(std::move(callback)));
}

Rect Painter::text(Vec2 point, Anchor anchor, const Text& text) const {
    const Rect rect = Rect::anchored(point, anchor, text.size);
    // Text out of sight costs no glyph lookups, but the caller still gets its place for the
    // layout.
    if (rect.grown(1).intersection(clip_).empty())
        return rect;
    const Canvas canvas(*this);
    // Rounding x once for the whole text keeps the glyphs' spacing; y is left to `Glyphs::draw`,
    // which rounds each baseline.
    const Vec2 corner{std::round(canvas.length(rect.left)), canvas.length(rect.top)};
    for (const Text::Glyph& glyph : text.glyphs)
        window_->glyphs.draw(canvas.list, glyph, corner + glyph.origin * canvas.length(1), canvas.color(glyph.color));
    return rect;
}

} // namespace stillreel::gui

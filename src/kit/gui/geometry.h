#pragma once

#include <algorithm>

// Places and sizes, in points unless a name says otherwise. y grows downward.
namespace stillreel::gui {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

/// A point of a box, as shares of its width and height.
struct Anchor {
    float x;
    float y;
};

inline constexpr Anchor LEFT_TOP{0, 0}, CENTER_TOP{0.5f, 0}, RIGHT_TOP{1, 0};
inline constexpr Anchor LEFT_CENTER{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT_CENTER{1, 0.5f};
inline constexpr Anchor LEFT_BOTTOM{0, 1}, RIGHT_BOTTOM{1, 1};

struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// The box of `size` whose `anchor` lies at `point`.
    static constexpr Rect anchored(Vec2 point, Anchor anchor, Vec2 size) {
        const Vec2 corner{point.x - size.x * anchor.x, point.y - size.y * anchor.y};
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 at(Anchor anchor) const { return {left + width() * anchor.x, top + height() * anchor.y}; }
    constexpr Vec2 center() const { return at(CENTER); }
    constexpr bool empty() const { return !(right > left && bottom > top); }

    /// Edges included.
    constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }

    constexpr Rect grown(float x, float y) const { return {left - x, top - y, right + x, bottom + y}; }
    constexpr Rect grown(float margin) const { return grown(margin, margin); }
    constexpr Rect moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Rect intersection(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    /// A box of `size` in this one, sharing the `anchor` point with it.
    constexpr Rect align(Anchor anchor, Vec2 size) const { return anchored(at(anchor), anchor, size); }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// The whole of a picture, in its own coordinates.
inline constexpr Rect UNIT_RECT{0, 0, 1, 1};

} // namespace stillreel::gui

#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace stillreel {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    PixelSize size() const { return {width(), height()}; }
    bool empty() const { return size().empty(); }
    PixelRect moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    PixelRect resized(PixelSize to) const { return {left, top, left + to.width, top + to.height}; }

    /// A box of `size` over the middle of this one.
    PixelRect centered(PixelSize size) const {
        return resized(size).moved((width() - size.width) / 2, (height() - size.height) / 2);
    }

    bool operator==(const PixelRect&) const = default;
};

/// Halves go away from zero. The result is held far enough inside the range of `int` for sums of a few.
inline int round_to_pixels(double value) {
    constexpr double LIMIT = std::numeric_limits<int>::max() / 4;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(std::round(value), -LIMIT, LIMIT));
}

} // namespace stillreel

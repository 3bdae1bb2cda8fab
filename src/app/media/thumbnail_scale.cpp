/*
 * Shrinks a frame by averaging square blocks of source pixels, one block for each pixel of the
 * result. The same whole step serves both directions, and columns and rows that do not fill a
 * block are dropped at the right and bottom. The row lookup hides the direction in which rows are
 * stored, and the byte count is checked before pixels are read.
 */
#include "app/media/thumbnail_scale.h"

#include <algorithm>
#include <array>

namespace stillreel {
namespace {

constexpr VideoSize LARGEST{320, 180};
constexpr std::uint64_t BYTES_PER_PIXEL = 4;
constexpr std::uint8_t OPAQUE_ALPHA = 255;

struct SourceFrame {
    std::span<const std::uint8_t> bytes;
    VideoSize size;
    std::int64_t stride;

    /// Rows count from the top of the picture.
    std::uint64_t row_start(std::uint64_t row) const {
        // With a height of 4 and a stride of -8, row 0 starts at byte 24 and row 3 at byte 0.
        return stride >= 0 ? row * stride : (size.height - 1 - row) * -stride;
    }

    bool holds_row(std::uint64_t row) const { return row_start(row) + size.width * BYTES_PER_PIXEL <= bytes.size(); }

    std::array<std::uint8_t, 4> average_rgba(std::uint64_t left, std::uint64_t top, std::uint64_t side) const {
        std::uint64_t blue = 0, green = 0, red = 0;
        for (std::uint64_t row = top; row < top + side; ++row) {
            const std::uint8_t* pixel = &bytes[row_start(row) + left * BYTES_PER_PIXEL];
            for (std::uint64_t column = 0; column < side; ++column, pixel += BYTES_PER_PIXEL) {
                blue += pixel[0];
                green += pixel[1];
                red += pixel[2];
            }
        }
        const auto average = [&](std::uint64_t sum) { return static_cast<std::uint8_t>(sum / (side * side)); };
        return {average(red), average(green), average(blue), OPAQUE_ALPHA};
    }
};

std::uint32_t divide_rounding_up(std::uint32_t value, std::uint32_t divisor) {
    return value / divisor + (value % divisor != 0);
}

} // namespace

SharedPicture scale_thumbnail(std::span<const std::uint8_t> bytes, VideoSize size, std::int32_t stride) {
    // 1000 by 500 needs steps of 4 and 3, so 4 is used and 250 by 125 comes out. The 1 prevents a
    // division by zero for an empty frame.
    const std::uint32_t step =
        std::max({divide_rounding_up(size.width, LARGEST.width), divide_rounding_up(size.height, LARGEST.height), 1u});
    RgbaImage image{size.width / step, size.height / step};
    const SourceFrame frame{bytes, size, stride};
    // Row starts rise or fall evenly, so the first and last rows used bound those between. The
    // zero tests come first because a height of 0 would make the last row wrap around.
    if (image.width == 0 || image.height == 0 || !frame.holds_row(0) || !frame.holds_row(image.height * step - 1))
        return nullptr;

    image.pixels.reserve(image.width * image.height * BYTES_PER_PIXEL);
    for (std::uint32_t y = 0; y < image.height; ++y) {
        for (std::uint32_t x = 0; x < image.width; ++x)
            image.pixels.append_range(frame.average_rgba(x * step, y * step, step));
    }
    return std::make_shared<const Picture>(std::move(image));
}

} // namespace stillreel

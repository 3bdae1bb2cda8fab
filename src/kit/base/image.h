#pragma once

#include <cstdint>
#include <vector>

namespace stillreel {

/// Rows from the top; four bytes a pixel in the order R, G, B, A, the colours premultiplied by alpha.
struct RgbaImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace stillreel

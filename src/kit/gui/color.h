#pragma once

#include <algorithm>
#include <cstdint>

namespace stillreel::gui {

/// Rounds to the nearest byte.
constexpr std::uint8_t to_channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

/// Gamma-encoded, with red, green and blue premultiplied by alpha.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), 255};
    }
    static constexpr Color black(std::uint8_t alpha = 255) { return {0, 0, 0, alpha}; }
    static constexpr Color white(std::uint8_t alpha = 255) { return {alpha, alpha, alpha, alpha}; }

    constexpr Color faded(float alpha) const {
        return {to_channel(r * alpha), to_channel(g * alpha), to_channel(b * alpha), to_channel(a * alpha)};
    }

    friend constexpr bool operator==(Color, Color) = default;
};

/// `from` at 0, `to` at 1.
constexpr Color mix(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) { return to_channel(a + (b - a) * t); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

struct Stroke {
    float width = 0;
    Color color;
};

} // namespace stillreel::gui

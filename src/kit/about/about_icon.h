#pragma once

#include "kit/base/image.h"

#include <optional>
#include <span>

namespace stillreel {

/// The picture of a PNG file, halved until no side exceeds `largest_side`: a texture that is painted at less than half
/// its size gets ragged edges. None when it cannot be decoded. The calling thread must have started COM.
std::optional<RgbaImage> decode_about_icon(std::span<const std::uint8_t> png, std::uint32_t largest_side);

} // namespace stillreel

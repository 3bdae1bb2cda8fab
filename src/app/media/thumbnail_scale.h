#pragma once

#include "core/picture.h"

#include <cstdint>
#include <span>

namespace stillreel {

/// Shrinks a frame of B, G, R, X pixels by a whole factor to an opaque RGBA picture of at most 320 by 180.
/// A negative stride means rows from the bottom. Null when nothing would be left, or the bytes are too few.
SharedPicture scale_thumbnail(std::span<const std::uint8_t> bytes, VideoSize size, std::int32_t stride);

} // namespace stillreel

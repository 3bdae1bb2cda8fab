#pragma once

#include "kit/base/image.h"

#include <cstdint>
#include <memory>
#include <variant>

struct IMFMediaEngine;

namespace stillreel {

/// In pixels.
struct VideoSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    bool operator==(const VideoSize&) const = default;
};

/// A video frame that stays in its engine, from which the painter copies it.
struct EngineFrame {
    /// Keeps the engine alive, perhaps shut down, for as long as the picture is shown.
    std::shared_ptr<IMFMediaEngine> engine;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    /// The presentation time, in units of 100 ns.
    std::int64_t stamp = 0;
};

using Picture = std::variant<RgbaImage, EngineFrame>;

/// Pictures never change, so threads share them. Null is no picture.
using SharedPicture = std::shared_ptr<const Picture>;

} // namespace stillreel

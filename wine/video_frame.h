#pragma once

#include "common.h"

#include <cstdint>

namespace stillreel::wine {

struct FrameSize {
    UINT32 width = 0;
    UINT32 height = 0;

    std::size_t pixels() const { return std::size_t{width} * height; }
    bool operator==(const FrameSize&) const = default;
};

/// A decoded picture in I420, as Wine's Source Reader gives it.
struct VideoFrame {
    ComPtr<IMFMediaBuffer> buffer;
    FrameSize size;
    double time = 0;
};

/// The size of the frames that a video stream gives now.
HRESULT read_frame_size(IMFSourceReader& reader, DWORD stream, FrameSize& size);

/// B8G8R8A8 pixels that somebody else owns, in rows from the top.
struct Canvas {
    std::uint32_t* pixels;
    FrameSize size;
    /// From one row to the next, in pixels.
    std::size_t pitch = size.width;

    std::span<std::uint32_t> row(std::size_t y) const { return {pixels + y * pitch, size.width}; }
};

/// `canvas` has the size of the frame.
HRESULT convert_to_bgra(const VideoFrame& frame, Canvas canvas);

} // namespace stillreel::wine

#pragma once

#include "video_frame.h"

#include <vector>

#include <mfmediaengine.h>

namespace stillreel::wine {

/// Copies frames into textures. It only ever uploads, so the state of the immediate context stays as it is.
class FrameTransfer {
public:
    /// Fits the `source` part of the frame (null for all of it) into `target`, between bars of `border`.
    HRESULT transfer(const VideoFrame& frame, IUnknown& surface, const MFVideoNormalizedRect* source,
                     const RECT& target, MFARGB border);

private:
    // Kept between frames, because fresh memory of this size is slow to touch.
    std::vector<std::uint32_t> converted_;
    std::vector<std::uint32_t> fitted_;
};

} // namespace stillreel::wine

#pragma once

#include "video_frame.h"

#include <vector>

#include <d3d11.h>
#include <mfmediaengine.h>

namespace stillreel::wine {

/// Copies frames into textures. It draws nothing, so the state of the immediate context stays as it is.
class FrameTransfer {
public:
    /// Fits the `source` part of the frame (null for all of it) into `target`, between bars of `border`.
    /// A texture of another device than `only_device`, when that is given, fails with E_INVALIDARG.
    HRESULT transfer(const VideoFrame& frame, IUnknown& surface, ID3D11Device* only_device,
                     const MFVideoNormalizedRect* source, const RECT& target, MFARGB border);

private:
    HRESULT prepare_staging(ID3D11Device& device, FrameSize size);
    HRESULT paint(const VideoFrame& frame, const MFVideoNormalizedRect* source, MFARGB border, Canvas canvas);

    // Kept between frames, because fresh memory of this size is slow to touch. UpdateSubresource would take some
    // for every frame.
    ComPtr<ID3D11Texture2D> staging_;
    ComPtr<ID3D11Device> staging_device_;
    FrameSize staging_size_;
    std::vector<std::uint32_t> unscaled_;
};

} // namespace stillreel::wine

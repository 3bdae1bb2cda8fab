#pragma once

#include "app/main_window/video_hooks.h"

namespace stillreel {

/// The payload with which the interface leaves a place in its drawing for a video frame.
struct VideoQuad {
    SharedPicture picture;
    gui::Rect uv;
    float alpha;
    VideoSlot slot;

    /// Null for a picture that the painter cannot copy.
    const EngineFrame* frame() const;

    bool operator==(const VideoQuad&) const = default;
};

class VideoQuadHooks : public VideoHooks {
public:
    bool handles_picture(const Picture& picture) const override;
    gui::PaintCallback make_video_shape(VideoSlot slot, SharedPicture picture,
                                        const VideoPlacement& placement) const override;
};

/// Null for any other primitive.
const VideoQuad* video_quad_of(const gui::Primitive& primitive);

std::optional<std::int64_t> main_video_stamp(const gui::Drawing& drawing);

/// Whether both paint the same pixels, given the same textures.
bool same_drawing(const gui::Drawing& a, const gui::Drawing& b);

/// Whether the drawing is the whole main video, opaque, and nothing else.
bool shows_only_main_video(const gui::Drawing& drawing);

} // namespace stillreel

#pragma once

#include "core/picture.h"
#include "kit/gui/output.h"

namespace stillreel {

/// The renderer keeps one texture for each.
enum class VideoSlot : std::uint8_t { Main, Insert };

struct VideoPlacement {
    gui::Rect rect;
    /// The part of the picture that fills `rect`.
    gui::Rect uv = gui::UNIT_RECT;
    float alpha = 1;
};

/// How the interface has the renderer paint the pictures whose pixels never leave the graphics card.
class VideoHooks {
public:
    virtual ~VideoHooks() = default;

    virtual bool handles_picture(const Picture& picture) const = 0;
    virtual gui::PaintCallback make_video_shape(VideoSlot slot, SharedPicture picture,
                                                const VideoPlacement& placement) const = 0;
};

} // namespace stillreel

#pragma once

#include "app/main_window/video_hooks.h"
#include "core/deck.h"
#include "kit/gui/context.h"
#include "kit/gui/painter.h"

namespace stillreel {

/// The picture on show of one video: one that the renderer paints itself, or a texture, but never both.
struct PictureSlot {
    std::optional<gui::Texture> texture;
    SharedPicture engine_picture;
    /// What the slot was last given. Serials start again with every deck, so only the pair tells pictures apart.
    LatestPicture last;

    /// In pixels. None for an empty slot.
    std::optional<gui::Vec2> size() const;
};

struct PicturePlacement {
    /// Where the whole picture goes.
    gui::Rect rect;
    gui::Rect clip;
    float alpha = 1;
    VideoSlot video_slot = VideoSlot::Main;
};

/// Without a picture in `current`, the slot keeps what it shows.
void sync_picture_texture(PictureSlot& slot, gui::Context& context, const LatestPicture& current,
                          const VideoHooks& hooks);

void paint_picture(const PictureSlot& slot, const gui::Painter& painter, const VideoHooks& hooks,
                   const PicturePlacement& placement);

} // namespace stillreel

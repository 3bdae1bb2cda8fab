#pragma once

#include "app/conductor/view.h"
#include "app/main_window/picture_slot.h"
#include "core/settings.h"

namespace stillreel {

/// The main video, and the insert that fades in over it.
struct VideoPictures {
    PictureSlot main_picture;
    PictureSlot insert_picture;

    void sync(gui::Context& context, const ConductorView& view, const VideoHooks& hooks);
    void paint(const gui::Painter& painter, gui::Rect area, float insert_alpha, InsertFit insert_fit,
               const VideoHooks& hooks) const;
};

} // namespace stillreel

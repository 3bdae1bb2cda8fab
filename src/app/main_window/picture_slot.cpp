/*
 * Holds the current picture of a video in one of two forms and paints it. Syncing comes first: it
 * lets the hooks claim the picture for the renderer, or else uploads it as a texture, and clears
 * the other form. Painting then follows whichever form is set, and an empty slot paints nothing.
 */
#include "app/main_window/picture_slot.h"

#include "app/design/picture_image.h"
#include "app/stats/stats.h"

namespace stillreel {

using namespace gui;

std::optional<Vec2> PictureSlot::size() const {
    if (engine_picture)
        return std::visit([](const auto& picture) { return Vec2(picture.width, picture.height); }, *engine_picture);
    return texture.transform(&Texture::size);
}

void sync_picture_texture(PictureSlot& slot, Context& context, const LatestPicture& current, const VideoHooks& hooks) {
    if (!current.picture || (current.serial == slot.last.serial && current.picture == slot.last.picture))
        return;
    // Stored before the two paths part, so that either way the same picture is not taken in again
    // on the next pass.
    slot.last = current;
    if (hooks.handles_picture(*current.picture)) {
        slot.engine_picture = current.picture;
        slot.texture.reset();
        return;
    }
    slot.engine_picture.reset();
    std::shared_ptr<const RgbaImage> image = placeholder_picture(current.picture);
    record_stats(stats_event::Upload{image->pixels.size()});
    if (slot.texture)
        slot.texture->set(std::move(image));
    else
        slot.texture = context.load_texture(std::move(image));
}

void paint_picture(const PictureSlot& slot, const Painter& painter, const VideoHooks& hooks,
                   const PicturePlacement& placement) {
    const Painter clipped = painter.clipped(placement.clip);
    const Rect whole = placement.rect;
    const Rect visible = whole.intersection(clipped.clip());
    if (visible.empty())
        return;
    if (slot.engine_picture) {
        // The visible part as fractions of the whole: with 50 of 200 cut off at the left, the left
        // edge is 0.25. A visible part that is not empty rules out division by zero.
        const Rect uv{(visible.left - whole.left) / whole.width(), (visible.top - whole.top) / whole.height(),
                      (visible.right - whole.left) / whole.width(), (visible.bottom - whole.top) / whole.height()};
        clipped.callback(
            hooks.make_video_shape(placement.video_slot, slot.engine_picture, {visible, uv, placement.alpha}));
    } else if (slot.texture) {
        // Takes the whole rectangle, since the clipped painter cuts off the rest.
        clipped.faded(placement.alpha).image(*slot.texture, whole);
    }
}

} // namespace stillreel

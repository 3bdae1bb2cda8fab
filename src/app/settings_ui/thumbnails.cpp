/*
 * Gets a thumbnail for each clip without holding up the drawing. `state_of` makes a pending entry
 * and starts a thread, whose reply waits in the receiver until `take_replies` puts a texture or
 * "no frame" into the entry with the same key.
 */
#include "app/settings_ui/thumbnails.h"

#include "app/design/fonts.h"
#include "app/design/palette.h"
#include "app/design/picture_image.h"
#include "kit/base/thread.h"
#include "kit/i18n/translate.h"

namespace stillreel {

using namespace gui;
namespace fs = std::filesystem;

void Thumbnails::take_replies(Context& context) {
    while (const std::optional<ThumbReply> reply = thumb_receiver_.try_receive()) {
        if (reply->picture)
            thumbs_[reply->key] = context.load_texture(placeholder_picture(reply->picture));
        else
            thumbs_[reply->key] = ThumbNoFrame{};
    }
}

const ThumbKey& Thumbnails::key_of(const fs::path& clip) {
    // The key is cached by path, so the file time is read once, and a clip overwritten while the
    // window is open keeps its first thumbnail. If the time cannot be read, the key stays as the
    // path alone made it.
    const auto [entry, is_new] = thumb_keys_.try_emplace(clip, clip);
    if (is_new) {
        std::error_code error;
        if (const fs::file_time_type modified = fs::last_write_time(clip, error); !error)
            entry->second.modified = modified;
    }
    return entry->second;
}

const ThumbState& Thumbnails::state_of(const std::optional<fs::path>& clip, const ThumbReader& reader,
                                       const Context& context) {
    static constinit const ThumbState NO_CLIP = ThumbNoFrame{};
    if (!clip)
        return NO_CLIP;
    const auto [entry, is_new] = thumbs_.try_emplace(key_of(*clip), ThumbPending{});
    if (!is_new)
        return entry->second;

    // The thread may outlive this object, so it gets copies and no reference to a member.
    const auto work = [key = entry->first, reader, sender = thumb_receiver_.sender(), repainter = context.repainter()] {
        preview_worker(key, reader, sender, [&] { repainter.request(); });
    };
    // Without a thread no reply would come, and the entry would stay pending.
    if (!spawn_thread("", work))
        entry->second = ThumbNoFrame{};
    return entry->second;
}

Rect thumbnail_crop(Vec2 picture_size) {
    constexpr float SHAPE = THUMBNAIL_SIZE.x / THUMBNAIL_SIZE.y;
    const auto [width, height] = picture_size;
    if (width <= 0 || height <= 0)
        return UNIT_RECT;
    // A picture of 2560 by 1080 is wider than 160:90 and keeps 1920 / 2560 = 0.75 of its width. A
    // square one keeps 0.5625 of its height.
    return UNIT_RECT.align(CENTER,
                           width / height > SHAPE ? Vec2{height * SHAPE / width, 1} : Vec2{1, width / SHAPE / height});
}

void paint_thumbnail(const Ui& ui, Rect rect, const ThumbState& state) {
    constexpr float RADIUS = 10;
    const Palette& palette = palette_for(ui.dark());
    const Painter& painter = ui.painter();
    if (const auto* texture = std::get_if<Texture>(&state))
        painter.image(*texture, rect, thumbnail_crop(texture->size()), RADIUS);
    else
        painter.rect(rect, RADIUS, palette.DIVIDER);
    painter.outline(rect, RADIUS, palette.control_border());
    if (std::holds_alternative<ThumbNoFrame>(state))
        painter.text(rect.center(), CENTER, translate("No frame"), pick_font(12, 400), palette.MUTED_TEXT);
}

} // namespace stillreel

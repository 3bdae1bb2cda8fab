#pragma once

#include "app/media/preview.h"
#include "kit/gui/ui.h"

#include <map>

namespace stillreel {

struct ThumbPending {};
struct ThumbNoFrame {};
using ThumbState = std::variant<ThumbPending, gui::Texture, ThumbNoFrame>;

/// The thumbnails of one opening of the settings window. Each clip is read once, on a thread of its own, whose reply
/// is lost if this is gone by then. Main thread only.
class Thumbnails {
public:
    /// Uploads the pictures that have arrived.
    void take_replies(gui::Context& context);

    /// Starts a worker for a clip that is new, which asks for a frame when it has replied. No clip has no frame.
    const ThumbState& state_of(const std::optional<std::filesystem::path>& clip, const ThumbReader& reader,
                               const gui::Context& context);

private:
    const ThumbKey& key_of(const std::filesystem::path& clip);

    Receiver<ThumbReply> thumb_receiver_;
    std::map<ThumbKey, ThumbState> thumbs_;
    std::map<std::filesystem::path, ThumbKey> thumb_keys_;
};

inline constexpr gui::Vec2 THUMBNAIL_SIZE{160, 90};

/// The middle part of a picture that has a thumbnail's shape, in texture coordinates.
gui::Rect thumbnail_crop(gui::Vec2 picture_size);

void paint_thumbnail(const gui::Ui& ui, gui::Rect rect, const ThumbState& state);

} // namespace stillreel

#pragma once

#include "core/picture.h"
#include "kit/base/channel.h"

#include <compare>
#include <filesystem>
#include <functional>
#include <optional>

namespace stillreel {

/// Which thumbnail. A file that is rewritten gets another key.
struct ThumbKey {
    std::filesystem::path path;
    /// None when the file's metadata cannot be read.
    std::optional<std::filesystem::file_time_type> modified;

    auto operator<=>(const ThumbKey&) const = default;
};

struct ThumbReply {
    ThumbKey key;
    /// Null when no frame could be read.
    SharedPicture picture;
};

/// `read_thumbnail` in the program. Several workers may call it at once.
using ThumbReader = std::function<SharedPicture(const std::filesystem::path&)>;

/// The body of the thread for one thumbnail: reads the key's file, replies, and then asks for a repaint.
void preview_worker(ThumbKey key, const ThumbReader& reader, const Sender<ThumbReply>& replies,
                    const std::function<void()>& request_repaint);

} // namespace stillreel

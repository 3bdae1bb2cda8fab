#pragma once

#include "app/update/update_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stillreel {

enum class BannerAction { Download, Later, Cancel, OK, RestartNow };

struct BannerButton {
    std::string label;
    bool primary = false;
    BannerAction action;

    bool operator==(const BannerButton&) const = default;
};

/// The notes of one release, as the site wrote them.
struct NoteGroup {
    std::string version;
    std::vector<std::string> lines;

    bool operator==(const NoteGroup&) const = default;
};

/// In bytes; `received` never exceeds `total`.
struct DownloadProgress {
    std::uint64_t received = 0;
    std::uint64_t total = 0;

    bool operator==(const DownloadProgress&) const = default;
};

/// What the update banner says, in the interface's language.
struct BannerContent {
    std::string title;
    std::string text;
    std::vector<NoteGroup> notes;
    std::optional<DownloadProgress> progress;
    /// From left to right.
    std::vector<BannerButton> buttons;
};

/// None in the states that have no banner.
std::optional<BannerContent> banner_content(const UpdateState& state, std::string_view running_version,
                                            std::uint64_t received_bytes, std::string_view language_code);

} // namespace stillreel

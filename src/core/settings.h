#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace stillreel {

/// A clip that plays over the main video at a time of day.
struct Insert {
    bool enabled = false;
    /// Seconds after local midnight. Any value is accepted.
    std::uint32_t time = 0;
    bool builtin = false;
    /// Empty until a clip is chosen; kept but not used while `builtin` is set.
    std::filesystem::path path;

    /// Paths are compared by `same_components`.
    bool operator==(const Insert& other) const;
};

/// What an insert does while the main video is paused or not open.
enum class IdleMode : std::uint8_t { Show, Skip };

/// Whether an insert of another shape lies wholly inside the video area, or covers it and is cropped.
enum class InsertFit : std::uint8_t { Fit, Fill };

/// The user's configuration. The initial values are those of a key that settings.json lacks.
struct Settings {
    /// Of several inserts due at once, the first plays.
    std::vector<Insert> inserts;
    IdleMode idle = IdleMode::Show;
    InsertFit insert_fit = InsertFit::Fit;
    bool rewind_at_end = true;
    bool insert_muted = false;
    bool check_updates = true;
    bool keep_video_proportions = true;
    /// None follows the system.
    std::optional<std::string> language;

    bool operator==(const Settings&) const = default;
};

/// The built-in clip at 09:00.
Insert default_insert();

/// The settings of a first launch, which hold `default_insert`.
Settings default_settings();

} // namespace stillreel

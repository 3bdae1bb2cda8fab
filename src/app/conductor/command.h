#pragma once

#include "core/settings.h"

#include <cstdint>
#include <filesystem>
#include <variant>

namespace stillreel {

/// What the conductor can be told. Times are seconds.
namespace command {

/// Ends an active insert. The video replaces the main one once it is playable, and waits to be played.
struct Open {
    std::filesystem::path path;
    bool operator==(const Open&) const = default;
};

// These five go to the main video. During an insert they go to its clip, and only while that is fully shown.
struct TogglePlay {
    bool operator==(const TogglePlay&) const = default;
};
struct Play {
    bool operator==(const Play&) const = default;
};
struct Pause {
    bool operator==(const Pause&) const = default;
};
struct Seek {
    double position = 0;
    bool operator==(const Seek&) const = default;
};
struct SeekBy {
    double delta = 0;
    bool operator==(const SeekBy&) const = default;
};

struct SetVolume {
    float volume = 1;
    bool operator==(const SetVolume&) const = default;
};
struct SetMuted {
    bool muted = false;
    bool operator==(const SetMuted&) const = default;
};
struct UpdateSettings {
    Settings settings;
    bool operator==(const UpdateSettings&) const = default;
};
/// The size of the video area in pixels.
struct SetTargetSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    bool operator==(const SetTargetSize&) const = default;
};
struct SkipInsert {
    bool operator==(const SkipInsert&) const = default;
};
/// Plays the main video so that it ends, or is stopped, at `secs` after midnight of the `ClockReading` day `day`.
/// Ignored during an insert, and when that time is not ahead.
struct EndAt {
    std::int64_t day = 0;
    std::uint32_t secs = 0;
    bool adjust_speed = false;
    bool operator==(const EndAt&) const = default;
};
struct ClearEndAt {
    bool operator==(const ClearEndAt&) const = default;
};
/// Also ends an active insert, and drops the videos that are still loading.
struct CloseVideo {
    bool operator==(const CloseVideo&) const = default;
};
struct Quit {
    bool operator==(const Quit&) const = default;
};

} // namespace command

using ConductorCommand =
    std::variant<command::Open, command::TogglePlay, command::Play, command::Pause, command::Seek, command::SeekBy,
                 command::SetVolume, command::SetMuted, command::UpdateSettings, command::SetTargetSize,
                 command::SkipInsert, command::EndAt, command::ClearEndAt, command::CloseVideo, command::Quit>;

} // namespace stillreel

#pragma once

#include "kit/base/time.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace stillreel {

namespace stats_event {

/// A deck made a new picture of this size.
struct Picture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};
/// One run of the per-frame function.
struct UiTime {
    double ms = 0;
};
/// The size in pixels at which the video area shows pictures.
struct WindowSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};
/// An RGBA picture became a texture.
struct Upload {
    std::uint64_t byte_count = 0;
};
struct Repaint {
    std::string reason;
};
/// Where the deck on show stands.
struct Clock {
    bool playing = false;
    double position = 0;
};

} // namespace stats_event

using StatsEvent = std::variant<stats_event::Picture, stats_event::UiTime, stats_event::WindowSize, stats_event::Upload,
                                stats_event::Repaint, stats_event::Clock>;

/// Adds up the events of one period.
class Stats {
public:
    explicit Stats(Instant since) : since_(since) {}

    void record(const StatsEvent& event);

    /// Once the period is a second old: its report, and the next period begins.
    std::optional<std::string> take_report(Instant now);

private:
    std::string report(Seconds elapsed) const;
    std::string clock_text() const;
    std::string repaints_text() const;

    Instant since_;
    std::uint32_t pictures_ = 0;
    std::uint32_t ui_frames_ = 0;
    std::uint32_t uploads_ = 0;
    double ui_ms_ = 0;
    std::uint64_t upload_bytes_ = 0;
    std::optional<stats_event::Picture> picture_size_;
    std::optional<stats_event::WindowSize> window_size_;
    std::optional<stats_event::Clock> last_clock_;
    double first_position_ = 0;
    std::map<std::string, std::uint32_t> repaints_;
};

} // namespace stillreel

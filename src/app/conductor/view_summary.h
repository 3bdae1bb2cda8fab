#pragma once

#include "app/conductor/view.h"

#include <bit>

// What of a view is worth a repaint when it changes: not the position of a playing video, whose pictures ask for
// their own, nor the End-at forecast, which drifts in every tick.
namespace stillreel {

/// Compares by bit pattern, so that a NaN does not count as a change in every tick.
struct ExactNumber {
    double value = 0;

    bool operator==(const ExactNumber& other) const {
        return std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(other.value);
    }
};

struct DeckSummary {
    std::optional<std::uint64_t> picture_serial;
    std::optional<ExactNumber> paused_position;
    std::string name;
    VideoSize video_size;
    ExactNumber duration;
    bool playing = false;

    bool operator==(const DeckSummary&) const = default;
};

struct EndAtSummary {
    std::int64_t target_day = 0;
    std::uint32_t target_secs = 0;
    bool adjust_speed = false;
    ExactNumber applied_rate;
    RateClamp clamp = RateClamp::None;

    bool operator==(const EndAtSummary&) const = default;
};

struct ViewSummary {
    std::optional<std::uint64_t> error_serial;
    std::optional<DeckSummary> main;
    std::optional<DeckSummary> insert;
    std::optional<EndAtSummary> end_at;
    ExactNumber insert_alpha;
    ExactNumber volume;
    bool insert_active = false;
    bool insert_showing = false;
    bool muted = false;

    bool operator==(const ViewSummary&) const = default;
};

ViewSummary summarize(const ConductorView& view);

} // namespace stillreel

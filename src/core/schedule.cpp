#include "core/schedule.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stillreel {
namespace {

constexpr double MAX_CLOCK_STEP = 2.0;
constexpr double MAX_CLOCK_DISAGREEMENT = 1.0;

struct Candidate {
    std::size_t index;
    std::int64_t day;
    /// In absolute seconds.
    double time;
};

/// The absolute seconds that the clock has just passed for the first time: above `after`, up to `until`.
struct Interval {
    double after;
    double until;
};

/// Gives the mark as it stood, or none on a new day.
std::optional<ClockReading> raise_high_water(std::optional<ClockReading>& high_water, ClockReading now) {
    if (!high_water || high_water->day != now.day) {
        high_water = now;
        return std::nullopt;
    }
    return std::exchange(high_water, ClockReading{now.day, std::max(high_water->secs, now.secs)});
}

/// A step of the wall clock that the monotonic clock did not also make is a change of the clock.
bool is_time_passing(double step, std::optional<Seconds> elapsed) {
    return step > 0 && step <= MAX_CLOCK_STEP &&
           (!elapsed || std::abs(step - elapsed->count()) <= MAX_CLOCK_DISAGREEMENT);
}

bool is_insert_due(const Insert& insert, const Candidate& candidate, Interval passed,
                   std::span<const PlayedInsert> played) {
    return insert.enabled && candidate.time > passed.after && candidate.time <= passed.until &&
           !std::ranges::contains(played, PlayedInsert{insert, candidate.day});
}

} // namespace

std::optional<std::size_t> schedule_tick(ScheduleState& state, ClockReading now, std::optional<Seconds> elapsed,
                                         std::span<const Insert> inserts) {
    const std::optional<ClockReading> previous = std::exchange(state.previous, now);
    const std::optional<ClockReading> high_water = raise_high_water(state.high_water, now);
    std::erase_if(state.played, [&](const PlayedInsert& played) { return played.day < now.day - 1; });
    if (!previous || !is_time_passing(now.absolute() - previous->absolute(), elapsed))
        return std::nullopt;

    const Interval passed{std::max(previous->absolute(), high_water.value_or(*previous).absolute()), now.absolute()};
    std::optional<Candidate> winner;
    for (std::int64_t day = previous->day; day <= now.day; ++day) {
        for (std::size_t index = 0; index < inserts.size(); ++index) {
            const Candidate candidate{index, day, ClockReading{day}.absolute() + inserts[index].time};
            if (is_insert_due(inserts[index], candidate, passed, state.played) &&
                (!winner || candidate.time < winner->time))
                winner = candidate;
        }
    }
    if (!winner)
        return std::nullopt;
    state.played.push_back({inserts[winner->index], winner->day});
    return winner->index;
}

} // namespace stillreel

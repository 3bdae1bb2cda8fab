/*
 * Runs the insert schedule over made-up clock readings and checks which inserts fire. The state
 * carried from tick to tick decides this together with the time that really passed, so each
 * scenario is a sequence of steps rather than a single call.
 */
#include "core/schedule.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

using Indexes = std::vector<std::size_t>;

/// A reading, in seconds from a midnight, and the monotonic time that it took to get there.
struct Step {
    double clock;
    double elapsed = 1;
};

// Starts with a fresh state and returns the positions in the list of the inserts that fired, in
// firing order.
Indexes fired(const std::vector<Insert>& inserts, const std::vector<Step>& steps) {
    ScheduleState state;
    Indexes indexes;
    for (const Step& step : steps) {
        const ClockReading now = ClockReading{738886}.shifted(step.clock);
        if (const auto index = schedule_tick(state, now, Seconds(step.elapsed), inserts))
            indexes.push_back(*index);
    }
    return indexes;
}

Insert at(std::uint32_t time, const char* path = "a.mp4") {
    return {.enabled = true, .time = time, .path = path};
}

TEST(Schedule, FiresOnlyWhenTimeReallyPasses) {
    // The insert is due at 100. A step may last 2 s but not 2.5, and the clock must agree with the
    // elapsed time. A jump from 90 to 110 plays nothing yet uses the insert up, so passing 100
    // again that day stays silent. 86500 is 100 on the next day.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::size_t times;
    } cases[] = {
        {"exactly on time", {{99}, {100}, {101}}, 1},
        {"the longest step", {{98.5}, {100.5, 2}}, 1},
        {"already past at the first reading", {{100}, {101}}, 0},
        {"a stalled tick", {{98}, {100.5, 2.5}, {101}}, 0},
        {"the clock alone moved", {{99}, {100.5, 0.01}, {101}}, 0},
        {"the clock stood while time passed", {{99.9}, {100.1, 60}}, 0},
        {"set back after it fired", {{99}, {100}, {99}, {100}}, 1},
        {"set back after it was jumped over", {{90}, {110}, {99}, {100}}, 0},
        {"set back from the next day", {{99}, {100}, {86500}, {99}, {100}}, 1},
        {"again on the next day", {{99}, {100}, {86499}, {86500}}, 2},
    };
    for (const auto& [name, steps, times] : cases)
        EXPECT_EQ(fired({at(100)}, steps).size(), times) << name;
}

TEST(Schedule, TheEarliestOfOneStepWinsAndTheOthersAreLost) {
    EXPECT_EQ(fired({{.time = 100}, at(100, "a"), at(100, "b")}, {{99}, {100}, {101}}), Indexes{1});
    // From -1.5 to 0.5 the step crosses 86399 of the day before, which is -1, and then midnight.
    // The earlier wins.
    EXPECT_EQ(fired({at(0), at(86399)}, {{-1.5}, {0.5, 2}, {1}}), Indexes{1});
    EXPECT_EQ(fired({at(0), at(86399)}, {{-1.5}, {-0.5}, {0.5}}), (Indexes{1, 0}));
}

TEST(Schedule, ForgetsWhatPlayedBeforeYesterday) {
    ScheduleState state;
    const std::vector inserts{at(100)};
    for (std::int64_t day = 1; day <= 5; ++day) {
        schedule_tick(state, {day, 99}, std::nullopt, inserts);
        EXPECT_EQ(schedule_tick(state, {day, 100}, std::nullopt, inserts), 0u);
    }
    // Only the last day and the one before it are kept, so the list cannot grow with the days.
    EXPECT_THAT(state.played, testing::ElementsAre(PlayedInsert{at(100), 4}, PlayedInsert{at(100), 5}));
}

} // namespace
} // namespace stillreel

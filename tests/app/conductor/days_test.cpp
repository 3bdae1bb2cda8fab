#include "simulation.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

using testing::ElementsAre;

constexpr double DAY = SECONDS_PER_DAY;

TEST(SimulatedDays, EveryInsertFiresOnceADayOrNotAtAll) {
    Simulation sim(hms(23));
    sim.tick_length = 1;
    sim.script("nine").duration = 60;
    sim.set_inserts({
        insert_at(0, "midnight"),
        insert_at(hms(9), "nine"),
        insert_at(hms(9), "tie"),
        insert_at(hms(9, 0, 30), "overlap"),
        {.enabled = false, .time = hms(10), .path = "off"},
        insert_at(hms(12), "noon"),
        insert_at(hms(12), "noon"),
        insert_at(hms(18), "evening"),
        insert_at(hms(30), "never"),
    });
    const DeckState& film = sim.play("film", 10 * DAY);

    // Day 1 is an ordinary one.
    sim.run_until(2 * DAY + hms(8, 50));

    // Day 2: asleep over nine, the clock set back over noon, then forward and back over the evening.
    sim.sleep(hms(0, 40));
    sim.run_until(2 * DAY + hms(12, 30));
    sim.wall -= hms(1);
    sim.run_until(2 * DAY + hms(17, 30));
    sim.wall += hms(1);
    sim.run(60);
    sim.wall -= hms(1);
    sim.run_until(3 * DAY + hms(0, 10));

    // Day 3: set back over midnight; nine is skipped, which makes room for the next; the process stalls over noon.
    sim.wall -= hms(0, 20);
    sim.run_until(3 * DAY + hms(9, 0, 5));
    sim.send(command::SkipInsert{});
    sim.run_until(3 * DAY + hms(11, 59, 57));
    sim.tick(3);
    sim.run_until(3 * DAY + hms(19));

    EXPECT_THAT(sim.shown_inserts,
                ElementsAre("0 23:59:59 midnight", "1 08:59:59 nine", "1 11:59:59 noon", "1 17:59:59 evening",
                            "1 23:59:59 midnight", "2 11:59:59 noon", "2 23:59:59 midnight", "3 08:59:59 nine",
                            "3 09:00:29 overlap", "3 17:59:59 evening"));
    EXPECT_TRUE(film.playing);
    EXPECT_FALSE(sim.view().error);
    for (const auto& [name, decks] : sim.decks->opened) {
        for (const auto& deck : decks)
            EXPECT_EQ(deck->closed, name != "film") << name;
    }
}

TEST(SimulatedDays, AnInsertDueAtTheMomentOfWakingIsDropped) {
    Simulation sim;
    sim.set_inserts({insert_at(hms(9), "nine"), insert_at(hms(9, 1), "later")});
    sim.run_until(hms(8, 59, 50));
    // The sleep shows only now, after some ticks without a reading.
    sim.asleep.reset();
    sim.run_until(hms(8, 59, 59) - sim.tick_length);
    sim.asleep = 3;
    sim.run(120);
    EXPECT_THAT(sim.shown_inserts, ElementsAre("0 09:00:59 later"));
}

} // namespace
} // namespace stillreel

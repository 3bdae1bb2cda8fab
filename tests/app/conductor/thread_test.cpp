/*
 * Checks how a conductor lives and ends. One test starts it on its own thread, has two threads
 * send commands and read views at once, and then quits it; the other ticks a conductor by hand and
 * takes away its last sender. In the threaded test the clocks are driven by the conductor's own
 * calls, so simulated seconds pass quickly.
 */
#include "simulation.h"

#include "kit/base/thread.h"
#include "support/eventually.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace stillreel {
namespace {

using namespace command;

TEST(ConductorThread, ServesSendersAndReadersOnOtherThreadsUntilQuit) {
    // The callbacks share ownership of the decks, the counter and the time, so these last as long
    // as the conductor's thread needs them.
    const auto decks = std::make_shared<ScriptedDecks>();
    const auto repaints = std::make_shared<std::atomic<int>>();
    // Time moves by an eighth of a second in each tick, however long that takes.
    const auto time = std::make_shared<double>(hms(8, 59, 55));
    const ConductorLink link = start_conductor({
        .factory = decks,
        .repaint = [repaints] { *repaints += current_thread_name() == "conductor"; },
        .wall_clock = [time] { return ClockReading{1, *time}; },
        .monotonic_clock = [time] { return Instant(Seconds(*time)); },
        .asleep_clock =
            [time, decks] {
                *time += 0.125;
                // The decks move by the same eighth as the clock, so playback and wall time stay
                // in step.
                decks->advance(0.125);
                return 0.0;
            },
    });
    Settings settings;
    // The first insert is five simulated seconds ahead, which is 40 ticks. The others follow every
    // 15 seconds, so a thread that misses one insert can catch another.
    for (std::uint32_t second = 0; second < 3600; second += 15)
        settings.inserts.push_back(insert_at(hms(9) + second, "clip"));
    link.commands.send(UpdateSettings{settings});
    link.commands.send(Open{"film"});

    const auto nag_until_an_insert_shows = [&] {
        return eventually([&] {
            link.commands.send(SetVolume{0.5f});
            const ConductorView view = link.view->load();
            return view.insert_showing && view.main && view.volume == 0.5f;
        });
    };
    auto other_thread = std::async(std::launch::async, nag_until_an_insert_shows);
    EXPECT_TRUE(nag_until_an_insert_shows());
    EXPECT_TRUE(other_thread.get());
    // The callback counts a call only on the thread named "conductor", so this also shows where
    // repaints are asked for.
    EXPECT_GT(*repaints, 0);

    link.commands.send(Quit{});
    // Sending fails once nobody receives, and a count of 1 means that the setup's callbacks, which
    // hold the decks too, are gone.
    EXPECT_TRUE(eventually([&] { return !link.commands.send(Play{}) && decks.use_count() == 1; }));
}

TEST(ConductorThread, QuitsWhenNobodyCanCommandItAnyMore) {
    Simulation sim;
    sim.tick(0);
    EXPECT_FALSE(sim.conductor.quit);
    // Drops the simulation's own sender, the last one. The tick before showed that an empty queue
    // alone doesn't make the conductor quit.
    sim.commands = {};
    sim.tick(0);
    EXPECT_TRUE(sim.conductor.quit);
}

} // namespace
} // namespace stillreel

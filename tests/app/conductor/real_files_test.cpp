/*
 * Runs a conductor on its own thread with real media files and the system clocks, and lets the
 * built-in clip interrupt a playing video. Commands go in through the link and views come back
 * from it, and since the thread works at its own pace, the test polls for each state before it
 * sends what depends on it.
 */
#include "app/conductor/builtin_clip.h"
#include "app/conductor/conductor.h"
#include "app/media/mf.h"

#include "decks.h"
#include "support/eventually.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

/// The built-in clip every few seconds from now on: a busy machine may stall the tick over any one time.
Settings frequent_inserts() {
    Settings settings;
    // Gives five times, 2, 8, 14, 20 and 26 seconds ahead. The cast cuts off the fraction of a
    // second, so each may come up to a second earlier.
    for (int ahead = 2; ahead < 30; ahead += 6) {
        const auto time = static_cast<std::uint32_t>(wall_clock_now().shifted(ahead).secs);
        settings.inserts.push_back({.enabled = true, .time = time, .builtin = true});
    }
    return settings;
}

TEST(RealFiles, TheBuiltInClipInterruptsAVideoByTheSystemClock) {
    const auto factory = std::make_shared<MfDeckFactory>();
    ConductorSetup setup = system_conductor_setup(factory, [] {});
    setup.builtin_clip = find_builtin_clip(PROGRAM_FOLDER);
    const ConductorLink link = start_conductor(std::move(setup));
    ConductorView view;
    // Loads a fresh view before each check and leaves the last one in `view`, so the expectations
    // that follow read the very view that met the condition.
    const auto comes_to = [&](auto condition) {
        return eventually([&] {
            view = link.view->load();
            return condition();
        });
    };

    link.commands.send(command::Open{clip("blue.mp4")});
    ASSERT_TRUE(comes_to([&] { return view.main && view.main->picture; }));
    link.commands.send(command::Play{});
    link.commands.send(command::UpdateSettings{frequent_inserts()});

    // A position past 0.5 shows that the clip really plays and is not just a first picture.
    ASSERT_TRUE(comes_to([&] { return view.insert_showing && view.insert->picture && view.insert->position > 0.5; }));
    EXPECT_NEAR(view.insert->duration, 60, 0.1);
    EXPECT_FALSE(view.main->playing);
    // The main video is paused under the clip, so it has to go on from here once the clip is gone.
    const double interrupted_at = view.main->position;

    // The remaining times are cleared before the skip, or the next one could interrupt the video
    // again while the test waits for it to move on.
    link.commands.send(command::UpdateSettings{});
    link.commands.send(command::SkipInsert{});
    ASSERT_TRUE(comes_to([&] { return !view.insert_active && view.main->position > interrupted_at + 0.2; }));
    EXPECT_FALSE(view.error);

    link.commands.send(command::Quit{});
    // A count of 1 is the test's own pointer, so the conductor and its setup have let go of the
    // factory.
    EXPECT_TRUE(eventually([&] { return factory.use_count() == 1; }));
}

} // namespace
} // namespace stillreel

/*
 * Steers a simulated conductor with commands and checks what becomes of the main video: opening,
 * closing, errors, limits, the end of playback, repaints and tick length. Sending a command also
 * ticks once without time passing, so its effect can be read on the next line, while `run` lets
 * simulated time go by in small ticks. The checks look from two sides: the view is what the
 * conductor publishes, and the deck state is what the conductor did to the deck.
 */
#include "simulation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace stillreel {
namespace {

using namespace command;

TEST(Playback, AnOpenedVideoReplacesTheMainOneOnceLoadedAndWaitsToBePlayed) {
    Simulation sim;
    // The state is shared with the simulation, which keeps it for every deck opened, so the
    // reference stays valid after the deck is destroyed.
    const DeckState& old = sim.play("old");
    sim.send(SetVolume{0.25f});
    sim.send(SetMuted{true});
    sim.send(SetTargetSize{640, 360});
    sim.script("new").load_time = 2;
    sim.send(Open{"new"});
    // One of the two seconds of loading has passed, so the old video must still be the main one.
    sim.run(1);
    EXPECT_EQ(sim.view().main->name, "old");
    EXPECT_TRUE(old.playing);

    sim.run(2);
    EXPECT_EQ(sim.view().main->name, "new");
    EXPECT_TRUE(old.closed);
    EXPECT_EQ(sim.deck("new").plays, 0);
    // Volume, mute and target size were sent before "new" was opened, so the conductor has to hand
    // them on to the new deck.
    EXPECT_EQ(sim.deck("new").volume, 0.25f);
    EXPECT_TRUE(sim.deck("new").muted);
    EXPECT_EQ(sim.deck("new").target_width, 640u);
}

TEST(Playback, TheLastVideoToLoadWinsUnlessTheVideoIsClosed) {
    Simulation sim;
    sim.script("slow").load_time = 2;
    sim.send(Open{"slow"});
    sim.send(Open{"quick"});
    EXPECT_EQ(sim.view().main->name, "quick");
    // "quick" loads at once and "slow" after two seconds, so the later load replaces a video that
    // was opened after it.
    sim.run(3);
    EXPECT_EQ(sim.view().main->name, "slow");

    sim.send(Open{"slow"});
    // The second "slow" is still loading here. Closing must drop it as well, or it would turn up
    // as the main video during the run.
    sim.send(CloseVideo{});
    sim.run(3);
    sim.send(TogglePlay{});
    EXPECT_FALSE(sim.view().main);
}

TEST(Playback, ErrorsAreNumberedAndLeaveTheMainVideoPlaying) {
    Simulation sim;
    DeckState& film = sim.play("film");
    sim.script("junk").unreadable = true;
    sim.send(Open{"junk"});
    EXPECT_EQ(sim.view().error->serial, 1u);
    EXPECT_EQ(sim.view().error->text, "cannot read junk");

    // The deck's error and the unreadable file make two more errors, so the serial goes from 1 to
    // 3 although the view holds just the latest text. The deck gives its error away once, so the
    // many ticks of the run don't count it again.
    film.error = "decoder";
    sim.send(Open{"junk"});
    sim.run(1);
    EXPECT_EQ(sim.view().error->serial, 3u);
    EXPECT_EQ(sim.view().error->text, "decoder");
    EXPECT_TRUE(film.playing);
}

TEST(Playback, CommandsStayWithinTheVideoAndTheVolumeRange) {
    Simulation sim;
    const DeckState& film = sim.play("film", 100);
    sim.send(TogglePlay{});
    EXPECT_FALSE(film.playing);
    // The scripted deck doesn't clamp, so the position is exactly what the conductor asked for: 98
    // + 5 = 103 becomes 100, and 3 - 5 = -2 becomes 0. The film is paused, so nothing else moves
    // it.
    for (const auto [from, delta, to] : {std::array{98, 5, 100}, {3, -5, 0}, {50, -5, 45}}) {
        sim.send(Seek{static_cast<double>(from)});
        sim.send(SeekBy{static_cast<double>(delta)});
        EXPECT_EQ(film.position, to);
    }
    sim.send(SetVolume{-0.2f});
    EXPECT_EQ(film.volume, 0);
    sim.send(SetVolume{1.5f});
    EXPECT_EQ(sim.view().volume, 1);
    sim.send(TogglePlay{});
    EXPECT_TRUE(film.playing);
}

TEST(Playback, AVideoThatPlaysToItsEndIsRewoundIfThatIsWanted) {
    for (const bool rewind : {true, false}) {
        Simulation sim;
        sim.send(UpdateSettings{{.rewind_at_end = rewind}});
        const DeckState& film = sim.play("film", 2);
        // The film ends after two seconds. The third shows that it stays stopped, at 0 or at 2,
        // and doesn't start again.
        sim.run(3);
        EXPECT_EQ(film.position, rewind ? 0 : 2);
        EXPECT_FALSE(film.playing);
    }
}

TEST(Playback, RepaintsOnlyForWhatShows) {
    Simulation sim;
    // Counts the repaints asked for during the action alone, by clearing the counter first.
    const auto repaints_of = [&](const auto& action) {
        sim.repaints = 0;
        action();
        return sim.repaints;
    };
    const auto one_second = [&] { sim.run(1); };
    EXPECT_EQ(repaints_of(one_second), 1) << "the first tick";

    DeckState& film = sim.play("film");
    sim.send(EndAt{Simulation::FIRST_DAY, hms(10), true});
    // The playing film moves on through 64 ticks, and none of them may cost a repaint.
    EXPECT_EQ(repaints_of(one_second), 0) << "position and forecast drift";
    film.picture = {1, std::make_shared<Picture>()};
    EXPECT_EQ(repaints_of(one_second), 1) << "a new picture";
    EXPECT_EQ(sim.view().main->picture, film.picture.picture);

    // Pausing comes first, so the position changes by seeking alone in the later steps. NaN is
    // unequal even to itself, so if one lingered in a compared value it would look like a change
    // at each tick; the count of 0 afterwards rules that out.
    for (const ConductorCommand& command : std::initializer_list<ConductorCommand>{
             Pause{}, Seek{7}, SetVolume{0.5f}, SetMuted{true}, ClearEndAt{}, Seek{std::nan("")}}) {
        EXPECT_EQ(repaints_of([&] { sim.send(command); }), 1) << "command " << command.index();
        EXPECT_EQ(repaints_of(one_second), 0) << "after command " << command.index();
    }
}

TEST(Playback, TicksFasterForAHighFrameRate) {
    Simulation sim;
    DeckState& film = sim.play("film");
    // At 80 frames a second a frame lasts 12.5 ms, so a tick of 5 ms comes at least twice in it;
    // at 240 a frame lasts about 4.2 ms and the tick of 3 ms is still shorter. Zero, negative, NaN
    // and infinite rates get the same 15 ms as 25 frames a second.
    for (const auto [frame_rate, interval] : {std::pair{25.0, 0.015},
                                              {80, 0.005},
                                              {240, 0.003},
                                              {0, 0.015},
                                              {-1, 0.015},
                                              {NAN, 0.015},
                                              {INFINITY, 0.015}}) {
        // The open deck reads its own copy of the script, so the rate is changed there and not in
        // the simulation's scripts.
        film.script.frame_rate = frame_rate;
        EXPECT_DOUBLE_EQ(tick_interval(sim.conductor).count(), interval) << frame_rate;
    }
    film.script.frame_rate = 240;
    // A paused video needs no fast ticks, whatever its frame rate.
    sim.send(Pause{});
    EXPECT_DOUBLE_EQ(tick_interval(sim.conductor).count(), 0.015);
}

} // namespace
} // namespace stillreel

/*
 * Checks the plan that makes a video end at a chosen time of day. Each test plays a film in a
 * Simulation, sends an EndAt, disturbs or advances the simulated time, and then reads the film's
 * deck and the view. The plan works through the playback rate, which the tests expect between 0.8
 * and 1.2; where that is not enough, the film is stopped at the target or ends before it.
 */
#include "simulation.h"

#include <gtest/gtest.h>

#include <random>

namespace stillreel {
namespace {

using namespace command;

constexpr std::uint32_t TEN = hms(10);

/// The simulations start at ten.
EndAt in_seconds(std::uint32_t seconds, bool adjust_speed = true) {
    return {Simulation::FIRST_DAY, TEN + seconds, adjust_speed};
}

TEST(EndAtPlan, LandsOnItsTargetThroughPausesSeeksAndAnInsert) {
    constexpr std::uint32_t SPAN = 600;
    // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(1);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    for (int round = 0; round < 10; ++round) {
        Simulation sim(TEN);
        sim.tick_length = 0.015;
        sim.send(UpdateSettings{{.inserts = {insert_at(TEN + 200, "clip")}, .rewind_at_end = false}});
        // The film lasts 528 to 630 s. The insert takes 12 s with its fades and the pauses 3 to 24
        // s, so even 24 s of seeking back asks for an average rate of about 654 / 564 = 1.16,
        // which is within the limits.
        const DeckState& film = sim.play("film", SPAN * between(0.88, 1.05));
        sim.send(in_seconds(SPAN));
        // The three rounds take at most about 174 s, so they are over before the insert starts at
        // 199 s.
        for (int disturbance = 0; disturbance < 3; ++disturbance) {
            sim.run(between(10, 50));
            sim.send(Pause{});
            sim.run(between(1, 8));
            sim.send(Play{});
            sim.send(SeekBy{between(-8, 8)});
        }
        // The second condition ends the loop if the plan stops the film early; such a film would
        // never reach its end.
        while (!film.ended && sim.view().end_at)
            sim.tick(sim.tick_length);

        SCOPED_TRACE(round);
        EXPECT_EQ(sim.shown_inserts.size(), 1u);
        EXPECT_NEAR(sim.wall, TEN + SPAN, 0.25);
        EXPECT_NEAR(film.position, film.script.duration, 0.25);
        EXPECT_FALSE(sim.view().end_at);
        EXPECT_FALSE(film.playing);
        EXPECT_EQ(film.rate, 1);
    }
}

TEST(EndAtPlan, OutOfRangeTheVideoIsStoppedOrEndsEarly) {
    // The target is 20 s away. A film of 30 s would need a rate of 1.5, gets 1.2 and is cut off at
    // the target. One of 10 s would need 0.5, gets 0.8 and ends after 10 / 0.8 = 12.5 s. Without
    // adjustment the rate stays 1 and the film is cut off after 20 s.
    const struct {
        double duration;
        bool adjust_speed;
        double rate;
        RateClamp clamp;
        double stops_after;
    } cases[] = {
        {30, true, 1.2, RateClamp::High, 20},
        {10, true, 0.8, RateClamp::Low, 12.5},
        {30, false, 1, RateClamp::None, 20},
    };
    for (const auto& [duration, adjust_speed, rate, clamp, stops_after] : cases) {
        Simulation sim(TEN);
        const DeckState& film = sim.play("film", duration);
        sim.send(in_seconds(20, adjust_speed));
        sim.run(stops_after - 0.1);
        EXPECT_TRUE(film.playing);
        EXPECT_EQ(film.rate, rate);
        EXPECT_EQ(sim.view().end_at->applied_rate, rate);
        EXPECT_EQ(sim.view().end_at->clamp, clamp);
        sim.run(0.2);
        EXPECT_FALSE(film.playing);
        EXPECT_EQ(film.rate, 1);
        EXPECT_FALSE(sim.view().end_at);
    }
}

TEST(EndAtPlan, TheRateChangesInSteps) {
    Simulation sim(TEN);
    const DeckState& film = sim.play("film", 2000);
    // The seeks leave 1003, 1004.9 and then 1005.1 s of film for 1000 s of time. A needed rate of
    // 1.003 still plays at 1, while 1.0051 plays at 1.005.
    sim.send(Seek{997});
    sim.send(in_seconds(1000));
    EXPECT_EQ(film.rate, 1);
    sim.send(Seek{995.1});
    EXPECT_EQ(film.rate_changes, 1);
    sim.send(Seek{994.9});
    EXPECT_EQ(film.rate, 1.005);
    sim.send(ClearEndAt{});
    EXPECT_EQ(film.rate, 1);
    EXPECT_TRUE(film.playing);
}

TEST(EndAtPlan, RestartsAnEndedVideoAndReachesPastMidnight) {
    Simulation sim(hms(23, 58));
    sim.send(UpdateSettings{{.rewind_at_end = false}});
    const DeckState& film = sim.play("film", 54);
    // At 23:59 the film of 54 s has ended and was not rewound. Midnight is 60 s away, so playing
    // it again from the start takes a rate of 54 / 60 = 0.9.
    sim.run(60);
    sim.send(EndAt{Simulation::FIRST_DAY + 1, 0, true});
    EXPECT_TRUE(film.playing);
    EXPECT_EQ(film.rate, 0.9);
}

TEST(EndAtPlan, OutlivesRequestsThatAreRefusedButNotItsVideo) {
    Simulation sim(TEN);
    sim.set_inserts({insert_at(TEN + 5, "clip")});
    sim.send(in_seconds(50));
    EXPECT_FALSE(sim.view().end_at) << "no video";

    const DeckState& film = sim.play("film", 100);
    sim.send(in_seconds(100));
    sim.send(in_seconds(0));
    // The insert set for 5 s starts at 4 s and is still on at 10 s, when the next request arrives.
    sim.run(10);
    sim.send(in_seconds(60));
    EXPECT_EQ(sim.view().end_at->target_secs, TEN + 100) << "one had passed, one came during the insert";
    EXPECT_EQ(film.rate, 1) << "waits for the insert";
    EXPECT_FALSE(film.playing);

    sim.send(Open{"next"});
    EXPECT_FALSE(sim.view().end_at);
}

} // namespace
} // namespace stillreel

/*
 * Checks how a film gives way to clips at set times and comes back afterwards. The tests move a
 * Simulation to the edges of the phases, send commands or give the clip a fault, and look at both
 * decks. For the clip at 09:00 the usual course is: opened at 08:59:00, film paused and fade-in
 * from 08:59:59, clip playing from 09:00:00 to 09:00:10, fade-out, film resumed at 09:00:11.
 */
#include "simulation.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

using namespace command;
using testing::ElementsAre;

constexpr std::uint32_t NINE = hms(9);
/// When the insert starts: a second early, to have faded in on time.
constexpr double START = NINE - 1;

/// A film plays, and a clip of 10 s is set for 09:00.
class Inserts : public testing::Test {
protected:
    Inserts() { sim.set_inserts({insert_at(NINE, "clip")}); }

    DeckState& clip() { return sim.deck("clip"); }

    // Looks 0.1 s before and after `time`, so the film must resume between the two. It leaves the
    // clock at the later moment, and checks after the call see the state after the insert.
    void expect_film_resumes_at(double time) {
        sim.run_until(time - 0.1);
        EXPECT_TRUE(sim.view().insert_active);
        EXPECT_FALSE(film.playing);
        sim.run_until(time + 0.1);
        EXPECT_FALSE(sim.view().insert_active);
        EXPECT_TRUE(film.playing);
    }

    Simulation sim;
    // Must stay below `sim`, from which it is initialised; members are set up in the order of
    // their declaration.
    DeckState& film = sim.play("film");
};

TEST_F(Inserts, OpensAheadFadesInPausedPlaysFadesOutAndResumes) {
    sim.run_until(NINE - 61);
    EXPECT_EQ(sim.times_opened("clip"), 0u);
    sim.run_until(NINE - 60);
    EXPECT_EQ(sim.times_opened("clip"), 1u);

    sim.run_until(START);
    const double interrupted_at = film.position;
    EXPECT_FALSE(film.playing);
    EXPECT_EQ(sim.view().insert->name, "clip");
    EXPECT_EQ(sim.view().insert_alpha, 0);

    sim.run_until(START + 0.25);
    // The fade is eased, not linear: a quarter of the way in, 3 * 0.25² - 2 * 0.25³ = 0.15625. The
    // fade-out mirrors it.
    EXPECT_EQ(sim.view().insert_alpha, 0.15625f);
    EXPECT_FALSE(sim.view().insert_showing);
    EXPECT_FALSE(clip().playing);

    sim.run_until(NINE);
    EXPECT_EQ(sim.view().insert_alpha, 1);
    EXPECT_TRUE(sim.view().insert_showing);
    EXPECT_TRUE(clip().playing);

    sim.run_until(NINE + 10.25);
    EXPECT_EQ(sim.view().insert_alpha, 1 - 0.15625f);
    EXPECT_FALSE(sim.view().insert_showing);
    EXPECT_EQ(film.position, interrupted_at);

    expect_film_resumes_at(NINE + 11);
    EXPECT_EQ(sim.view().insert_alpha, 0);
    EXPECT_TRUE(clip().closed);
    EXPECT_EQ(sim.times_opened("clip"), 1u);
}

TEST_F(Inserts, CommandsReachTheClipOnlyWhileItShowsAndNeverTheFilm) {
    sim.run_until(START + 0.5);
    sim.send(TogglePlay{});
    EXPECT_FALSE(clip().playing);

    sim.run_until(NINE + 1);
    sim.send(Pause{});
    // Far longer than the 5 s after which a stalled clip is given up.
    sim.run(20);
    EXPECT_TRUE(sim.view().insert_showing) << "a pause is no stall";
    sim.send(Seek{4});
    sim.send(Play{});
    EXPECT_EQ(clip().position, 4);

    sim.send(SkipInsert{});
    // Once the fade-out has begun, Play must not bring the clip back; the film returns after the
    // one second of the fade.
    sim.send(Play{});
    EXPECT_FALSE(clip().playing);
    expect_film_resumes_at(sim.wall + 1);
}

TEST_F(Inserts, SkippedWhileFadingInTheClipNeverPlays) {
    sim.run_until(START + 0.5);
    sim.send(SkipInsert{});
    // Skipped at 08:59:59.5, the clip still completes its fade-in at 09:00:00 and then takes a
    // second to fade out.
    expect_film_resumes_at(NINE + 1);
    EXPECT_EQ(clip().plays, 0);
}

TEST_F(Inserts, SkippedWhileWaitingItEndsAtOnce) {
    sim.script("clip").load_time = 1000;
    sim.run_until(NINE + 5);
    // The clip has not loaded, so there is nothing to fade and the film resumes without the usual
    // second.
    sim.send(SkipInsert{});
    EXPECT_TRUE(film.playing);
    EXPECT_TRUE(clip().closed);
}

TEST_F(Inserts, AClipThatNeverLoadsIsGivenUpSilently) {
    sim.script("clip").load_time = 1000;
    // The wait is limited to 30 s from the start of the insert.
    expect_film_resumes_at(START + 30);
    EXPECT_FALSE(sim.view().error);
    EXPECT_TRUE(clip().closed);
}

TEST_F(Inserts, AStalledClipFadesOut) {
    sim.script("clip").stalls_at = 2;
    // The clip stops moving after 2 s, the stall is tolerated for 5 s, and the fade-out takes 1 s:
    // the film is back at 09:00:08.
    expect_film_resumes_at(NINE + 2 + 5 + 1);
}

TEST_F(Inserts, AClipThatFailsFadesOut) {
    sim.run_until(NINE + 3);
    clip().error = "decoder";
    expect_film_resumes_at(NINE + 4);
    EXPECT_EQ(sim.view().error->text, "decoder");
    // The clip must not play on under its fade-out.
    EXPECT_LT(clip().position, 3.1);
}

TEST_F(Inserts, AnUnreadableClipIsReportedOnceAndOnlyAtItsTime) {
    sim.script("clip").unreadable = true;
    // The clip was due to be opened a minute ahead, but its failure stays hidden until the insert
    // would start. The film is then not interrupted at all.
    sim.run_until(START - 1);
    EXPECT_FALSE(sim.view().error);
    sim.run_until(START);
    EXPECT_TRUE(film.playing);
    sim.run(10);
    // The serial is still 1 after ten more seconds, so the failure was not raised again.
    EXPECT_EQ(sim.view().error->serial, 1u);
    EXPECT_EQ(sim.view().error->text, "cannot read clip");
}

TEST_F(Inserts, TheBuiltInClipReplacesThePathAndIsMissedByName) {
    // The first insert has a path as well, yet "silence" is what gets shown.
    sim.set_inserts({{true, NINE, true, "clip"}, {true, hms(9, 2), true}});
    sim.run_until(NINE + 20);
    // Taken away before 09:01:00, when the second insert would be opened ahead.
    sim.conductor.setup.builtin_clip.reset();
    sim.run_until(hms(9, 2));
    EXPECT_THAT(sim.shown_inserts, ElementsAre("0 08:59:59 silence"));
    EXPECT_EQ(sim.view().error->text, "The built-in clip was not found: app/silence.");
}

TEST_F(Inserts, OnlyARealChangeOfSettingsReopensPreparedClips) {
    Settings settings = sim.conductor.settings;
    settings.language = "uk";
    sim.send(UpdateSettings{settings});
    sim.run_until(NINE - 30);

    // A language in other letter case and "./clip" for "clip" change nothing, so the prepared deck
    // stays.
    settings.language = "UK";
    settings.inserts[0].path = "./clip";
    sim.send(UpdateSettings{settings});
    EXPECT_EQ(sim.times_opened("clip"), 1u);

    const DeckState& first = clip();
    // A changed value counts even if it has nothing to do with inserts: the prepared clip is
    // closed and opened anew.
    settings.check_updates = false;
    sim.send(UpdateSettings{settings});
    EXPECT_TRUE(first.closed);
    EXPECT_EQ(sim.times_opened("clip"), 2u);
}

TEST_F(Inserts, AWaitingInsertKeepsItsClipWhenAnotherTakesItsPlaceInTheList) {
    // Opened at 08:59:00, the clip is ready at 09:00:05. Until then the insert is active, but the
    // view has no clip to name.
    sim.script("clip").load_time = 65;
    sim.run_until(NINE + 1);
    EXPECT_TRUE(sim.view().insert_active);
    EXPECT_FALSE(sim.view().insert);

    // The new insert is less than a minute away and is opened at once, while the waiting one has
    // left the list and must still be shown.
    sim.set_inserts({insert_at(NINE + 40, "other")});
    sim.run(1);
    EXPECT_EQ(sim.times_opened("other"), 1u);
    sim.run(60);
    EXPECT_THAT(sim.shown_inserts, ElementsAre("0 09:00:05 clip", "0 09:00:39 other"));
}

TEST_F(Inserts, SoundAndSizeReachPreparedAndPlayingClips) {
    Settings settings = sim.conductor.settings;
    settings.insert_muted = true;
    sim.send(UpdateSettings{settings});
    sim.run_until(NINE - 30);
    EXPECT_TRUE(clip().muted);
    EXPECT_FALSE(film.muted);
    sim.send(SetVolume{0.5f});
    sim.send(SetTargetSize{640, 360});
    EXPECT_EQ(clip().volume, 0.5f);
    EXPECT_EQ(clip().target_width, 640u);

    sim.run_until(NINE + 1);
    // Default settings replace the list that the clip came from. It plays on, but takes over the
    // new mute setting.
    sim.send(UpdateSettings{});
    EXPECT_TRUE(clip().playing);
    EXPECT_FALSE(clip().muted);
    sim.send(SetMuted{true});
    EXPECT_TRUE(clip().muted);
}

TEST_F(Inserts, AVideoThatLoadsDuringAnInsertIsNotStartedByItsEnd) {
    sim.script("next").load_time = 5;
    sim.run_until(START - 1);
    // Opened at 08:59:58, the video is ready at 09:00:03, in the middle of the insert. The end of
    // the insert resumes only what it had paused.
    sim.send(Open{"next"});
    sim.run(20);
    EXPECT_EQ(sim.view().main->name, "next");
    EXPECT_EQ(sim.deck("next").plays, 0);
}

TEST_F(Inserts, AFilmThatRanOutAsItWasPausedDoesNotStartOver) {
    sim.run_until(START);
    // Set by hand at the moment of the pause. Resuming a film that is at its end would play it
    // from the beginning.
    film.ended = true;
    sim.run(20);
    EXPECT_FALSE(film.playing);
}

TEST(InsertEndings, OpeningClosingAndWakingEndItAtOnceWithoutResuming) {
    const std::function<void(Simulation&)> endings[] = {
        [](Simulation& sim) { sim.send(Open{"slow"}); },
        [](Simulation& sim) { sim.send(CloseVideo{}); },
        [](Simulation& sim) { sim.sleep(2.5); },
    };
    for (const auto& ending : endings) {
        Simulation sim;
        // Never ready within the test, so "slow" cannot begin to play itself.
        sim.script("slow").load_time = 1000;
        sim.set_inserts({insert_at(NINE, "clip")});
        const DeckState& film = sim.play("film");
        sim.run_until(NINE + 2);
        ending(sim);
        // Lets the conductor react without any time passing, which shows that there is no
        // fade-out.
        sim.tick(0);
        EXPECT_FALSE(sim.view().insert_active);
        EXPECT_TRUE(sim.deck("clip").closed);
        sim.run(20);
        // The one start is that from before the insert; a resumed film would count two.
        EXPECT_EQ(film.plays, 1);
    }
}

TEST(IdleInserts, ShowOrSkipWhenNothingPlays) {
    enum class Film { None, Paused, Playing };
    for (const IdleMode idle : {IdleMode::Show, IdleMode::Skip}) {
        for (const Film film : {Film::None, Film::Paused, Film::Playing}) {
            Simulation sim(NINE - 5);
            sim.send(UpdateSettings{{.inserts = {insert_at(NINE, "clip")}, .idle = idle}});
            if (film != Film::None)
                sim.play("film");
            if (film == Film::Paused)
                sim.send(Pause{});
            sim.run(20);
            // Only Skip without a playing film leaves the clip out; a paused film counts as
            // nothing playing.
            EXPECT_EQ(sim.shown_inserts.size(), idle == IdleMode::Show || film == Film::Playing ? 1u : 0u);
            EXPECT_EQ(sim.view().main && sim.view().main->playing, film == Film::Playing);
            // Holds for a skipped clip too: it was opened ahead and must not stay open.
            EXPECT_TRUE(sim.deck("clip").closed);
        }
    }
}

} // namespace
} // namespace stillreel

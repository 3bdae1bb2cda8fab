/*
 * Takes Media Foundation decks through opening, playing, seeking, ending and failing on short
 * clips. The engine works asynchronously, so the tests wait with `eventually` for what it reaches
 * later, and check at once what the deck has to answer by itself, such as its position after a
 * seek. The time that a picture shows is read from the picture and compared with the deck's clock.
 * Tests that need a failing engine create an `EngineSpy` before they open the deck, so that the
 * engine is made through the spy.
 */
#include "app/media/mf.h"

#include "decks.h"
#include "engine_spy.h"

#include "app/media/media_engine.h"
#include "kit/base/file.h"
#include "support/eventually.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

#include <cmath>

#include <gmock/gmock.h>

namespace stillreel {
namespace {

/// A frame, and the two pixels by which the bar grows.
constexpr double PICTURE_SLACK = 0.07;

// Without a picture the shown time counts as -1, which is at least 1 away from a time of 0 or more
// and so cannot pass for a match.
bool comes_to_show(Deck& deck, double time) {
    return eventually([&] { return std::abs(shown_time(deck).value_or(-1) - time) < PICTURE_SLACK; });
}

TEST(MfDeck, OpensPausedOnItsFirstFrame) {
    const auto deck = open_playable(clip("orange-720p.mp4"));
    EXPECT_EQ(deck->name(), "orange-720p.mp4");
    EXPECT_NEAR(deck->duration(), 10, 0.05);
    EXPECT_EQ(deck->video_size(), (VideoSize{1280, 720}));

    const EngineFrame frame = first_frame(*deck);
    EXPECT_EQ(frame.stamp, 0);
    EXPECT_TRUE(has_colour(transferred(*frame.engine, {1280, 720}, {0, 0, 1280, 720}), 0.5, 0.35, ORANGE));
    // Long enough for several frames, so a deck that had begun to play by itself would have moved
    // its position and its picture's serial.
    precise_sleep(Seconds(0.3));
    EXPECT_FALSE(deck->is_playing());
    EXPECT_EQ(deck->position(), 0);
    EXPECT_EQ(deck->picture().serial, 1u);
}

TEST(MfDeck, PlaysWithItsPictureOnTheClockAndPauses) {
    const auto deck = open_playable(clip("blue.mp4"));
    const EngineFrame frame = first_frame(*deck);
    deck->play();
    EXPECT_TRUE(deck->is_playing());
    ASSERT_TRUE(eventually([&] { return deck->picture().serial > 20 && std::abs(deck->frame_rate() - 30) < 0.1; }));

    deck->pause();
    EXPECT_FALSE(deck->is_playing());
    // The deck counts as paused at once, but the engine is waited for. By the time it has paused,
    // its volume is down to 0, so the sound is not cut off.
    ASSERT_TRUE(eventually([&] { return frame.engine->IsPaused(); }));
    EXPECT_EQ(frame.engine->GetVolume(), 0);
    // Read once the engine has paused. The picture must then come to this time, and the position
    // must not move while it does.
    const double paused_at = deck->position();
    EXPECT_TRUE(comes_to_show(*deck, paused_at));
    EXPECT_EQ(deck->position(), paused_at);

    deck->play();
    // The pause left the engine's volume at 0, so playing on has to bring it back up.
    EXPECT_TRUE(eventually([&] { return frame.engine->GetVolume() == 1; }));
    EXPECT_TRUE(plays_past(*deck, paused_at + 0.2));
}

TEST(MfDeck, SeeksPausedAndPlayingAndTheLatestSeekWins) {
    const auto deck = open_playable(clip("blue.mp4"));
    const double end = deck->duration();
    // Times outside the clip are clamped: 99 goes to the end and -1 to the start. NAN, which
    // compares with nothing, goes to the start too.
    for (const auto [wanted, reached] : {std::pair{6.5, 6.5}, {2.0, 2.0}, {99.0, end}, {NAN, 0.0}, {-1.0, 0.0}}) {
        // Twenty seeks, from 0 to 7.6 s, are overtaken before they can be finished.
        for (int passing = 0; passing < 20; ++passing)
            deck->seek(passing * 0.4);
        deck->seek(wanted);
        EXPECT_EQ(deck->position(), reached);
        EXPECT_TRUE(comes_to_show(*deck, reached)) << wanted;
        // Checked again once the picture is there, since an overtaken seek that finished late
        // could have moved the position in the meantime.
        EXPECT_EQ(deck->position(), reached);
    }

    deck->play();
    deck->seek(5);
    EXPECT_GE(deck->position(), 5);
    // An empty optional compares as less than a number, so a deck without a picture does not pass.
    EXPECT_TRUE(eventually([&] { return shown_time(*deck) > 5.3; }));
}

TEST(MfDeck, RunsAtTheSetRate) {
    const auto deck = open_playable(clip("blue.mp4"));
    deck->play();
    // A rate that is not a number falls back to the normal one.
    for (const auto [wanted, rate] : {std::pair{0.8, 0.8}, {1.2, 1.2}, {NAN, 1.0}}) {
        deck->set_rate(wanted);
        // A busy machine can hold the clock up, so one undisturbed stretch is enough.
        EXPECT_TRUE(eventually([&] {
            // Retries can use up the ten seconds of the clip. Playing a deck that has ended starts
            // it over, so each try has a running clock to measure. At 0.8, a stretch of 0.4 s
            // should move the position by 0.32 s.
            deck->play();
            const double from = deck->position();
            const Instant start = monotonic_now();
            precise_sleep(Seconds(0.4));
            return std::abs((deck->position() - from) / (monotonic_now() - start).count() - rate) < 0.01;
        })) << wanted;
    }
}

TEST(MfDeck, EndsAndStartsAgainWhicheverStreamsItHas) {
    for (const auto& [name, size] :
         {std::pair{"blue.mp4", VideoSize{640, 360}}, {"odd-size-no-sound.mp4", {322, 182}}, {"sound-only.mp4", {}}}) {
        SCOPED_TRACE(name);
        const auto deck = open_playable(clip(name));
        EXPECT_EQ(deck->video_size(), size);
        // Leaves 0.4 s to play, so the end comes soon.
        deck->seek(deck->duration() - 0.4);
        deck->play();
        ASSERT_TRUE(eventually([&] { return deck->is_ended(); }));
        EXPECT_FALSE(deck->is_playing());
        EXPECT_EQ(deck->position(), deck->duration());
        // The clip with sound alone has a width of 0, and a picture must then be absent.
        EXPECT_EQ(deck->picture().picture != nullptr, size.width > 0);

        deck->play();
        EXPECT_FALSE(deck->is_ended());
        // The position was the clip's duration a moment ago. A value below 1 shows that playing
        // started over instead of staying at the end.
        EXPECT_LT(deck->position(), 1);
        EXPECT_TRUE(plays_past(*deck, 0.2));
        EXPECT_EQ(deck->take_error(), std::nullopt);
    }
}

// Between `expect_seek` and the SEEKING event, an ENDED still belongs to the place that the deck
// is leaving. Counting it would end a deck that has just been sent elsewhere. The first ENDED here
// falls into that gap, the second comes after it.
TEST(EngineEvents, AnEndFromBeforeASeekDoesNotCount) {
    EngineEvents events;
    events.expect_seek();
    events.record(MF_MEDIA_ENGINE_EVENT_ENDED, 0, 0);
    events.record(MF_MEDIA_ENGINE_EVENT_SEEKING, 0, 0);
    EXPECT_FALSE(events.ended());
    events.record(MF_MEDIA_ENGINE_EVENT_ENDED, 0, 0);
    EXPECT_TRUE(events.ended());
}

TEST(MfDeck, StartsNoLouderThanItIsMeantToBe) {
    const auto deck = open_playable(clip("blue.mp4"));
    const EngineFrame frame = first_frame(*deck);
    deck->set_volume(0.5);
    deck->play();
    // Read without waiting: the volume has to be right from the first moment, as even a short
    // start at 1 would be heard.
    EXPECT_EQ(frame.engine->GetVolume(), 0.5);

    deck->stop();
    deck->set_muted(true);
    deck->play();
    EXPECT_EQ(frame.engine->GetVolume(), 0);

    const ScopedEnvironment silent("STILLREEL_SILENT", "1");
    // The variable is set before this deck is opened. The temporary deck lives until the end of
    // the full expression, so it still exists when its engine is asked.
    EXPECT_EQ(first_frame(*open_playable(clip("blue.mp4"))).engine->GetVolume(), 0);
}

TEST(MfDeck, SaysWhyAFileIsUnreadable) {
    const TempFolder folder;
    const std::string whole = *read_file(clip("blue.mp4"));
    ASSERT_TRUE(write_file(folder / "empty.mp4", ""));
    // The same bytes in reverse: a file of the right size whose start is no header.
    ASSERT_TRUE(write_file(folder / "garbled.mp4", std::string(whole.rbegin(), whole.rend())));
    ASSERT_TRUE(write_file(folder / "half-a-header.mp4", whole.substr(0, 2000)));
    // Cut right after the name of the box that holds the media data, so what comes before it is
    // whole but no frame follows.
    ASSERT_TRUE(write_file(folder / "header-only.mp4", whole.substr(0, whole.find("mdat") + 4)));
    for (const std::string name : {"missing.mp4", "empty.mp4", "garbled.mp4", "half-a-header.mp4", "header-only.mp4"}) {
        const auto deck = open_mf_deck(folder / name);
        const LoadState state = load(*deck);
        ASSERT_TRUE(std::holds_alternative<Unreadable>(state)) << name;
        EXPECT_THAT(std::get<Unreadable>(state).text,
                    testing::MatchesRegex("Could not read the file " + name + ": code 4, HRESULT 0x\\w+"));
    }
}

// An error while loading makes the deck try a second engine for sound alone, and the user is told
// nothing. Once the deck is playable there is no further try, and an error is handed out by
// `take_error` a single time.
TEST(MfDeck, TriesOnceMoreWithoutVideoAndReportsALaterErrorOnce) {
    EngineSpy spy;
    const auto deck = open_mf_deck(clip("blue.mp4"));
    // Comes before `load`, so it meets the first engine while the deck is still opening.
    spy.report_error();
    EXPECT_EQ(deck->take_error(), std::nullopt);
    ASSERT_TRUE(std::holds_alternative<Playable>(load(*deck)));
    ASSERT_EQ(spy.made.size(), 2u);
    EXPECT_EQ(spy.made[1].flags, MF_MEDIA_ENGINE_AUDIOONLY);
    deck->play();
    EXPECT_TRUE(plays_past(*deck, 0.2));
    EXPECT_EQ(deck->video_size(), VideoSize{});
    EXPECT_FALSE(deck->picture().picture);
    // An engine for sound alone has no frames, so the deck must not even ask it for them.
    EXPECT_EQ(*spy.made[1].frame_calls, 0);

    spy.report_error();
    // A later error does not turn the deck unreadable. It is reported beside the state, not
    // through it.
    EXPECT_TRUE(std::holds_alternative<Playable>(deck->poll()));
    EXPECT_EQ(deck->take_error(), "Could not read the file blue.mp4: code 3, HRESULT 0x00AB12CD");
    EXPECT_EQ(deck->take_error(), std::nullopt);
}

TEST(MfDeck, WithoutAnEngineIsUnreadableAndDoesNothing) {
    EngineSpy spy;
    // Set before the deck is opened, as this is when the engine is created. E_OUTOFMEMORY is the
    // 0x8007000E in the text below.
    spy.outcome = E_OUTOFMEMORY;
    const auto deck = open_mf_deck(clip("blue.mp4"));
    EXPECT_THAT(std::get<Unreadable>(deck->poll()).text,
                testing::StartsWith("Could not read the file blue.mp4: IMFMediaEngineClassFactory::CreateInstance: "
                                    "HRESULT 0x8007000E ("));
    // With no engine behind the deck, these calls must neither crash nor change what it reports:
    // the seek to 1 leaves the position at 0.
    deck->play();
    deck->set_muted(true);
    deck->set_rate(1.2);
    deck->seek(1);
    EXPECT_FALSE(deck->is_playing());
    deck->pause();
    EXPECT_EQ(deck->position(), 0);
    EXPECT_EQ(deck->picture().serial, 0u);
}

TEST(MfDeck, OpensNamesInAnyScriptAndOfAnyLength) {
    const TempFolder folder;
    const std::wstring long_name(200, L'n');
    // Folder and file name together have more than 400 characters, beyond the 260 of MAX_PATH, so
    // the folder can be created only with the verbatim prefix.
    const std::filesystem::path deep = LR"(\\?\)" + (folder / long_name).native();
    std::filesystem::create_directory(deep);
    // In a URL, # starts a fragment and %25 stands for a percent sign, so a path handed on as a
    // URL would name another file. The last name gives no hint of the format.
    for (const auto& path : {folder / L"Хвилина мовчання #1 100%25.mp4", folder / L"默哀一分钟.mp4",
                             deep / (long_name + L".mp4"), folder / L"no extension"}) {
        std::filesystem::copy_file(clip("blue.mp4"), path);
        EXPECT_EQ(open_playable(path)->video_size().width, 640u);
    }
}

} // namespace
} // namespace stillreel

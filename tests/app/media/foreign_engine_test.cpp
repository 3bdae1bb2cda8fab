/*
 * Runs a deck on an engine DLL other than the one in wine/, told apart by an export, so that
 * opening, playing and pausing do not come to depend on that engine alone.
 */
#include "decks.h"

#include "support/eventually.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

TEST(MfDeckOnWinesOwnEngine, OpensPlaysAndPauses) {
    const auto deck = open_playable(clip("blue.mp4"));
    ASSERT_TRUE(GetProcAddress(GetModuleHandleW(L"mfmediaengine.dll"), "DllCanUnloadNow"))
        << "This is the engine of wine/. Run the test through ctest, which asks for Wine's own.";
    EXPECT_NEAR(deck->duration(), 10, 0.1);
    EXPECT_EQ(deck->video_size(), (VideoSize{640, 360}));

    deck->play();
    EXPECT_TRUE(plays_past(*deck, 0.5));
    const EngineFrame frame = first_frame(*deck);
    EXPECT_TRUE(deck->is_playing());

    deck->pause();
    // The paused flag alone would not show that the clock rests, so two positions read 0.2 s apart
    // must also be equal.
    EXPECT_TRUE(eventually([&] {
        const double before = deck->position();
        precise_sleep(Seconds(0.2));
        return frame.engine->IsPaused() && deck->position() == before;
    }));
    EXPECT_FALSE(deck->is_ended());
    EXPECT_EQ(deck->take_error(), std::nullopt);
}

} // namespace
} // namespace stillreel

// The deck on the software rasteriser, whose device was made without video support.
#include "decks.h"
#include "engine_spy.h"

#include "app/media/media_device.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

TEST(MfDeckOnWarp, HandsTheEngineNoDeviceManagerAndShowsTheVideo) {
    ASSERT_TRUE(shared_device_manager().value().warp) << "Run the test through ctest, which asks for WARP.";
    EngineSpy spy;
    const auto deck = open_playable(clip("orange-720p.mp4"));
    ASSERT_EQ(spy.made.size(), 1u);
    EXPECT_FALSE(spy.made[0].manager);

    const EngineFrame frame = first_frame(*deck);
    EXPECT_TRUE(has_colour(transferred(*frame.engine, {1280, 720}, {0, 0, 1280, 720}), 0.5, 0.35, ORANGE));
}

} // namespace
} // namespace stillreel

/*
 * Reads thumbnails from whole, cut, soundtrack-only and missing files. The clips carry a bar that
 * grows with their time, so its length in the thumbnail tells which moment was taken.
 */
#include "app/media/mf_preview.h"

#include "decks.h"

#include "kit/base/file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

TEST(ReadThumbnail, ShowsTheMiddleOfTheClipInItsColoursAndTheRightWayUp) {
    for (const auto& [name, size, colour] :
         {std::tuple{"orange-720p.mp4", VideoSize{320, 180}, ORANGE}, {"odd-size-no-sound.mp4", {161, 91}, BLUE}}) {
        SCOPED_TRACE(name);
        const SharedPicture picture = read_thumbnail(clip(name));
        ASSERT_TRUE(picture);
        const auto& image = std::get<RgbaImage>(*picture);
        EXPECT_EQ((VideoSize{image.width, image.height}), size);
        // White has to lie above the clip's colour at the same x. A flipped picture would swap the
        // two, and swapped red and blue would spoil the colour.
        EXPECT_TRUE(has_colour(image, 0.25, 0.35, WHITE));
        EXPECT_TRUE(has_colour(image, 0.25, 0.65, colour));
        EXPECT_NEAR(bar_length(image), 0.5, 0.03);
    }
}

TEST(ReadThumbnail, FallsBackToTheStartOfAFileThatStopsBeforeItsMiddle) {
    const TempFolder folder;
    const std::string whole = *read_file(clip("blue.mp4"));
    // A quarter of the bytes leaves the middle of the clip without data, so a bar of nearly no
    // length shows that the start was used instead.
    ASSERT_TRUE(write_file(folder / "cut.mp4", whole.substr(0, whole.size() / 4)));
    const SharedPicture picture = read_thumbnail(folder / "cut.mp4");
    ASSERT_TRUE(picture);
    EXPECT_LT(bar_length(std::get<RgbaImage>(*picture)), 0.02);
}

TEST(ReadThumbnail, GivesNoneWithoutVideo) {
    EXPECT_FALSE(read_thumbnail(clip("sound-only.mp4")));
    EXPECT_FALSE(read_thumbnail(clip("missing.mp4")));
}

} // namespace
} // namespace stillreel

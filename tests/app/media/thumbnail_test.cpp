/*
 * Checks the two steps behind a preview: `scale_thumbnail` shrinks raw frame bytes to a small RGBA
 * picture, and `preview_worker` reads a picture, sends the reply and then asks for a repaint.
 */
#include "app/media/preview.h"
#include "app/media/thumbnail_scale.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

// Gives an empty size when there is no picture, so the tables can write a refusal as {}.
VideoSize size_of(const SharedPicture& picture) {
    return picture ? VideoSize{std::get<RgbaImage>(*picture).width, std::get<RgbaImage>(*picture).height} : VideoSize{};
}

TEST(ScaleThumbnail, ShrinksByAWholeFactor) {
    // The factor is whole and the rest is dropped: 640 x 480 shrinks by 3 to 213 x 160. For 1000 x
    // 2 the factor that fits the width leaves no row, so there is no picture.
    for (const auto& [frame, thumbnail] : {std::pair{VideoSize{1920, 1080}, VideoSize{320, 180}},
                                           {{640, 480}, {213, 160}},
                                           {{300, 100}, {300, 100}},
                                           {{1000, 2}, {}},
                                           {{0, 10}, {}}}) {
        const std::vector<std::uint8_t> bytes(frame.width * frame.height * 4);
        EXPECT_EQ(size_of(scale_thumbnail(bytes, frame, frame.width * 4)), thumbnail) << frame.width;
    }
}

TEST(ScaleThumbnail, AveragesBoxesInEitherRowOrderAndStaysInsideTheBuffer) {
    constexpr VideoSize SIZE{2, 182};
    constexpr int PADDING = 4;
    constexpr int STRIDE = SIZE.width * 4 + PADDING;
    for (const int stride : {STRIDE, -STRIDE}) {
        // The last row has no padding after it, so the buffer holds 182 * 12 - 4 = 2180 bytes.
        // Reading a full stride for that row would run past the end.
        std::vector<std::uint8_t> bytes(SIZE.height * STRIDE - PADDING);
        // With a negative stride the top row is the last in memory: row 0 starts at 181 * 12 =
        // 2172, and its 8 bytes end exactly at 2180.
        const auto row = [&](int y) { return &bytes[(stride > 0 ? y : SIZE.height - 1 - y) * STRIDE]; };
        std::ranges::copy(std::array{10, 100, 255, 7, 20, 100, 255, 7}, row(0));
        std::ranges::copy(std::array{30, 100, 255, 7, 43, 0, 255, 7}, row(1));

        const SharedPicture picture = scale_thumbnail(bytes, SIZE, stride);
        ASSERT_EQ(size_of(picture), (VideoSize{1, 91}));
        // The four pixels of the first box average 103 / 4 = 25, rounded down, 300 / 4 = 75 and
        // 255. The first and third channels change places, and alpha becomes 255 whatever the
        // input held.
        EXPECT_THAT(std::span(std::get<RgbaImage>(*picture).pixels).first(8),
                    testing::ElementsAre(255, 75, 25, 255, 0, 0, 0, 255));
        // One byte less and the last row in memory is incomplete, which must give no picture in
        // either row order.
        bytes.pop_back();
        EXPECT_FALSE(scale_thumbnail(bytes, SIZE, stride));
    }
}

TEST(PreviewWorker, HasRepliedWhenItAsksForTheRepaint) {
    const ThumbKey key{"clip.mp4", std::filesystem::file_time_type{}};
    const auto picture = std::make_shared<const Picture>();
    Receiver<ThumbReply> replies;
    std::optional<ThumbReply> reply;
    // The worker runs on this thread, and the repaint callback takes the reply without waiting.
    // Had the repaint been asked for before the reply was sent, `reply` would stay empty.
    preview_worker(
        key, [&](const std::filesystem::path& path) { return path == key.path ? picture : nullptr; }, replies.sender(),
        [&] { reply = replies.try_receive(); });
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->key, key);
    EXPECT_EQ(reply->picture, picture);
}

} // namespace
} // namespace stillreel

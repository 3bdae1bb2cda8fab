#include "app/win_shell/opening_place.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace stillreel {

void PrintTo(const PixelRect& rect, std::ostream* out);

namespace {

constexpr PixelRect PRIMARY{0, 0, 1920, 1080}, PROJECTOR{1920, 0, 3200, 1024}, LEFT_OF_PRIMARY{-1280, -200, 0, 824};
constexpr PixelSize WINDOW{980, 560};

TEST(OpeningPlace, TheWindowOpensOverTheMiddleOfTheMonitorNearestToWhereTheSystemPutIt) {
    const std::vector<PixelRect> both{PRIMARY, PROJECTOR};
    const std::tuple<std::vector<PixelRect>, PixelRect, PixelSize, PixelRect> cases[] = {
        {{PRIMARY}, {26, 26, 162, 65}, WINDOW, {470, 260, 1450, 820}},
        {both, {1946, 26, 2082, 65}, WINDOW, {2070, 232, 3050, 792}},
        {{PRIMARY, LEFT_OF_PRIMARY}, {-1254, -174, -1118, -135}, WINDOW, {-1130, 32, -150, 592}},
        // Mostly on the projector; then off both monitors, nearer to one or to the other.
        {both, {1000, 100, 2980, 660}, WINDOW, {2070, 232, 3050, 792}},
        {both, {3300, 1100, 3400, 1200}, WINDOW, {2070, 232, 3050, 792}},
        {both, {-500, 300, -400, 400}, WINDOW, {470, 260, 1450, 820}},
        // Too large for its monitor, it reaches past the left and the top edge, by halves rounded toward zero.
        {{PRIMARY}, {26, 26, 162, 65}, {1925, 1085}, {-2, -2, 1923, 1083}},
        {{}, {26, 26, 162, 65}, WINDOW, {26, 26, 1006, 586}},
    };
    for (const auto& [monitors, first_placed, size, expected] : cases)
        EXPECT_EQ(centered_on_nearest_monitor(monitors, first_placed, size), expected)
            << first_placed.left << ' ' << first_placed.top;
}

TEST(OpeningPlace, OfMonitorsThatItOverlapsAlikeTheFirstWins) {
    const std::vector<PixelRect> monitors{PRIMARY, PROJECTOR};
    EXPECT_EQ(nearest_monitor(monitors, {1820, 100, 2020, 200}), PRIMARY);
    EXPECT_EQ(nearest_monitor(monitors, {1820, 100, 2021, 200}), PROJECTOR);
}

} // namespace
} // namespace stillreel

/*
 * Asks the pacer when the next frame is due, counting from a fixed zero instant so that no test
 * has to wait.
 */
#include "app/win_shell/pacing.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

constexpr Instant START{};

TEST(Pacing, TheEarliestRequestHoldsUntilAFrameClearsIt) {
    FramePacer pacer(START);
    pacer.request_redraw_after(Seconds(3600), START);
    EXPECT_EQ(pacer.next_frame(false, false), std::nullopt);
    // Out of order on purpose: the smallest delay, 1 s, must win over both 2 and 5.
    for (const double delay : {2, 1, 5})
        pacer.request_redraw_after(Seconds(delay), START);
    EXPECT_EQ(pacer.next_frame(false, true), START + Seconds(1));
    pacer.request_redraw();
    EXPECT_EQ(pacer.next_frame(false, false), START);
    // Asking does not use a request up. The same one answers again, 33 ms later under the other
    // flag, and holds until begin_frame.
    EXPECT_EQ(pacer.next_frame(false, true), START + Seconds(0.033));
    pacer.begin_frame();
    EXPECT_EQ(pacer.next_frame(false, false), std::nullopt);
}

TEST(Pacing, ASoftwareDeviceFollowsTheVideosShortestRecentInterval) {
    // Stamps of 0, 0, 40, 40 and 120 ms hold steps of 40 and 80 once repeats are skipped, and the
    // shorter gives 32, four fifths of it. Results stay within 8 and 50. A step back or one of 251
    // ms counts for nothing, which leaves the 36 of a video without stamps.
    const std::pair<std::vector<int>, double> cases[] = {
        {{}, 36},
        {{0, 0, 40, 40, 120}, 32},
        {{0, 5}, 8},
        {{0, 250}, 50},
        {{500, 0, 251}, 36},
        {{0, 10, 50, 90, 130, 170, 210, 250, 290, 330, 370, 410, 450, 490}, 32},
    };
    for (const auto& [stamps_ms, expected_ms] : cases) {
        FramePacer pacer(START);
        // Stamps are in units of 100 ns, so a millisecond is 10,000 of them.
        for (const int stamp : stamps_ms)
            pacer.end_frame(START, stamp * 10'000);
        pacer.request_redraw();
        EXPECT_NEAR((pacer.next_frame(true, true).value() - START).count() * 1000, expected_ms, 0.001);
    }
}

} // namespace
} // namespace stillreel

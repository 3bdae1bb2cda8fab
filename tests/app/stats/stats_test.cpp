/*
 * Checks how recorded events become one line of text per report. The first test drives a Stats
 * object with made-up times, so that the rates are exact; the second goes through the global
 * functions, where recording has an effect only after start_stats() and the report is written to
 * the log by the frames.
 */
#include "app/stats/stats.h"

#include "support/captured_log.h"
#include "support/eventually.h"

#include <gmock/gmock.h>

#include <format>
#include <future>

namespace stillreel {
namespace {

using namespace stats_event;
using testing::HasSubstr;

Instant at(double seconds) {
    return Instant(Seconds(seconds));
}

TEST(Stats, ReportsOncePerSecondAndStartsAfresh) {
    Stats stats(at(10));
    for (const StatsEvent& event : std::initializer_list<StatsEvent>{
             Picture{640, 360}, Picture{1280, 720}, Picture{1280, 720}, UiTime{1}, UiTime{2.5}, WindowSize{800, 450},
             Upload{5'000'000}, Clock{true, 1.5}, Clock{true, 2}, Clock{false, 3.25}})
        stats.record(event);
    // Reasons are sorted by count and then by name, and five are kept: b, c, d and f occur once
    // each, so f drops out.
    for (const char* reason : {"f", "e", "z", "d", "z", "b", "c", "z", "e"})
        stats.record(Repaint{reason});

    EXPECT_EQ(stats.take_report(at(10.99)), std::nullopt);
    // Two seconds have passed: 2 UI times make 1.0 frames/s with a mean of (1 + 2.5) / 2 = 1.75
    // ms, and 3 pictures make 1.5/s. Sizes and the deck's state are the last ones recorded, while
    // the clock runs from the first to the last.
    EXPECT_EQ(stats.take_report(at(12)),
              "frames 1.0/s, pictures 1.5/s, uploads 0.5/s 2.5 MB/s, picture 1280x720 in window 800x450, path MF, "
              "deck paused clock 1.50s -> 3.25s, ms/frame: decode 0.00 decimate 0.00 prep 0.00 ui 1.75, "
              "repaint: [z x3; e x2; b x1; c x1; d x1]");
    EXPECT_EQ(stats.take_report(at(12.99)), std::nullopt);
    EXPECT_EQ(stats.take_report(at(13)),
              "frames 0.0/s, pictures 0.0/s, uploads 0.0/s 0.0 MB/s, picture - in window -, path none, "
              "deck none open, ms/frame: decode 0.00 decimate 0.00 prep 0.00 ui 0.00, repaint: []");
}

TEST(Stats, OnceStartedTheFramesLogWhatAllThreadsRecorded) {
    const CapturedLog log;
    const std::source_location causes[] = {std::source_location::current()};
    const auto run_frame = [&] { report_frame_stats({"Test GPU", monotonic_now(), Clock{true, 4}, causes}); };

    // Recorded too early, so it is dropped: the report below still has "-" for the window.
    record_stats(WindowSize{1, 1});
    run_frame();
    EXPECT_THAT(log.lines(), testing::IsEmpty());

    start_stats();
    ASSERT_TRUE(eventually([&] {
        // The future's destructor waits for the thread, so no recording outlasts its round.
        const auto other_thread = std::async(std::launch::async, record_stats, Picture{4, 3});
        run_frame();
        return log.lines().size() > 2;
    }));
    EXPECT_THAT(log.lines(),
                testing::ElementsAre("debug stillreel::stats: stats: stats on",
                                     "debug stillreel::stats: stats: gpu Test GPU",
                                     AllOf(HasSubstr("stats: stats: frames "), HasSubstr("in window -"),
                                           HasSubstr("deck playing clock 4.00s"),
                                           HasSubstr(std::format("[stats_test.cpp:{}  x", causes[0].line())))));
}

} // namespace
} // namespace stillreel

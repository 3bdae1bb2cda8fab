/*
 * Shares one `Stats` object across the process behind a mutex and logs its reports. Events may
 * come in through `record_stats` at any time, but only `report_frame_stats` asks for a report, so
 * a period lasts longer while no frames are drawn.
 */
#include "app/stats/stats.h"

#include "kit/base/environment.h"
#include "kit/base/log.h"
#include "kit/base/text.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace stillreel {
namespace {

constexpr std::string_view LOG_TARGET = "stillreel::stats";

struct SharedStats {
    std::mutex mutex;
    Stats stats{monotonic_now()};
    bool header_logged = false;
};

SharedStats& shared_stats() {
    // A local static is built once even when threads race for it, and its period starts at that
    // moment.
    static SharedStats shared;
    return shared;
}

std::string repaint_reason(const std::source_location& cause) {
    return std::format("{}:{} ", split(cause.file_name(), "/\\").back(), cause.line());
}

} // namespace

bool stats_requested() {
    return environment_text("STILLREEL_STATS") == "1";
}

void start_stats() {
    shared_stats(); // The first period begins now.
    STATS_ON = true;
    log_debug(LOG_TARGET, "stats: stats on");
}

void record_stats(const StatsEvent& event) {
    if (!STATS_ON)
        return;
    SharedStats& shared = shared_stats();
    const std::lock_guard lock(shared.mutex);
    shared.stats.record(event);
}

void report_frame_stats(const FrameStats& frame) {
    if (!STATS_ON)
        return;
    SharedStats& shared = shared_stats();
    // One lock covers the whole frame, so its events land in the same period. They go to
    // `shared.stats` directly, because `record_stats` would lock the same mutex again on this
    // thread.
    const std::lock_guard lock(shared.mutex);
    if (!std::exchange(shared.header_logged, true))
        log_debug(LOG_TARGET, "stats: gpu {}", frame.gpu_description);

    const Instant now = monotonic_now();
    const std::chrono::duration<double, std::milli> frame_time = now - frame.start;
    shared.stats.record(stats_event::UiTime{std::max(frame_time.count(), 0.0)});
    if (frame.clock)
        shared.stats.record(*frame.clock);
    for (const std::source_location& cause : frame.repaint_causes)
        shared.stats.record(stats_event::Repaint{repaint_reason(cause)});

    // Asked last, so that the report counts this frame too.
    if (const std::optional<std::string> report = shared.stats.take_report(now))
        log_debug(LOG_TARGET, "stats: {}", *report);
}

} // namespace stillreel

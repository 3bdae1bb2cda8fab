#pragma once

#include "app/stats/accumulator.h"

#include <atomic>
#include <source_location>
#include <span>
#include <string_view>

// The process-wide performance statistics, logged once a second.
namespace stillreel {

/// Set by `start_stats`, for good.
inline std::atomic<bool> STATS_ON = false;

/// Whether STILLREEL_STATS asks for statistics.
bool stats_requested();

/// Call once the logger is installed.
void start_stats();

/// Any thread may call. Does nothing while statistics are off.
void record_stats(const StatsEvent& event);

/// What the statistics want to know of a frame of the main window.
struct FrameStats {
    /// Logged with the first frame.
    std::string_view gpu_description;
    Instant start;
    /// Of the insert's clip while an insert is active, else of the main video; none without that deck.
    std::optional<stats_event::Clock> clock;
    /// Where the repaint was asked for.
    std::span<const std::source_location> repaint_causes;
};

/// Records a frame that ends now, and logs the report when one is due. Does nothing while statistics are off.
void report_frame_stats(const FrameStats& frame);

} // namespace stillreel

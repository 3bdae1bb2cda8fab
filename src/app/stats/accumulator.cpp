/*
 * Gathers performance events into counters and turns them into one line of text per period.
 * `record` counts or sums some kinds of event, and of sizes and clocks it keeps the latest.
 * `take_report` ends a period by replacing the whole object, so nothing carries over, not even the
 * last known sizes. There is no lock here, so callers on several threads must bring their own.
 */
#include "app/stats/accumulator.h"

#include "kit/base/overloaded.h"
#include "kit/base/text.h"

#include <algorithm>
#include <format>
#include <ranges>
#include <utility>
#include <vector>

namespace stillreel {
namespace {

constexpr Seconds REPORT_PERIOD{1};
constexpr std::size_t REPORTED_REASONS = 5;
constexpr double BYTES_PER_MEGABYTE = 1e6;

template <class Size>
std::string size_text(const std::optional<Size>& size) {
    // A dash stands for a size that no event of this period gave.
    return size ? std::format("{}x{}", size->width, size->height) : "-";
}

} // namespace

void Stats::record(const StatsEvent& event) {
    std::visit(Overloaded{
                   [&](const stats_event::Picture& picture) {
                       ++pictures_;
                       picture_size_ = picture;
                   },
                   [&](const stats_event::UiTime& time) {
                       ++ui_frames_;
                       ui_ms_ += time.ms;
                   },
                   [&](const stats_event::WindowSize& size) { window_size_ = size; },
                   [&](const stats_event::Upload& upload) {
                       ++uploads_;
                       upload_bytes_ += upload.byte_count;
                   },
                   [&](const stats_event::Repaint& repaint) { ++repaints_[repaint.reason]; },
                   [&](const stats_event::Clock& clock) {
                       // An empty `last_clock_` marks the first clock of the period, whose
                       // position is the start of the range in the report. The assignment below
                       // must therefore come after this test.
                       if (!last_clock_)
                           first_position_ = clock.position;
                       last_clock_ = clock;
                   },
               },
               event);
}

std::optional<std::string> Stats::take_report(Instant now) {
    const Seconds elapsed = now - since_;
    // A period that began at 10.0 gives nothing at 10.4. At 11.25 it is 1.25 s long, and 75 frames
    // in it are reported as 60.0/s. The test also keeps the divisor of the rates from being zero.
    if (elapsed < REPORT_PERIOD)
        return std::nullopt;
    // The old counters move into a temporary that writes the report, while this object starts
    // again at `now`.
    return std::exchange(*this, Stats(now)).report(elapsed);
}

std::string Stats::report(Seconds elapsed) const {
    const auto per_second = [&](double amount) { return amount / elapsed.count(); };
    // Every picture comes from the Media Engine, so the program spends no time of its own on decoding.
    return std::format("frames {:.1f}/s, pictures {:.1f}/s, uploads {:.1f}/s {:.1f} MB/s, picture {} in window {}, "
                       "path {}, deck {}, ms/frame: decode 0.00 decimate 0.00 prep 0.00 ui {:.2f}, repaint: [{}]",
                       per_second(ui_frames_), per_second(pictures_), per_second(uploads_),
                       per_second(upload_bytes_ / BYTES_PER_MEGABYTE), size_text(picture_size_),
                       size_text(window_size_), pictures_ > 0 ? "MF" : "none", clock_text(),
                       ui_frames_ > 0 ? ui_ms_ / ui_frames_ : 0.0, repaints_text());
}

std::string Stats::clock_text() const {
    if (!last_clock_)
        return "none open";
    return std::format("{} clock {:.2f}s -> {:.2f}s", last_clock_->playing ? "playing" : "paused", first_position_,
                       last_clock_->position);
}

std::string Stats::repaints_text() const {
    using Reason = std::pair<std::string, std::uint32_t>;
    std::vector<Reason> reasons(repaints_.begin(), repaints_.end());
    // The map yields the reasons in the order of their text, and a stable sort keeps that order
    // among equal counts: a with 3, b with 5 and c with 3 come out as b, a, c.
    std::ranges::stable_sort(reasons, std::greater(), &Reason::second);
    std::vector<std::string> texts;
    for (const auto& [reason, count] : reasons | std::views::take(REPORTED_REASONS))
        texts.push_back(std::format("{} x{}", reason, count));
    return join(texts, "; ");
}

} // namespace stillreel

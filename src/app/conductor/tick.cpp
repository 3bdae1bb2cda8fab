/*
 * Moves the conductor on by one step, in a fixed order. Commands and finished loads come first, so
 * that the rest of the tick works on the decks now open. The clocks then decide whether an insert
 * starts, errors are gathered, and the End-at plan, the rewind and the active insert move on. The
 * view goes out last and so shows the outcome of the whole tick. All steps share the `Conductor`,
 * and the values kept from the previous tick reveal a wake-up, a video that ended or a view that
 * changed.
 */
#include "app/conductor/tick.h"

#include "app/conductor/dispatch.h"
#include "app/conductor/end_at_plan.h"
#include "app/conductor/inserts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stillreel {
namespace {

/// An insert starts this early, so that it has faded in at its time.
constexpr double LOOK_AHEAD_SECONDS = 1;
/// More time asleep than this between two ticks means that the machine has just woken.
constexpr double WAKE_UP_SECONDS = 2;

// A tick takes less than half a frame, so no frame passes between two ticks: at 30 frames a
// second, 0.4 / 30 gives 13.3 ms, and at 60 it gives 6.7 ms.
constexpr double FRAMES_PER_TICK = 0.4;
// The bounds take over above about 133 frames a second and below about 27. At 24, for example,
// 16.7 ms is cut to 15 ms.
constexpr Seconds SHORTEST_INTERVAL{0.003};
constexpr Seconds LONGEST_INTERVAL{0.015};

struct TickClocks {
    ClockReading wall;
    /// By the monotonic clock, since the previous tick.
    std::optional<Seconds> elapsed;
    bool woke_up = false;
};

void drain_commands(Conductor& conductor) {
    // Asked first, so that what the last sender sent is still carried out.
    if (!conductor.commands.has_senders())
        conductor.quit = true;
    while (const std::optional<ConductorCommand> message = conductor.commands.try_receive())
        dispatch_command(conductor, *message);
}

void promote_loaded_videos(Conductor& conductor) {
    // The exchange empties `pending` before the loop, so videos still loading can be put back in
    // their old order while the loop walks the former list. If two are ready in the same tick, the
    // later one replaces the earlier.
    for (std::unique_ptr<Deck>& deck : std::exchange(conductor.pending, {})) {
        const LoadState state = deck->poll();
        if (const auto* failure = std::get_if<Unreadable>(&state)) {
            report_error(conductor, failure->text);
        } else if (std::holds_alternative<Playable>(state)) {
            // Closing comes before the move, because it also drops the End-at plan and the resume
            // flag, which belonged to the old video.
            close_main_video(conductor);
            conductor.main = std::move(deck);
            configure_new_deck(conductor, *conductor.main);
        } else {
            conductor.pending.push_back(std::move(deck));
        }
    }
}

TickClocks read_clocks(Conductor& conductor) {
    TickClocks clocks{.wall = conductor.setup.wall_clock()};
    const Instant now = conductor.setup.monotonic_clock();
    // The first tick has no earlier reading and leaves `elapsed` empty. A clock that seems to step
    // back counts as no time passed.
    if (const std::optional<Instant> before = std::exchange(conductor.last_monotonic, now))
        clocks.elapsed = std::max(now - *before, Seconds::zero());
    if (const std::optional<double> asleep = conductor.setup.asleep_clock()) {
        // A failed reading leaves the last good one in place for the next comparison. A rise from
        // 100 to 103.5 seconds asleep is a wake-up; a rise of exactly 2 is not.
        const std::optional<double> before = std::exchange(conductor.last_asleep, asleep);
        clocks.woke_up = before && *asleep - *before > WAKE_UP_SECONDS;
    }
    return clocks;
}

/// An insert that comes due when it cannot start is lost for the day.
void start_due_insert(Conductor& conductor, const TickClocks& clocks) {
    // Asked before the conditions below are tested, so that the schedule advances in every tick,
    // even while an insert is active. At 11:59:59 it is shown 12:00:00.
    const std::optional<std::size_t> due = schedule_tick(conductor.schedule, clocks.wall.shifted(LOOK_AHEAD_SECONDS),
                                                         clocks.elapsed, conductor.settings.inserts);
    if (due && !conductor.active_insert && !clocks.woke_up)
        start_insert(conductor, *due);
}

void collect_errors(Conductor& conductor) {
    // Takes the deck's error, if there is one, and tells whether it did. A null deck has none.
    const auto collect = [&](Deck* deck) {
        const std::optional<std::string> text = deck ? deck->take_error() : std::nullopt;
        if (text)
            report_error(conductor, *text);
        return text.has_value();
    };
    collect(conductor.main.get());
    for (const ClipSlot& slot : conductor.clip_slots)
        collect(slot.playable());
    // An error of the main video or of a prepared clip is only reported; one of the active clip
    // also makes the insert end.
    if (collect(active_clip(conductor)))
        skip_insert(conductor);
}

/// Only a video that played to its end is rewound, not one that the user moved there.
void rewind_ended_video(Conductor& conductor) {
    // Returns before the exchange below, so the watch keeps its value through an insert, during
    // which the main video is paused.
    if (!conductor.main || conductor.active_insert)
        return;
    const bool playing = conductor.main->is_playing();
    // Updated whatever the setting says, so that switching `rewind_at_end` on later does not act
    // on an old stop.
    const bool was_playing = std::exchange(conductor.rewind_watch, playing);
    if (was_playing && !playing && conductor.main->is_ended() && conductor.settings.rewind_at_end)
        conductor.main->seek(0);
}

std::optional<DeckView> deck_view(Deck* deck) {
    if (!deck)
        return std::nullopt;
    DeckView view{.name = deck->name(),
                  .position = deck->position(),
                  .duration = deck->duration(),
                  .video_size = deck->video_size(),
                  .playing = deck->is_playing()};
    // Serial and picture come from a single call, so that they belong to each other.
    LatestPicture latest = deck->picture();
    view.picture_serial = latest.serial;
    view.picture = std::move(latest.picture);
    return view;
}

void publish_view(Conductor& conductor) {
    const std::optional<ActiveInsert>& insert = conductor.active_insert;
    ConductorView view{
        .main = deck_view(conductor.main.get()),
        .insert = deck_view(active_clip(conductor)),
        .error = conductor.error,
        .end_at = end_at_view(conductor),
        .insert_alpha = insert ? insert->alpha : 0,
        .volume = conductor.volume,
        .insert_active = insert.has_value(),
        .insert_showing = insert && insert->phase == InsertPhase::Playing,
        .muted = conductor.muted,
    };
    // Made before the store, which moves the view away.
    ViewSummary summary = summarize(view);
    conductor.view->store(std::move(view));
    if (summary != conductor.last_summary) {
        conductor.last_summary = std::move(summary);
        // Called after the store, so that the repaint it asks for finds the new view.
        conductor.setup.repaint();
    }
}

} // namespace

void conductor_tick(Conductor& conductor) {
    drain_commands(conductor);
    promote_loaded_videos(conductor);
    poll_clip_slots(conductor);
    const TickClocks clocks = read_clocks(conductor);
    // Stopped before the later steps, so that an insert interrupted by sleep does not play on
    // after the wake-up.
    if (clocks.woke_up)
        stop_insert(conductor);
    start_due_insert(conductor, clocks);
    prepare_upcoming_clips(conductor, clocks.wall.secs);
    collect_errors(conductor);
    steer_end_at(conductor);
    rewind_ended_video(conductor);
    advance_insert(conductor);
    publish_view(conductor);
}

Seconds tick_interval(const Conductor& conductor) {
    double frame_rate = 0;
    for (Deck* deck : {conductor.main.get(), active_clip(conductor)}) {
        // The fastest playing deck sets the pace. `fmax` passes over a NaN, so an unknown rate of
        // that kind leaves the value at 0.
        if (deck && deck->is_playing())
            frame_rate = std::fmax(frame_rate, deck->frame_rate());
    }
    // Zero means that nothing plays or no rate is known. An infinite rate would divide to 0 and be
    // clamped to the shortest sleep, so it is caught here too.
    if (frame_rate == 0 || std::isinf(frame_rate))
        return LONGEST_INTERVAL;
    return std::clamp(Seconds(FRAMES_PER_TICK / frame_rate), SHORTEST_INTERVAL, LONGEST_INTERVAL);
}

} // namespace stillreel

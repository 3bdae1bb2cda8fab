#include "app/conductor/inserts.h"

#include "kit/base/text.h"
#include "kit/i18n/translate.h"

#include <algorithm>
#include <utility>

namespace stillreel {
namespace {

constexpr double PREPARE_WITHIN_SECONDS = 60;
constexpr double CLOSE_BEYOND_SECONDS = 120;
constexpr Seconds CLIP_PATIENCE{30};
constexpr Seconds FADE_TIME{1};
constexpr Seconds STALL_TIME{5};

ClipSlot open_clip(const ConductorSetup& setup, const Insert& insert) {
    if (!insert.builtin)
        return ClipSlot(setup.factory->open(insert.path));
    if (setup.builtin_clip)
        return ClipSlot(setup.factory->open(*setup.builtin_clip));
    return ClipSlot(
        Unreadable{translate_fill("The built-in clip was not found: {}.", path_text(setup.expected_builtin_clip))});
}

void prepare_insert_clip(Conductor& conductor, std::size_t index) {
    if (conductor.clip_slots[index].empty())
        conductor.clip_slots[index] = open_clip(conductor.setup, conductor.settings.inserts[index]);
}

void finish_insert(Conductor& conductor) {
    // A video can run out while its sound falls for the pause. Playing it then would start it over.
    if (conductor.active_insert->main_was_playing && !conductor.main->is_ended())
        conductor.main->play();
    // The clip is silent by now, and the main video should not wait for its engine to shut down.
    stop_insert(conductor);
}

void enter_phase(ActiveInsert& insert, InsertPhase phase, Instant now) {
    insert.phase = phase;
    insert.phase_start = now;
}

/// Rises smoothly from 0 to exactly 1.
float fade_progress(Seconds elapsed) {
    const double x = std::clamp(elapsed / FADE_TIME, 0.0, 1.0);
    return static_cast<float>(x * x * (3 - 2 * x));
}

void wait_for_clip(Conductor& conductor, ActiveInsert& insert, Instant now) {
    if (const Unreadable* failure = insert.clip.unreadable()) {
        report_error(conductor, failure->text);
        finish_insert(conductor);
    } else if (insert.done || now - insert.phase_start > CLIP_PATIENCE) {
        finish_insert(conductor);
    } else if (insert.clip.playable()) {
        enter_phase(insert, InsertPhase::FadeIn, now);
    }
}

/// The clip stands on its first picture until it is fully visible.
void fade_in(ActiveInsert& insert, Instant now) {
    insert.alpha = fade_progress(now - insert.phase_start);
    if (now - insert.phase_start < FADE_TIME)
        return;
    enter_phase(insert, InsertPhase::Playing, now);
    if (!insert.done)
        insert.clip.playable()->play();
}

bool has_stalled(Deck& clip, std::optional<StallWatch>& watch, Instant now) {
    if (!clip.is_playing()) {
        watch.reset();
        return false;
    }
    const double position = clip.position();
    if (!watch || watch->position != position)
        watch = StallWatch{position, now};
    return now - watch->since > STALL_TIME;
}

void watch_clip(Conductor& conductor, ActiveInsert& insert, Instant now) {
    Deck& clip = *insert.clip.playable();
    if (has_stalled(clip, insert.stall_watch, now))
        skip_insert(conductor);
    if (insert.done || clip.is_ended())
        enter_phase(insert, InsertPhase::FadeOut, now);
}

void fade_out(Conductor& conductor, ActiveInsert& insert, Instant now) {
    insert.alpha = 1 - fade_progress(now - insert.phase_start);
    if (now - insert.phase_start >= FADE_TIME)
        finish_insert(conductor);
}

} // namespace

void prepare_upcoming_clips(Conductor& conductor, double secs) {
    for (std::size_t index = 0; index < conductor.settings.inserts.size(); ++index) {
        const Insert& insert = conductor.settings.inserts[index];
        if (!insert.enabled || (conductor.active_insert && conductor.active_insert->insert == insert))
            continue;
        const double ahead = seconds_until(insert.time, secs);
        if (ahead <= PREPARE_WITHIN_SECONDS)
            prepare_insert_clip(conductor, index);
        else if (ahead > CLOSE_BEYOND_SECONDS)
            conductor.clip_slots[index] = {};
    }
}

void poll_clip_slots(Conductor& conductor) {
    const auto poll = [&](ClipSlot& slot) {
        if (Deck* deck = slot.poll())
            configure_new_deck(conductor, *deck);
    };
    std::ranges::for_each(conductor.clip_slots, poll);
    if (conductor.active_insert)
        poll(conductor.active_insert->clip);
}

void start_insert(Conductor& conductor, std::size_t index) {
    const bool main_plays = conductor.main && conductor.main->is_playing();
    if (!main_plays && conductor.settings.idle == IdleMode::Skip)
        return;
    if (conductor.main)
        conductor.main->pause();
    prepare_insert_clip(conductor, index);
    conductor.active_insert = ActiveInsert{
        .insert = conductor.settings.inserts[index],
        .clip = std::exchange(conductor.clip_slots[index], {}),
        .phase_start = conductor.setup.monotonic_clock(),
        .main_was_playing = main_plays,
    };
}

void advance_insert(Conductor& conductor) {
    if (!conductor.active_insert)
        return;
    ActiveInsert& insert = *conductor.active_insert;
    const Instant now = conductor.setup.monotonic_clock();
    switch (insert.phase) {
    case InsertPhase::WaitingForClip: return wait_for_clip(conductor, insert, now);
    case InsertPhase::FadeIn: return fade_in(insert, now);
    case InsertPhase::Playing: return watch_clip(conductor, insert, now);
    case InsertPhase::FadeOut: return fade_out(conductor, insert, now);
    }
}

void skip_insert(Conductor& conductor) {
    if (conductor.active_insert)
        conductor.active_insert->done = true;
    if (Deck* clip = active_clip(conductor))
        clip->pause();
}

void stop_insert(Conductor& conductor) {
    if (!conductor.active_insert)
        return;
    if (Deck* clip = active_clip(conductor))
        clip->stop();
    conductor.active_insert.reset();
    conductor.setup.repaint();
}

} // namespace stillreel

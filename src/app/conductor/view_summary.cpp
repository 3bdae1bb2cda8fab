/*
 * Reduces a view to the values that `publish_view` compares with those of the previous tick. Parts
 * that the view lacks stay empty in the summary, so opening or closing a deck counts as a change
 * in itself.
 */
#include "app/conductor/view_summary.h"

namespace stillreel {
namespace {

DeckSummary summarize_deck(const DeckView& deck) {
    // The serial counts only along with a picture, and the position only while paused: a seek from
    // 12.5 to 13 in a paused video changes the summary, the same step during playback does not.
    return {
        .picture_serial = deck.picture ? std::optional(deck.picture_serial) : std::nullopt,
        .paused_position = deck.playing ? std::nullopt : std::optional(ExactNumber{deck.position}),
        .name = deck.name,
        .video_size = deck.video_size,
        .duration = {deck.duration},
        .playing = deck.playing,
    };
}

EndAtSummary summarize_end_at(const EndAtView& end_at) {
    // Of the forecast only the clamp is kept, along with the target and the rate in force.
    return {end_at.target_day, end_at.target_secs, end_at.adjust_speed, {end_at.applied_rate}, end_at.clamp};
}

} // namespace

ViewSummary summarize(const ConductorView& view) {
    return {
        .error_serial = view.error.transform([](const PlaybackError& error) { return error.serial; }),
        .main = view.main.transform(summarize_deck),
        .insert = view.insert.transform(summarize_deck),
        .end_at = view.end_at.transform(summarize_end_at),
        .insert_alpha = {view.insert_alpha},
        .volume = {view.volume},
        .insert_active = view.insert_active,
        .insert_showing = view.insert_showing,
        .muted = view.muted,
    };
}

} // namespace stillreel

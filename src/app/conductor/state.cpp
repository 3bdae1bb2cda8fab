/*
 * Keeps the conductor's decks in step with its state. The conductor holds the target size, volume
 * and mute, and the decks only receive them: `configure_new_deck` serves a deck that has just
 * opened, `apply_volume_and_mute` those already open. Errors and the closing of the main video
 * pass through here too.
 */
#include "app/conductor/state.h"

#include <utility>

namespace stillreel {
namespace {

void set_sound(const Conductor& conductor, Deck& deck) {
    // Whatever is not in `conductor.main` counts as an insert, so a new main deck must be stored
    // there before this runs, or `insert_muted` would silence it.
    const bool is_insert = &deck != conductor.main.get();
    deck.set_volume(conductor.volume);
    deck.set_muted(conductor.muted || (is_insert && conductor.settings.insert_muted));
}

} // namespace

void report_error(Conductor& conductor, std::string text) {
    // The serial rises even when the text repeats, so the same error twice still shows as a new
    // one.
    conductor.error = PlaybackError{conductor.error ? conductor.error->serial + 1 : 1, std::move(text)};
}

Deck* active_clip(const Conductor& conductor) {
    return conductor.active_insert ? conductor.active_insert->clip.playable() : nullptr;
}

std::vector<Deck*> all_decks(const Conductor& conductor) {
    std::vector<Deck*> decks{conductor.main.get(), active_clip(conductor)};
    for (const ClipSlot& slot : conductor.clip_slots)
        decks.push_back(slot.playable());
    std::erase(decks, nullptr);
    return decks;
}

void apply_volume_and_mute(const Conductor& conductor) {
    for (Deck* deck : all_decks(conductor))
        set_sound(conductor, *deck);
}

void configure_new_deck(const Conductor& conductor, Deck& deck) {
    deck.set_target_size(conductor.target_size.width, conductor.target_size.height);
    set_sound(conductor, deck);
}

void close_main_video(Conductor& conductor) {
    if (conductor.main)
        conductor.main->stop();
    conductor.main.reset();
    // Cleared so that the next video, not yet playing, is not taken for one that has just stopped.
    conductor.rewind_watch = false;
    conductor.end_at.reset();
    // The end of the insert must not start a video that nobody has played yet.
    if (conductor.active_insert)
        conductor.active_insert->main_was_playing = false;
}

} // namespace stillreel

#include "app/conductor/dispatch.h"

#include "app/conductor/end_at_plan.h"
#include "app/conductor/inserts.h"
#include "kit/base/overloaded.h"
#include "kit/i18n/language.h"

#include <algorithm>

namespace stillreel {
namespace {

/// The deck that playing, pausing and seeking act on, if any. During an insert that is never the main video.
Deck* claim_target_deck(Conductor& conductor) {
    if (!conductor.active_insert)
        return conductor.main.get();
    ActiveInsert& insert = *conductor.active_insert;
    insert.stall_watch.reset();
    return insert.phase == InsertPhase::Playing && !insert.done ? insert.clip.playable() : nullptr;
}

void control(Deck& deck, command::TogglePlay) {
    if (deck.is_playing())
        deck.pause();
    else
        deck.play();
}

void control(Deck& deck, command::Play) {
    deck.play();
}

void control(Deck& deck, command::Pause) {
    deck.pause();
}

void control(Deck& deck, command::Seek seek) {
    deck.seek(seek.position);
}

void control(Deck& deck, command::SeekBy seek) {
    deck.seek(std::min(deck.duration(), std::max(0.0, deck.position() + seek.delta)));
}

void open_video(Conductor& conductor, const std::filesystem::path& path) {
    stop_insert(conductor);
    conductor.pending.push_back(conductor.setup.factory->open(path));
}

void close_video(Conductor& conductor) {
    stop_insert(conductor);
    conductor.pending.clear();
    close_main_video(conductor);
}

bool same_settings(Settings a, const Settings& b) {
    if (same_language(a.language, b.language))
        a.language = b.language;
    return a == b;
}

void update_settings(Conductor& conductor, const Settings& settings) {
    if (same_settings(conductor.settings, settings))
        return;
    conductor.settings = settings;
    conductor.clip_slots = std::vector<ClipSlot>(settings.inserts.size());
    apply_volume_and_mute(conductor);
}

void set_volume(Conductor& conductor, float volume) {
    conductor.volume = std::clamp(volume, 0.0f, 1.0f);
    apply_volume_and_mute(conductor);
}

void set_muted(Conductor& conductor, bool muted) {
    conductor.muted = muted;
    apply_volume_and_mute(conductor);
}

void set_target_size(Conductor& conductor, command::SetTargetSize size) {
    conductor.target_size = size;
    for (Deck* deck : all_decks(conductor))
        deck->set_target_size(size.width, size.height);
}

} // namespace

void dispatch_command(Conductor& conductor, const ConductorCommand& message) {
    std::visit(Overloaded{
                   [&](const command::Open& open) { open_video(conductor, open.path); },
                   [&](const command::SetVolume& set) { set_volume(conductor, set.volume); },
                   [&](const command::SetMuted& set) { set_muted(conductor, set.muted); },
                   [&](const command::UpdateSettings& update) { update_settings(conductor, update.settings); },
                   [&](const command::SetTargetSize& size) { set_target_size(conductor, size); },
                   [&](const command::SkipInsert&) { skip_insert(conductor); },
                   [&](const command::EndAt& target) { start_end_at(conductor, target); },
                   [&](const command::ClearEndAt&) { clear_end_at(conductor); },
                   [&](const command::CloseVideo&) { close_video(conductor); },
                   [&](const command::Quit&) { conductor.quit = true; },
                   [&](const auto& playback_command) {
                       if (Deck* deck = claim_target_deck(conductor))
                           control(*deck, playback_command);
                   },
               },
               message);
}

} // namespace stillreel

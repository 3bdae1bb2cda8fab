#pragma once

#include "app/conductor/clip_slot.h"
#include "app/conductor/conductor.h"
#include "app/conductor/view_summary.h"
#include "core/schedule.h"

#include <memory>
#include <optional>
#include <vector>

// What the conductor's thread owns. Nothing else touches it, apart from the two ends of `ConductorLink`.
namespace stillreel {

enum class InsertPhase : std::uint8_t { WaitingForClip, FadeIn, Playing, FadeOut };

/// Where a playing clip stands, and since when.
struct StallWatch {
    double position = 0;
    Instant since;
};

/// Holds its own copy of the insert, and its clip, so that no change of the settings can disturb it.
struct ActiveInsert {
    Insert insert;
    /// Playable in every phase after the first.
    ClipSlot clip;
    InsertPhase phase = InsertPhase::WaitingForClip;
    Instant phase_start;
    float alpha = 0;
    /// The main video that is open now played when the insert began.
    bool main_was_playing = false;
    /// Skipped, stalled or failed: it is to end.
    bool done = false;
    std::optional<StallWatch> stall_watch;
};

struct EndAtPlan {
    command::EndAt target;
    double applied_rate = 1;
    /// The main video has played since the plan was made.
    bool seen_playing = false;
};

struct Conductor {
    ConductorSetup setup;
    Receiver<ConductorCommand> commands;
    std::shared_ptr<SharedView> view = std::make_shared<SharedView>();
    std::optional<ViewSummary> last_summary;
    std::optional<PlaybackError> error;
    bool quit = false;

    Settings settings;
    command::SetTargetSize target_size{1920, 1080};
    float volume = 1;
    bool muted = false;

    std::unique_ptr<Deck> main;
    /// Videos that are loading to replace the main one, oldest first.
    std::vector<std::unique_ptr<Deck>> pending;
    /// The main video played in the previous tick.
    bool rewind_watch = false;
    /// Only ever with a main video.
    std::optional<EndAtPlan> end_at;

    ScheduleState schedule;
    std::optional<Instant> last_monotonic;
    std::optional<double> last_asleep;
    /// One for each of the settings' inserts.
    std::vector<ClipSlot> clip_slots;
    std::optional<ActiveInsert> active_insert;
};

void report_error(Conductor& conductor, std::string text);

/// The clip of the active insert, once it is playable.
Deck* active_clip(const Conductor& conductor);

/// The main video, the active insert's clip and the prepared clips, as far as they are playable.
std::vector<Deck*> all_decks(const Conductor& conductor);

void apply_volume_and_mute(const Conductor& conductor);

/// Hands a deck that has just become playable the size, volume and mute in force.
void configure_new_deck(const Conductor& conductor, Deck& deck);

/// Stops and drops the main video, if there is one, and all that was planned for it.
void close_main_video(Conductor& conductor);

} // namespace stillreel

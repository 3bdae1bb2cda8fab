#pragma once

#include "core/end_at.h"
#include "core/picture.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace stillreel {

/// One open video as the interface sees it. Times are seconds.
struct DeckView {
    std::string name;
    double position = 0;
    double duration = 0;
    VideoSize video_size;
    /// The number of pictures that the deck has made.
    std::uint64_t picture_serial = 0;
    SharedPicture picture;
    bool playing = false;
};

struct PlaybackError {
    /// 1 for the first error of the run, and one more for each further one.
    std::uint64_t serial = 0;
    std::string text;
};

/// The End-at plan in force, with its forecast as of this tick.
struct EndAtView : EndAtForecast {
    /// The rate that the main video plays at. It follows `rate` in steps.
    double applied_rate = 1;
    std::int64_t target_day = 0;
    std::uint32_t target_secs = 0;
    bool adjust_speed = false;
};

/// All that the interface draws from.
struct ConductorView {
    std::optional<DeckView> main;
    /// The clip of the active insert; none while the insert waits for it.
    std::optional<DeckView> insert;
    /// The latest one; never cleared.
    std::optional<PlaybackError> error;
    std::optional<EndAtView> end_at;
    /// The opacity of the insert's picture over the main one.
    float insert_alpha = 0;
    float volume = 1;
    /// From the start of an insert, before its clip is ready, to its end.
    bool insert_active = false;
    /// The insert has faded in and does not fade out yet.
    bool insert_showing = false;
    bool muted = false;

    /// Nothing is open and no insert is active. A video that is still loading does not count.
    bool idle() const { return !main && !insert_active; }

    /// The deck that the controls act on: the insert's while one is active, else the main one. Null without it.
    const DeckView* shown_deck() const {
        const std::optional<DeckView>& deck = insert_active ? insert : main;
        return deck ? &*deck : nullptr;
    }
};

/// The view between threads: the conductor stores one every tick, and any thread may take a copy.
class SharedView {
public:
    ConductorView load() const;
    void store(ConductorView view);

private:
    mutable std::mutex mutex_;
    ConductorView view_;
};

} // namespace stillreel

/*
 * Runs a conductor in simulated time, on decks that follow scripts. `send` queues a command and
 * ticks with no time passing, and `run` splits a span into short ticks; both end in `tick`, which
 * moves the clocks, then the decks, then the conductor, and notes a clip that has just become
 * active. A deck and the test share one `DeckState`, so either side sees at once what the other
 * changed.
 */
#include "simulation.h"

#include "core/paths.h"

#include <algorithm>
#include <format>
#include <utility>

namespace stillreel {
namespace {

class ScriptedDeck : public Deck {
public:
    ScriptedDeck(std::string name, std::shared_ptr<DeckState> state)
        : name_(std::move(name)), state_(std::move(state)) {}
    // Leaves its mark in the shared state, by which a test can see that the conductor let go of
    // the deck and `ScriptedDecks` knows to stop advancing it.
    ~ScriptedDeck() override {
        state_->closed = true;
        state_->playing = false;
    }

    std::string name() override { return name_; }
    // Loading comes before the verdict, so an unreadable file with a load time fails when that
    // time is over and not at once.
    LoadState poll() override {
        if (state_->script.load_time > 0)
            return Loading{};
        return state_->script.unreadable ? LoadState(Unreadable{"cannot read " + name_}) : Playable{};
    }
    double duration() override { return state_->script.duration; }
    VideoSize video_size() override { return {1280, 720}; }
    // Starting after the end begins again from 0. Each call counts in `plays`, even if the deck is
    // already playing.
    void play() override {
        if (state_->ended)
            seek(0);
        state_->playing = true;
        ++state_->plays;
    }
    void pause() override { state_->playing = false; }
    void stop() override { state_->playing = false; }
    // Unclamped, so that a test sees what was asked for.
    void seek(double seconds) override {
        state_->position = seconds;
        state_->ended = false;
    }
    double position() override { return state_->position; }
    bool is_playing() override { return state_->playing; }
    bool is_ended() override { return state_->ended; }
    void set_volume(float volume) override { state_->volume = volume; }
    void set_muted(bool muted) override { state_->muted = muted; }
    void set_target_size(std::uint64_t width, std::uint64_t) override { state_->target_width = width; }
    void set_rate(double rate) override {
        state_->rate = rate;
        ++state_->rate_changes;
    }
    double frame_rate() override { return state_->script.frame_rate; }
    LatestPicture picture() override { return state_->picture; }
    // Takes the error out of the state, so one error is reported once.
    std::optional<std::string> take_error() override { return std::exchange(state_->error, std::nullopt); }

private:
    std::string name_;
    std::shared_ptr<DeckState> state_;
};

} // namespace

// The load time runs down even while the deck doesn't play. A film of 2 seconds at 1.5 that
// advances by 1 stops at 2, ended and no longer playing. With `stalls_at` below the duration the
// position sticks there while the deck still says that it plays.
void DeckState::advance(double seconds) {
    script.load_time -= seconds;
    if (!playing)
        return;
    position = std::min(position + seconds * rate, script.stalls_at.value_or(script.duration));
    ended = position >= script.duration;
    playing = !ended;
}

std::unique_ptr<Deck> ScriptedDecks::open(const std::filesystem::path& path) {
    // The display name is the key for scripts and states. A name without a script gets a default
    // one.
    const std::string name = display_name(path);
    // The state takes a copy of the script, so a later change to `scripts` affects later openings
    // and not this deck.
    const auto state = std::make_shared<DeckState>(scripts[name]);
    opened[name].push_back(state);
    alive_.push_back(state);
    return std::make_unique<ScriptedDeck>(name, state);
}

void ScriptedDecks::advance(double seconds) {
    // Forgets closed decks before time moves. Their states live on in `opened`.
    std::erase_if(alive_, [](const auto& state) { return state->closed; });
    for (const auto& state : alive_)
        state->advance(seconds);
}

Simulation::Simulation(double start) : wall(start) {
    // The callbacks hold `this`, so the simulation must stay at the address where it was built.
    conductor.setup = {
        .factory = decks,
        .repaint = [this] { ++repaints; },
        .wall_clock = [this] { return wall_reading(); },
        .monotonic_clock = [this] { return Instant(Seconds(monotonic)); },
        .asleep_clock = [this] { return asleep; },
        .builtin_clip = "silence",
        .expected_builtin_clip = "app/silence",
    };
}

void Simulation::send(ConductorCommand command) {
    commands.send(std::move(command));
    tick(0);
}

void Simulation::set_inserts(std::vector<Insert> inserts) {
    // Starts from the conductor's current settings, so the other settings keep their values.
    Settings settings = conductor.settings;
    settings.inserts = std::move(inserts);
    send(command::UpdateSettings{settings});
}

DeckState& Simulation::play(const std::string& name, double duration) {
    script(name).duration = duration;
    // The file must have become the main video before Play arrives, so its script should have no
    // load time.
    send(command::Open{name});
    send(command::Play{});
    return deck(name);
}

void Simulation::tick(double seconds) {
    // Time moves before the conductor ticks, so it sees the clocks and decks as they are at the
    // end of the step.
    wall += seconds;
    monotonic += seconds;
    decks->advance(seconds);

    // Only a step from no clip to a clip is noted. A clip that is active through many ticks gives
    // one entry.
    const bool showed_clip = active_clip(conductor) != nullptr;
    conductor_tick(conductor);
    if (Deck* clip = active_clip(conductor); clip && !showed_clip) {
        const auto [day, secs] = wall_reading();
        // The fraction of a second is cut off, so a clip that begins at 09:00:00.5 on the first
        // day is noted as "0 09:00:00" and its name.
        const std::chrono::hh_mm_ss time(std::chrono::seconds(static_cast<int>(secs)));
        shown_inserts.push_back(std::format("{} {} {}", day - FIRST_DAY, time, clip->name()));
    }
}

void Simulation::run(double seconds) {
    // The last tick is the shorter rest: 0.02 seconds become 0.015625 and 0.004375. Zero or a
    // negative span gives no tick.
    for (; seconds > 0; seconds -= tick_length)
        tick(std::min(seconds, tick_length));
}

void Simulation::sleep(double seconds) {
    // Both clocks go on, and the time asleep grows by the same amount. Nothing ticks here, so the
    // conductor finds out at the next tick. `asleep` must hold a value.
    wall += seconds;
    monotonic += seconds;
    *asleep += seconds;
}

} // namespace stillreel

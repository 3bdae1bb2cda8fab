#pragma once

#include "app/conductor/tick.h"

#include <map>
#include <string>
#include <vector>

namespace stillreel {

/// How a file behaves when it is opened.
struct Script {
    double duration = 10;
    double load_time = 0;
    bool unreadable = false;
    /// The position at which playing stops making progress.
    std::optional<double> stalls_at;
    double frame_rate = 25;
};

/// A deck as a test sees and changes it. It outlives the deck.
struct DeckState {
    Script script;
    bool closed = false;
    bool playing = false;
    bool ended = false;
    int plays = 0;
    double position = 0;
    double rate = 1;
    int rate_changes = 0;
    float volume = 1;
    bool muted = false;
    std::uint64_t target_width = 0;
    LatestPicture picture;
    std::optional<std::string> error;

    void advance(double seconds);
};

/// Opens decks that do what their file's script says, in a time that the test advances.
class ScriptedDecks : public DeckFactory {
public:
    std::unique_ptr<Deck> open(const std::filesystem::path& path) override;
    void advance(double seconds);

    std::map<std::string, Script> scripts;
    /// Every deck that was opened for a file name, oldest first.
    std::map<std::string, std::vector<std::shared_ptr<DeckState>>> opened;

private:
    std::vector<std::shared_ptr<DeckState>> alive_;
};

constexpr std::uint32_t hms(std::uint32_t hours, std::uint32_t minutes = 0, std::uint32_t seconds = 0) {
    return hours * SECONDS_PER_HOUR + minutes * SECONDS_PER_MINUTE + seconds;
}

inline Insert insert_at(std::uint32_t time, const char* clip) {
    return {.enabled = true, .time = time, .path = clip};
}

/// A conductor on clocks and decks that move only when the test says so.
class Simulation {
public:
    static constexpr std::int64_t FIRST_DAY = 738886;

    /// Times of the wall clock are seconds since the midnight that begins `FIRST_DAY`.
    explicit Simulation(double start = hms(8, 58));

    /// Sends the command, and ticks without time passing.
    void send(ConductorCommand command);
    void set_inserts(std::vector<Insert> inserts);
    /// Opens the file as the main video and plays it.
    DeckState& play(const std::string& name, double duration = 3600);

    /// Lets that much time pass, then ticks once.
    void tick(double seconds);
    void run(double seconds);
    void run_until(double time) { run(time - wall); }
    /// The machine sleeps: the wall clock goes on, and the decks do not.
    void sleep(double seconds);

    Script& script(const std::string& name) { return decks->scripts[name]; }
    /// The deck last opened for the file.
    DeckState& deck(const std::string& name) const { return *decks->opened.at(name).back(); }
    std::size_t times_opened(const std::string& name) const { return decks->opened[name].size(); }
    ConductorView view() const { return conductor.view->load(); }

    /// A power of two, so that times add up exactly.
    double tick_length = 1.0 / 64;
    double wall;
    double monotonic = 0;
    std::optional<double> asleep = 0;
    int repaints = 0;
    /// Each clip that began to fade in, as "day HH:MM:SS name".
    std::vector<std::string> shown_inserts;
    std::shared_ptr<ScriptedDecks> decks = std::make_shared<ScriptedDecks>();
    Conductor conductor;
    Sender<ConductorCommand> commands = conductor.commands.sender();

private:
    ClockReading wall_reading() const { return ClockReading{FIRST_DAY}.shifted(wall); }
};

} // namespace stillreel

#pragma once

#include "app/conductor/command.h"
#include "app/conductor/view.h"
#include "core/clock.h"
#include "core/deck.h"
#include "kit/base/channel.h"
#include "kit/base/time.h"

#include <functional>
#include <memory>

// The conductor is the thread that owns every open video. It takes commands and publishes a view.
namespace stillreel {

/// All that the conductor knows of the world. The functions are called on its thread.
struct ConductorSetup {
    std::shared_ptr<DeckFactory> factory;
    /// Called when the view has changed in a way that shows.
    std::function<void()> repaint;
    std::function<ClockReading()> wall_clock;
    std::function<Instant()> monotonic_clock;
    std::function<std::optional<double>()> asleep_clock;
    std::optional<std::filesystem::path> builtin_clip;
    /// Named in the error when there is no built-in clip.
    std::filesystem::path expected_builtin_clip;
};

/// With the system's clocks and the built-in clip that came with the program. Windows only.
ConductorSetup system_conductor_setup(std::shared_ptr<DeckFactory> factory, std::function<void()> repaint);

struct ConductorLink {
    Sender<ConductorCommand> commands;
    std::shared_ptr<const SharedView> view;
};

/// Starts the thread, or panics. It knows no inserts until `UpdateSettings`, and runs until `Quit` or until every
/// copy of `commands` is gone. Nothing waits for its end, so the setup's functions must own what they use.
ConductorLink start_conductor(ConductorSetup setup);

} // namespace stillreel

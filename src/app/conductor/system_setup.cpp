/*
 * Gathers what the conductor needs from the system: the clocks go in as functions, to be read in
 * each tick, while the built-in clip is looked up once, here.
 */
#include "app/conductor/conductor.h"

#include "app/conductor/builtin_clip.h"

#include <utility>

namespace stillreel {

ConductorSetup system_conductor_setup(std::shared_ptr<DeckFactory> factory, std::function<void()> repaint) {
    return {
        .factory = std::move(factory),
        .repaint = std::move(repaint),
        .wall_clock = wall_clock_now,
        .monotonic_clock = monotonic_now,
        .asleep_clock = suspended_seconds,
        .builtin_clip = find_builtin_clip(),
        .expected_builtin_clip = expected_builtin_clip(),
    };
}

} // namespace stillreel

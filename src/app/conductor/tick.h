#pragma once

#include "app/conductor/state.h"

namespace stillreel {

/// Carries out the waiting commands, moves everything on by the clocks, and publishes the view. Never waits.
void conductor_tick(Conductor& conductor);

/// The sleep before the next tick: short enough to see every frame of what plays.
Seconds tick_interval(const Conductor& conductor);

} // namespace stillreel

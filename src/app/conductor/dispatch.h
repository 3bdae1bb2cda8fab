#pragma once

#include "app/conductor/state.h"

namespace stillreel {

/// Carries out one command.
void dispatch_command(Conductor& conductor, const ConductorCommand& message);

} // namespace stillreel

#pragma once

#include "app/conductor/state.h"

// End at: the main video is made to end, or is stopped, at a time of the wall clock.
namespace stillreel {

/// Replaces the plan and plays the main video. Does neither during an insert or when nothing is left to plan.
void start_end_at(Conductor& conductor, const command::EndAt& target);

void clear_end_at(Conductor& conductor);

/// Corrects the rate, and ends the plan once the target or the end of the video is reached. Waits during an insert.
void steer_end_at(Conductor& conductor);

std::optional<EndAtView> end_at_view(const Conductor& conductor);

} // namespace stillreel

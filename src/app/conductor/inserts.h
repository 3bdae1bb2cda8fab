#pragma once

#include "app/conductor/state.h"

// The life of an insert: its clip opens ahead of time, fades in over the paused main video, plays and fades out.
namespace stillreel {

/// Opens the clips of the inserts that come soon after the time of day `secs`, and closes those that are far off.
void prepare_upcoming_clips(Conductor& conductor, double secs);

void poll_clip_slots(Conductor& conductor);

/// Starts one of the settings' inserts, unless the idle rule skips it. No insert may be active.
void start_insert(Conductor& conductor, std::size_t index);

/// Moves the active insert through its phases, and at their end resumes the main video.
void advance_insert(Conductor& conductor);

/// Silences the active insert, which then fades out and ends as usual.
void skip_insert(Conductor& conductor);

/// Ends the active insert at once. The main video stays paused.
void stop_insert(Conductor& conductor);

} // namespace stillreel

#pragma once

#include "app/conductor/view.h"
#include "app/main_window/window_host.h"

namespace stillreel {

/// Asks for one screen pixel for each pixel of the main video, or for as much of that as fits the monitor.
/// Does nothing in full screen, or without a picture size.
void request_actual_size(WindowHost& host, const ConductorView& view, float pixels_per_point);

} // namespace stillreel

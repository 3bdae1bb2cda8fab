#pragma once

#include "app/launch/launch_args.h"

namespace stillreel {

/// Opens the main window and serves it until the program ends. Main thread only.
[[noreturn]] void run_event_loop(LaunchArgs launch_args);

} // namespace stillreel

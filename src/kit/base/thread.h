#pragma once

#include "kit/base/result.h"

#include <functional>
#include <source_location>
#include <string>

namespace stillreel {

/// Starts a thread that nobody joins. A panic in `body` ends that thread alone. `name` may be empty.
/// The thread keeps its stack's reserve for faults.
Result<> spawn_thread(std::string name, std::function<void()> body,
                      std::source_location location = std::source_location::current());

/// Holds back enough of the calling thread's stack for recording a stack overflow on it, which runs on what is
/// left of that stack.
void reserve_stack_for_faults();

/// The name given to `spawn_thread`; "main" for the main thread and "unnamed" for any other.
std::string current_thread_name();

} // namespace stillreel

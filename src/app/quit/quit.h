#pragma once

namespace stillreel {

inline constexpr int EXIT_CODE_AFTER_PANIC = 101;

/// The one way in which the program ends itself, so that the journal records a clean exit.
/// Waits for no thread and runs no destructor.
[[noreturn]] void quit_process(int code);

} // namespace stillreel

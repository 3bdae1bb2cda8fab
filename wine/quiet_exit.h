#pragma once

namespace stillreel::wine {

/// Keeps ExitProcess from ending in a segmentation fault while a file is open.
///
/// Wine ends a process's other threads with SIGQUIT, whose handler unwinds them. That crashes in a thread that waits
/// on a pthread condition, as one of every open media source does. From here on the signal just ends the thread.
void make_exit_quiet();

} // namespace stillreel::wine

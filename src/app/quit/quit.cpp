#include "app/quit/quit.h"

#include "kit/base/log.h"
#include "kit/base/win32.h"
#include "kit/journal/process_journal.h"

#include <cstdio>
#include <utility>

namespace stillreel {

void quit_process(int code) {
    log_info("stillreel::quit", "exit {}", code);
    mark_clean_exit();
    std::fflush(stdout);
    std::fflush(stderr);
    // `std::exit` would destroy static objects that other threads are still using, and ExitProcess would have the
    // decoders' and drivers' libraries clean up after killing their threads, with whatever locks those held.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
    std::unreachable();
}

} // namespace stillreel

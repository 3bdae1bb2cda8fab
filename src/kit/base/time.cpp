#include "kit/base/time.h"

#include <thread>

#ifdef _WIN32
#include "kit/base/win32.h"
#endif

namespace stillreel {

void precise_sleep(Seconds duration) {
#ifdef _WIN32
    thread_local const PreciseTimer timer;
    if (timer.start(duration) && WaitForSingleObject(timer.handle(), INFINITE) == WAIT_OBJECT_0)
        return;
#endif
    std::this_thread::sleep_for(duration);
}

} // namespace stillreel

/*
 * Reads the local time and the time spent asleep from Windows. The local time is split into a day
 * number and seconds since midnight, then shifted by the offset that an environment variable may
 * set. For the time asleep, measure_time_asleep is given the function that reads the interrupt
 * counts.
 */
#include "core/clock.h"

#include "kit/base/environment.h"
#include "kit/base/win32.h"

namespace stillreel {
namespace {

constexpr double INTERRUPT_UNITS_PER_SECOND = 1e7;

std::optional<InterruptTimes> read_interrupt_times() {
    // Looked up once, on the first call; where the system lacks it, the result is none.
    static const auto query_interrupt_time =
        find_system_function<void WINAPI(ULONGLONG*)>(L"kernelbase.dll", "QueryInterruptTime");
    ULONGLONG before = 0, total = 0, after = 0;
    if (!query_interrupt_time || !QueryUnbiasedInterruptTime(&before))
        return std::nullopt;
    // This count includes sleep and the other two do not, so it is taken between them.
    query_interrupt_time(&total);
    if (!QueryUnbiasedInterruptTime(&after))
        return std::nullopt;
    return InterruptTimes{before / INTERRUPT_UNITS_PER_SECOND, total / INTERRUPT_UNITS_PER_SECOND,
                          after / INTERRUPT_UNITS_PER_SECOND};
}

} // namespace

ClockReading wall_clock_now() {
    using namespace std::chrono;
    SYSTEMTIME now;
    GetLocalTime(&now);
    const Seconds since_midnight =
        hours(now.wHour) + minutes(now.wMinute) + seconds(now.wSecond) + milliseconds(now.wMilliseconds);
    const ClockReading local{day_number(year(now.wYear) / now.wMonth / now.wDay), since_midnight.count()};
    return local.shifted(parse_clock_offset(environment_text("STILLREEL_CLOCK_OFFSET").value_or("")));
}

std::optional<double> suspended_seconds() {
    return measure_time_asleep(read_interrupt_times);
}

} // namespace stillreel

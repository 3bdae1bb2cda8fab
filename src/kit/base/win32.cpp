#include "kit/base/win32.h"

#include "kit/base/text.h"

#include <algorithm>
#include <format>

namespace stillreel {

std::string system_message(DWORD code) {
    wchar_t message[2048];
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                        message, std::size(message), nullptr);
    return std::string(trim_end(to_utf8({message, length})));
}

std::string hresult_error(std::string_view call, HRESULT code) {
    return std::format("{}: HRESULT 0x{:08X} ({})", call, static_cast<std::uint32_t>(code), system_message(code));
}

Result<> check(std::string_view call, HRESULT code) {
    if (FAILED(code))
        return fail(hresult_error(call, code));
    return {};
}

std::string last_error(std::string_view call) {
    const DWORD code = GetLastError();
    return hresult_error(call, HRESULT_FROM_WIN32(code));
}

PreciseTimer::PreciseTimer()
    : timer_(CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS)) {
    // Windows 10 before version 1803 refuses the flag.
    if (!timer_)
        timer_.reset(CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS));
}

bool PreciseTimer::start(Seconds delay) const {
    constexpr double TICKS_PER_SECOND = 1e7;
    // A negative due time is relative to now.
    const LARGE_INTEGER due{.QuadPart = -static_cast<LONGLONG>(std::max(delay.count() * TICKS_PER_SECOND, 1.0))};
    return timer_ && SetWaitableTimer(timer_.get(), &due, 0, nullptr, nullptr, FALSE);
}

} // namespace stillreel

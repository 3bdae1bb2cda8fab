/*
 * Collects log messages from all threads in one shared list that only grows. A CapturedLog
 * remembers the length at its creation and later copies what follows.
 */
#include "support/captured_log.h"

#include "kit/base/log.h"

#include <mutex>

namespace stillreel {
namespace {

// Never destroyed, so a thread that logs during exit still finds them.
[[clang::no_destroy]] std::mutex mutex;
[[clang::no_destroy]] std::vector<std::string> logged;

class ListLogger : public Logger {
    void log(LogLevel level, std::string_view target, std::string_view message) override {
        // Indexed by the level's value, so the order must follow LogLevel.
        constexpr const char* LEVELS[] = {"off", "error", "warn", "info", "debug", "trace"};
        const std::lock_guard lock(mutex);
        logged.push_back(std::format("{} {}: {}", LEVELS[static_cast<int>(level)], target, message));
    }
};

} // namespace

CapturedLog::CapturedLog() {
    install_logger(std::make_shared<ListLogger>(), LogLevel::Trace);
    const std::lock_guard lock(mutex);
    first_ = logged.size();
}

std::vector<std::string> CapturedLog::lines() const {
    const std::lock_guard lock(mutex);
    return {logged.begin() + static_cast<std::ptrdiff_t>(first_), logged.end()};
}

} // namespace stillreel

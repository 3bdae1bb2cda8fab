/*
 * Holds the process logger and the highest level that reaches it; a message is formatted just
 * before it is handed over.
 */
#include "kit/base/log.h"

#include <atomic>

namespace stillreel {
namespace {

std::atomic_flag logger_claimed;
// Written once, before `max_log_level` lets anybody through.
[[clang::no_destroy]] std::shared_ptr<Logger> process_logger;
std::atomic<LogLevel> max_log_level = LogLevel::Off;

} // namespace

bool install_logger(std::shared_ptr<Logger> logger, LogLevel max_level) {
    // The flag lets a single caller through, even when several threads install at once.
    if (logger_claimed.test_and_set())
        return false;
    process_logger = std::move(logger);
    max_log_level = max_level;
    return true;
}

bool log_enabled(LogLevel level) {
    // Off is the lowest value, so without the first test it would pass with no logger installed.
    return level != LogLevel::Off && level <= max_log_level;
}

void log_formatted(LogLevel level, std::string_view target, std::string_view format, std::format_args arguments) {
    if (log_enabled(level))
        process_logger->log(level, target, std::vformat(format, arguments));
}

} // namespace stillreel

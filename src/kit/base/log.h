#pragma once

#include <cstdint>
#include <format>
#include <memory>
#include <string_view>

// The logging facade. Any thread may log; without a logger nothing is written.
namespace stillreel {

enum class LogLevel : std::uint8_t { Off, Error, Warn, Info, Debug, Trace };

class Logger {
public:
    virtual ~Logger() = default;
    virtual void log(LogLevel level, std::string_view target, std::string_view message) = 0;
};

/// Makes `logger` the process logger for good. False, and no change, when there is one already.
bool install_logger(std::shared_ptr<Logger> logger, LogLevel max_level);

bool log_enabled(LogLevel level);
void log_formatted(LogLevel level, std::string_view target, std::string_view format, std::format_args arguments);

/// `log_warn(target, format, arguments...)` and its kin. Nothing is formatted for a level that is off.
template <LogLevel level>
struct LogAt {
    template <class... Arguments>
    void operator()(std::string_view target, std::format_string<const Arguments&...> format,
                    const Arguments&... arguments) const {
        if (log_enabled(level))
            log_formatted(level, target, format.get(), std::make_format_args(arguments...));
    }
};

inline constexpr LogAt<LogLevel::Error> log_error;
inline constexpr LogAt<LogLevel::Warn> log_warn;
inline constexpr LogAt<LogLevel::Info> log_info;
inline constexpr LogAt<LogLevel::Debug> log_debug;

} // namespace stillreel

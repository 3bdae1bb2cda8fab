#pragma once

#include "kit/base/log.h"
#include "kit/base/time.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The journal's records and the lines that they become.
namespace stillreel {

using SystemTime = std::chrono::system_clock::time_point;

struct JournalRecord {
    /// A level's name, or one of the journal's own events: "start", "panic" and "exit".
    std::string_view kind;
    std::string_view name;
    /// More text, possibly several lines.
    std::optional<std::string_view> value;
    bool to_session = false;
};

/// In lower case.
std::string_view log_level_name(LogLevel level);
/// In any case, with white space around it.
std::optional<LogLevel> parse_log_level(std::string_view text);

/// The message's first line is the name and the rest the value. The record refers to `message`.
JournalRecord log_record(LogLevel level, std::string_view message);

/// Time of day, seconds since the start, kind, name and value, between tabs. A value of several lines is indented.
std::string daily_line(const JournalRecord& record, std::chrono::local_seconds time, Seconds elapsed);

/// The lines of a session file, one JSON object each.
std::string session_first_line(SystemTime start, std::string_view version);
std::string session_event_line(const JournalRecord& record, Seconds elapsed);

/// 0 before 1970.
std::uint64_t unix_seconds(SystemTime time);

} // namespace stillreel

#include "kit/journal/record.h"

#include "kit/base/text.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace stillreel {
namespace {

constexpr std::string_view LEVEL_NAMES[] = {"off", "error", "warn", "info", "debug", "trace"};
constexpr std::size_t MAX_EVENT_VALUE_CHARACTERS = 2000;

std::string on_one_line(std::string_view name) {
    std::string line(name);
    std::ranges::replace_if(line, [](char c) { return c == '\t' || c == '\n'; }, ' ');
    return line;
}

std::string value_suffix(std::optional<std::string_view> value) {
    if (!value)
        return "";
    if (!value->contains('\n'))
        return std::format("\t{}", *value);
    std::string suffix;
    for (const std::string_view line : split(trim_end(*value), "\n"))
        suffix += std::format("\n    {}", line);
    return suffix;
}

std::string json_line(const nlohmann::ordered_json& object) {
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

} // namespace

std::string_view log_level_name(LogLevel level) {
    return LEVEL_NAMES[std::to_underlying(level)];
}

std::optional<LogLevel> parse_log_level(std::string_view text) {
    const auto name = std::ranges::find(LEVEL_NAMES, to_ascii_lower(trim(text)));
    if (name == std::end(LEVEL_NAMES))
        return std::nullopt;
    return static_cast<LogLevel>(name - LEVEL_NAMES);
}

JournalRecord log_record(LogLevel level, std::string_view message) {
    const std::size_t line_end = message.find('\n');
    JournalRecord record{.kind = log_level_name(level), .name = message.substr(0, line_end)};
    if (line_end != message.npos)
        record.value = message.substr(line_end + 1);
    return record;
}

std::string daily_line(const JournalRecord& record, std::chrono::local_seconds time, Seconds elapsed) {
    return to_valid_utf8(std::format("{:%H:%M:%S}\t{:.1f}\t{}\t{}{}\n", time, elapsed.count(), record.kind,
                                     on_one_line(record.name), value_suffix(record.value)));
}

std::string session_first_line(SystemTime start, std::string_view version) {
    const std::string time = std::format("{:%Y-%m-%dT%H:%M:%SZ}", std::chrono::floor<std::chrono::seconds>(start));
    return json_line({{"start", time}, {"version", version}});
}

std::string session_event_line(const JournalRecord& record, Seconds elapsed) {
    nlohmann::ordered_json event{{"t", std::round(elapsed.count() * 10) / 10}, {"k", record.kind}, {"n", record.name}};
    if (record.value)
        event["v"] = first_characters(*record.value, MAX_EVENT_VALUE_CHARACTERS);
    return json_line(event);
}

std::uint64_t unix_seconds(SystemTime time) {
    return std::max<std::int64_t>(std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count(), 0);
}

} // namespace stillreel

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stillreel {

/// What a panic leaves for the next start.
struct PanicRecord {
    /// Unix seconds.
    std::uint64_t when = 0;
    std::string message;
    /// "file:line:column"
    std::string location;
    std::string thread;
    std::string backtrace;

    bool operator==(const PanicRecord&) const = default;
};

std::string panic_record_json(const PanicRecord& record);

/// None unless the text is a JSON object with each field once and of its type. Other keys are skipped.
std::optional<PanicRecord> parse_panic_record(std::string_view json);

} // namespace stillreel

#include "kit/journal/panic_record.h"

#include "kit/base/text.h"

#include <set>

#include <nlohmann/json.hpp>

namespace stillreel {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* WHEN = "when";
constexpr std::pair<const char*, std::string PanicRecord::*> TEXT_FIELDS[] = {
    {"message", &PanicRecord::message},
    {"location", &PanicRecord::location},
    {"thread", &PanicRecord::thread},
    {"backtrace", &PanicRecord::backtrace},
};

} // namespace

std::string panic_record_json(const PanicRecord& record) {
    Json object{{WHEN, record.when}};
    for (const auto& [key, field] : TEXT_FIELDS)
        object[key] = to_valid_utf8(record.*field);
    return object.dump();
}

std::optional<PanicRecord> parse_panic_record(std::string_view json) {
    std::multiset<std::string> keys;
    const auto count_keys = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        if (depth == 1 && event == Json::parse_event_t::key)
            keys.insert(parsed.get<std::string>());
        // Nothing deeper is wanted, and so garbage of any depth builds no tree.
        return depth <= 1;
    };
    Json object = Json::parse(json, count_keys, false);
    if (!object.is_object() || keys.count(WHEN) != 1 || !object[WHEN].is_number_unsigned())
        return std::nullopt;
    PanicRecord record{.when = object[WHEN]};
    for (const auto& [key, field] : TEXT_FIELDS) {
        if (keys.count(key) != 1 || !object[key].is_string())
            return std::nullopt;
        record.*field = object[key];
    }
    return record;
}

} // namespace stillreel

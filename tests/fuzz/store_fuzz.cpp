// The input is read both as settings.json and as recent.json.
#include "fuzz.h"

#include "app/store/recent_json.h"
#include "app/store/settings_json.h"
#include "kit/base/text.h"

namespace stillreel {
namespace {

/// What was read survives a save. What was refused has a reason that fits into a line of the journal.
void require_round_trip(std::string_view input, auto from_json, auto to_json) {
    const auto value = from_json(input);
    if (!value)
        return require(is_valid_utf8(value.error()) && !value.error().contains('\n'));
    const Result<std::string> saved = to_json(*value);
    require(saved && from_json(*saved) == value);
}

} // namespace

void fuzz(std::string_view input) {
    require_round_trip(input, settings_from_json, settings_to_json);
    require_round_trip(input, recent_from_json, recent_to_json);
}

} // namespace stillreel

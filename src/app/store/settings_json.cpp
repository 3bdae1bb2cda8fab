/*
 * Turns the text of the settings into a Settings value and back. Reading is driven by lists of
 * Field entries, each of which ties a key to a converter and to the member it fills; read_record
 * walks such a list, and inserts_from_value calls it again for each element of the nested array.
 * The first converter that fails ends the read. Writing builds the document by hand, so its keys
 * and value forms must stay in step with the field lists.
 */
#include "app/store/settings_json.h"

#include "app/store/json_file.h"
#include "kit/base/text.h"
#include "kit/i18n/language.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <format>
#include <functional>
#include <limits>
#include <utility>

namespace stillreel {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

/// The names of an enumeration's values, in their order.
using VariantNames = std::array<std::string_view, 2>;
// A name's position is the numeric value of its enumerator: reading casts the index to the
// enumeration, and writing indexes with the underlying value. The order here must therefore follow
// the enumeration's, counted from 0.
constexpr VariantNames IDLE_NAMES{"Show", "Skip"};
constexpr VariantNames INSERT_FIT_NAMES{"Fit", "Fill"};

std::unexpected<std::string> wrong_type(const json& value, std::string_view expected) {
    return fail(std::format("invalid type: {}, expected {}", value.type_name(), expected));
}

Result<bool> flag_from_value(const json& value) {
    if (!value.is_boolean())
        return wrong_type(value, "a boolean");
    return value.get<bool>();
}

Result<std::uint32_t> time_from_value(const json& value) {
    // The type is tested first, because asking a string or an object for a number would throw.
    // Negative numbers and fractions fail that test. 4294967295 is the largest value accepted, and
    // 4294967296 fails rather than wrapping round to 0.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
        return fail("expected a whole number that fits in 32 bits without a sign");
    return value.get<std::uint32_t>();
}

// The view points into the string held by `value`, so it must be used or copied while the document
// is alive.
Result<std::string_view> text_from_value(const json& value) {
    if (!value.is_string())
        return wrong_type(value, "a string");
    return value.get<std::string_view>();
}

Result<std::filesystem::path> path_from_value(const json& value) {
    return text_from_value(value).transform(path_from_text);
}

Result<LanguagePreference> language_from_value(const json& value) {
    return text_from_value(value).transform(parse_language_preference);
}

/// "Name", or {"Name": null}.
template <class Enum>
Result<Enum> variant_from_value(const json& value, const VariantNames& names) {
    // Stays empty for a value of any other shape, which then matches no name and gets the same
    // error as an unknown one. Among the idle names, "Skip" and {"Skip": null} are both found at
    // index 1 and give the enumerator with the value 1.
    std::string_view name;
    if (value.is_string())
        name = value.get<std::string_view>();
    else if (value.is_object() && value.size() == 1 && value.front().is_null())
        name = value.begin().key();
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        return fail(std::format(R"(expected "{}" or "{}")", names[0], names[1]));
    return static_cast<Enum>(found - names.begin());
}

Result<IdleMode> idle_from_value(const json& value) {
    return variant_from_value<IdleMode>(value, IDLE_NAMES);
}

Result<InsertFit> insert_fit_from_value(const json& value) {
    return variant_from_value<InsertFit>(value, INSERT_FIT_NAMES);
}

/// A key of a record, and how its value gets into the record.
struct Field {
    // T comes from both the target and the converter, so a converter of the wrong type does not
    // compile. The std::function hides T, which lets fields of different types share one vector.
    // It holds a reference to the target, so a Field must not outlive the record it fills.
    template <class T>
    Field(std::string_view name, T& target, Result<T> (*from_value)(const json&))
        : key(name), read([&target, from_value](const json& value) {
              // Runs on success only; after a failed conversion the target keeps what it had.
              return from_value(value).transform([&](T&& result) { target = std::move(result); });
          }) {}

    std::string_view key;
    std::function<Result<>(const json&)> read;
};

// For an array only the position counts, for an object only the key. The pointer leads into
// `record`, and null means that the value is absent.
const json* find_field(const json& record, std::string_view key, std::size_t position) {
    if (record.is_array())
        return position < record.size() ? &record[position] : nullptr;
    const auto found = record.find(key);
    return found == record.end() ? nullptr : &*found;
}

/// A record is an object, or an array of its values in the order of `fields`. The first `required` must be there.
Result<> read_record(const json& record, std::string_view name, std::size_t required,
                     const std::vector<Field>& fields) {
    if (!record.is_structured())
        return wrong_type(record, name);
    // Only arrays have their length checked, since an object may hold unknown keys. An Insert has
    // 4 fields with 2 required, so 2 to 4 elements pass: [true, 90] sets `enabled` and `time` and
    // leaves the other two at their defaults.
    if (record.is_array() && (record.size() < required || record.size() > fields.size()))
        return fail(std::format("invalid length {}, expected {} with {} elements", record.size(), name, fields.size()));
    for (std::size_t position = 0; position < fields.size(); ++position) {
        const Field& field = fields[position];
        // A key with a null value counts as present, so the null goes to the converter, which
        // rejects it, instead of standing for the default.
        if (const json* value = find_field(record, field.key, position)) {
            // Each level puts its key in front, so a bad time in an insert is reported as
            // "inserts: time: expected a whole number...".
            if (const Result<> read = field.read(*value); !read)
                return fail(std::format("{}: {}", field.key, read.error()));
        } else if (position < required) {
            return fail(std::format("missing field `{}`", field.key));
        }
    }
    return {};
}

Result<std::vector<Insert>> inserts_from_value(const json& value) {
    if (!value.is_array())
        return wrong_type(value, "an array");
    std::vector<Insert> inserts;
    for (const json& element : value) {
        // Created in the vector first, because the fields below refer to it in place. They are
        // used up within this iteration, before the next emplace_back may move the elements.
        Insert& insert = inserts.emplace_back();
        RETURN_IF_ERROR(read_record(element, "struct Insert", /*required=*/2,
                                    {
                                        {"enabled", insert.enabled, flag_from_value},
                                        {"time", insert.time, time_from_value},
                                        {"builtin", insert.builtin, flag_from_value},
                                        {"path", insert.path, path_from_value},
                                    }));
    }
    return inserts;
}

} // namespace

Result<Settings> settings_from_json(std::string_view bytes) {
    const Result<json> document = parse_json_file(bytes);
    RETURN_IF_ERROR(document);
    Settings settings;
    // Nothing is required, so an empty object or an empty array leaves all members at their
    // initial values. The order of the list is part of the format, because an array is read by
    // position: moving an entry changes the meaning of such a file.
    RETURN_IF_ERROR(read_record(*document, "struct Settings", /*required=*/0,
                                {
                                    {"inserts", settings.inserts, inserts_from_value},
                                    {"idle", settings.idle, idle_from_value},
                                    {"insert_fit", settings.insert_fit, insert_fit_from_value},
                                    {"rewind_at_end", settings.rewind_at_end, flag_from_value},
                                    {"insert_muted", settings.insert_muted, flag_from_value},
                                    {"check_updates", settings.check_updates, flag_from_value},
                                    {"keep_video_proportions", settings.keep_video_proportions, flag_from_value},
                                    {"language", settings.language, language_from_value},
                                }));
    return settings;
}

Result<std::string> settings_to_json(const Settings& settings) {
    auto inserts = ordered_json::array();
    for (const Insert& insert : settings.inserts) {
        // One path that cannot be stored fails the whole conversion, and save_settings then
        // returns before it writes.
        const Result<std::string> path = storable_path(insert.path);
        RETURN_IF_ERROR(path);
        inserts.push_back(
            {{"enabled", insert.enabled}, {"time", insert.time}, {"builtin", insert.builtin}, {"path", *path}});
    }
    return print_json_file({
        {"inserts", inserts},
        {"idle", IDLE_NAMES[std::to_underlying(settings.idle)]},
        {"insert_fit", INSERT_FIT_NAMES[std::to_underlying(settings.insert_fit)]},
        {"rewind_at_end", settings.rewind_at_end},
        {"insert_muted", settings.insert_muted},
        {"check_updates", settings.check_updates},
        {"keep_video_proportions", settings.keep_video_proportions},
        {"language", settings.language.value_or("system")},
    });
}

} // namespace stillreel

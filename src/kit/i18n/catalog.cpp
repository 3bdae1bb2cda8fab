/*
 * Turns the JSON text of one translation table into a map, or into a single error message. The
 * members are first gathered in the order of the text, then each value is reduced to one string
 * and entered under its key in that same order. The first bad value fails the whole table with a
 * message that names its key, while a syntax error gives a line and column.
 */
#include "kit/i18n/catalog.h"

#include "kit/base/text.h"

#include <algorithm>
#include <format>
#include <vector>

#include <nlohmann/json.hpp>

namespace stillreel {
namespace {

using Json = nlohmann::json;
using Members = std::vector<std::pair<std::string, Json>>;

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view PLURAL_FORMS = "zero, one, two, few, many, other";

bool is_plural_form(std::string_view name) {
    return !name.empty() && std::ranges::contains(split(PLURAL_FORMS, ", "), name);
}

std::string kind_of(const Json& value) {
    if (value.is_null())
        return "null";
    return std::format("{} {}", value.is_structured() ? "an" : "a", value.type_name());
}

/// `offset` counts bytes from 1.
std::string at_position(std::string_view description, std::string_view json, std::size_t offset) {
    const auto lines = split(json.substr(0, offset - 1), "\n");
    return std::format("{} at line {} column {}", description, lines.size(), lines.back().size() + 1);
}

/// The library's message without the code and the position that it begins with.
std::string_view description_of(const Json::parse_error& error) {
    const std::string_view message = error.what();
    return trim_start(message.substr(message.find(':') + 1));
}

/// The members in the order of the text, repeated keys included.
Result<Members> read_members(std::string_view json) {
    // The library skips this mark silently, so it has to be caught before parsing.
    if (json.starts_with(BYTE_ORDER_MARK))
        return fail(at_position("unexpected byte-order mark", json, 1));
    Members members;
    // The parsed object keeps neither the order nor repeated keys, so the members are gathered
    // during the parse. Depth 1 is just inside the outermost value. A nested object reports there
    // at its start, with a discarded value, and again at its end, when the full one overwrites it.
    // In a top-level array no key comes first, hence the check for an empty list.
    const auto collect = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        if (depth == 1 && event == Json::parse_event_t::key)
            members.emplace_back(parsed.get<std::string>(), nullptr);
        else if (depth == 1 && !members.empty())
            members.back().second = parsed;
        return true;
    };
    try {
        if (const Json whole = Json::parse(json, collect); !whole.is_object())
            return fail("expected a JSON object, English key -> translation (a string, or an object of plural forms), "
                        "found " +
                        kind_of(whole));
    } catch (const Json::parse_error& error) {
        return fail(at_position(description_of(error), json, error.byte));
    } catch (const Json::exception& error) {
        return fail(error.what());
    }
    return members;
}

Result<std::string> read_plural(const Json& forms) {
    for (const auto& [name, form] : forms.items()) {
        if (!is_plural_form(name))
            return fail(std::format(R"(unknown plural form "{}" (expected {}))", name, PLURAL_FORMS));
        if (!form.is_string())
            return fail(std::format(R"(plural form "{}" must be a string, found {})", name, kind_of(form)));
    }
    // A missing "other" and an empty one both end up empty here, and both are errors, unlike an
    // empty plain string.
    std::string other = forms.value("other", "");
    if (other.empty())
        return fail(R"(the plural forms need an "other" form (expected {"one": "…", "other": "…"}))");
    return other;
}

Result<std::string> read_translation(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_object())
        return read_plural(value);
    return fail(
        std::format("expected a string or an object of plural forms ({}), found {}", PLURAL_FORMS, kind_of(value)));
}

} // namespace

Result<Catalog> read_catalog(std::string_view json) {
    const auto members = read_members(json);
    RETURN_IF_ERROR(members);
    Catalog catalog;
    for (const auto& [key, value] : *members) {
        auto text = read_translation(value);
        if (!text)
            return fail(std::format(R"("{}": {})", key, text.error()));
        // An empty text also undoes an earlier entry: {"A": "x", "A": ""} leaves no "A".
        if (text->empty())
            catalog.erase(key);
        else
            catalog[key] = std::move(*text);
    }
    return catalog;
}

} // namespace stillreel

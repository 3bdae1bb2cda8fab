/*
 * Parses the site's JSON without exceptions and reads single members from it, so that bad input
 * comes back as an empty optional or as a list of problems.
 */
#include "kit/releases/site_json.h"

#include <algorithm>
#include <format>

namespace stillreel {

using nlohmann::json;

std::optional<json> parse_site_json(std::string_view body) {
    // The library would take a zero byte for the end of the text. The byte order mark it skips by itself.
    if (body.contains('\0'))
        return std::nullopt;
    json value = json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::optional<std::string> text_member(const json& object, std::string_view key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string())
        return std::nullopt;
    return member->get<std::string>();
}

std::optional<std::string> read_released(const json& object) {
    // Absence and a wrong type must stay distinct: the first gives an empty text, the second none.
    return object.contains("released") ? text_member(object, "released") : "";
}

std::expected<Notes, std::vector<std::string>> read_notes(const json& object) {
    const auto member = object.find("notes");
    if (member == object.end())
        return Notes{};
    std::vector<std::string> problems;
    const auto read_lines = [&](std::string_view language) -> std::vector<std::string> {
        // On a value that is no object, find gives end(), so both languages come out empty and the
        // check further down reports the problem.
        const auto lines = member->find(language);
        if (lines == member->end())
            return {};
        // The elements are checked first, as the conversion to a vector of strings would throw on
        // a number. An empty list passes.
        if (lines->is_array() && std::ranges::all_of(*lines, &json::is_string))
            return *lines;
        problems.push_back(std::format("notes.{} is not a list of strings", language));
        return {};
    };
    Notes notes{.en = read_lines("en"), .uk = read_lines("uk")};
    if (!member->is_object())
        problems.push_back("notes is not an object");
    if (!problems.empty())
        return std::unexpected(problems);
    return notes;
}

} // namespace stillreel

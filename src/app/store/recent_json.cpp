/*
 * Converts between a list of paths and a JSON array of strings; in both directions one unusable
 * element fails the whole conversion.
 */
#include "app/store/recent_json.h"

#include "app/store/json_file.h"
#include "kit/base/text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace stillreel {

Result<std::vector<std::filesystem::path>> recent_from_json(std::string_view bytes) {
    const Result<nlohmann::json> document = parse_json_file(bytes);
    RETURN_IF_ERROR(document);
    // Checked before the loop, so that reading an element as a string cannot throw there. An empty
    // array passes and gives an empty list.
    if (!document->is_array() || !std::ranges::all_of(*document, &nlohmann::json::is_string))
        return fail("expected an array of strings");
    std::vector<std::filesystem::path> paths;
    for (const nlohmann::json& element : *document)
        paths.push_back(path_from_text(element.get<std::string_view>()));
    return paths;
}

Result<std::string> recent_to_json(std::span<const std::filesystem::path> recent) {
    auto document = nlohmann::ordered_json::array();
    for (const std::filesystem::path& path : recent) {
        const Result<std::string> text = storable_path(path);
        RETURN_IF_ERROR(text);
        document.push_back(*text);
    }
    return print_json_file(document);
}

} // namespace stillreel

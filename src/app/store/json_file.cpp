#include "app/store/json_file.h"

#include "kit/base/text.h"

#include <nlohmann/json.hpp>

namespace stillreel {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr int INDENT = 2;
/// The parser's error quotes the text it stumbled over, which can be the whole file.
constexpr std::size_t LONGEST_ERROR = 300;

} // namespace

Result<nlohmann::json> parse_json_file(std::string_view bytes) {
    // The parser would take a NUL for the end of the text. It skips the byte-order mark itself.
    if (bytes.contains('\0'))
        return fail("the text contains a NUL byte");
    try {
        return nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::exception& error) {
        return fail(to_valid_utf8(first_characters(error.what(), LONGEST_ERROR)));
    }
}

bool is_blank_json_file(std::string_view bytes) {
    if (bytes.starts_with(BYTE_ORDER_MARK))
        bytes.remove_prefix(BYTE_ORDER_MARK.size());
    return bytes.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string print_json_file(const nlohmann::ordered_json& value) {
    return value.dump(INDENT, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

Result<std::string> storable_path(const std::filesystem::path& path) {
    if (std::optional<std::string> text = exact_path_text(path))
        return *std::move(text);
    return fail("path contains invalid UTF-8 characters");
}

} // namespace stillreel

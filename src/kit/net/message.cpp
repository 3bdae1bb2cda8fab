#include "kit/net/message.h"

#include "kit/base/text.h"

#include <algorithm>
#include <map>

namespace stillreel {
namespace {

bool is_forbidden_in_value(unsigned char byte) {
    return (byte < ' ' && byte != '\t') || byte == '\x7F';
}

} // namespace

std::optional<std::string_view> find_header(const Headers& headers, std::string_view name) {
    for (const Header& header : headers)
        if (equals_ignoring_ascii_case(header.name, name))
            return header.value;
    return std::nullopt;
}

bool is_header_text(std::string_view value) {
    return std::ranges::none_of(value, [](unsigned char byte) { return is_forbidden_in_value(byte) || byte > '~'; });
}

bool is_sendable_header(const Header& header) {
    return !header.name.empty() && is_alphanumeric_or(header.name, "!#$%&'*+-.^_`|~") &&
           std::ranges::none_of(header.value, is_forbidden_in_value);
}

Headers readable_headers(Headers received) {
    std::map<std::string, std::size_t> rank_of_name;
    for (Header& header : received) {
        header.name = to_ascii_lower(header.name);
        rank_of_name.try_emplace(header.name, rank_of_name.size());
        if (!is_header_text(header.value))
            header.value.clear();
    }
    std::ranges::stable_sort(received, {}, [&](const Header& header) { return rank_of_name.at(header.name); });
    return received;
}

} // namespace stillreel

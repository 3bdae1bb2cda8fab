#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stillreel {

enum class NetMethod { Get, Post, Put, Patch, Delete };

struct Header {
    std::string name;
    std::string value;

    bool operator==(const Header&) const = default;
};
using Headers = std::vector<Header>;

struct OutgoingRequest {
    NetMethod method = NetMethod::Get;
    std::string target_url;
    Headers headers;
    std::optional<std::string> body;
};

/// A response's status and headers as they came.
struct ResponseHead {
    std::uint16_t status = 0;
    Headers headers;
};

/// The value of the first header of that name, whatever the letter case.
std::optional<std::string_view> find_header(const Headers& headers, std::string_view name);

/// Nothing but visible ASCII, spaces and tabs.
bool is_header_text(std::string_view value);

/// False for a header that would break the request apart.
bool is_sendable_header(const Header& header);

/// Names in lower case, the values of one name next to each other, and values that are not text emptied.
Headers readable_headers(Headers received);

} // namespace stillreel

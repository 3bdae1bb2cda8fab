#pragma once

#include "kit/net/net_error.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace stillreel {

struct UrlParts {
    /// In lower case.
    std::string scheme;
    /// As the address writes it; an IPv6 address keeps its brackets.
    std::string host;
    /// The explicit port, else that of "http" or "https", else 0.
    std::uint16_t port = 0;

    bool operator==(const UrlParts&) const = default;
};

/// In lower case.
NetResult<std::string> url_scheme(std::string_view url);
NetResult<UrlParts> url_parts(std::string_view url);

/// Safe to show and to log: without user information, query and fragment.
std::string url_for_display(std::string_view url);

/// The `BadUrl` failure for an address.
std::unexpected<NetError> bad_url(std::string_view url);

/// Where a trimmed, non-empty Location leads from `current`. Nothing is decoded and no dot segment is resolved.
std::string join_location(std::string_view current, std::string_view location);

} // namespace stillreel

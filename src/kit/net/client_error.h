#pragma once

#include "kit/net/net_error.h"

#include <curl/curl.h>

namespace stillreel {

/// What the HTTP library says about a failed exchange.
struct ClientFailure {
    CURLcode code = CURLE_OK;
    /// The Windows error behind it, or 0.
    std::uint32_t system_code = 0;
    std::string message;
    /// A proxy was to make the connection, and had not made it yet.
    bool awaiting_proxy = false;
};

NetError net_error_from_client(const ClientFailure& failure, const std::string& host);

} // namespace stillreel

#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

// Web and mail links, and only those: a link in the interface must never start a local file or a script.
namespace stillreel {

struct LinkError {
    enum class Kind : std::uint8_t { Malformed, SchemeNotAllowed, OpenFailed };

    Kind kind;
    /// For `SchemeNotAllowed`, in lower case.
    std::string scheme;

    bool operator==(const LinkError&) const = default;
};

using LinkResult = std::expected<void, LinkError>;

/// Passes well-formed "https" and "mailto" addresses.
LinkResult check_url(std::string_view url);

/// Hands an address that passes `check_url` to the user's default program. Windows builds only.
LinkResult open_url(std::string_view url);

} // namespace stillreel

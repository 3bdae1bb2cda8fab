#pragma once

#include "kit/base/result.h"

#include <cstdint>
#include <expected>
#include <string>
#include <utility>

namespace stillreel {

/// The failure of any network operation. It is never shown as it is.
struct NetError {
    enum class Kind {
        Connect,
        HostNotFound, ///< `text` is the host
        Timeout,
        Tls,
        Status,      ///< `number` is the status, `text` the start of the body
        InsecureUrl, ///< `text` is the scheme
        Io,
        File, ///< the local file of a download
        Proxy,
        TooManyRedirects,
        TooLarge, ///< `number` is the limit
        Mismatch,
        Cancelled,
        BadUrl, ///< `text` is the address in its display form
        Disabled,
    };

    Kind kind;
    /// The failure's message, unless the kind says otherwise.
    std::string text;
    std::uint64_t number = 0;

    bool operator==(const NetError&) const = default;
};

template <class T = void>
using NetResult = std::expected<T, NetError>;

inline std::unexpected<NetError> net_failure(NetError::Kind kind, std::string text = {}, std::uint64_t number = 0) {
    return std::unexpected(NetError{kind, std::move(text), number});
}

/// Classifies a failure to send or receive by its Windows error code, which is 0 when there is none.
NetError net_error_from_io(std::uint32_t system_code, std::string message, std::string host);

} // namespace stillreel

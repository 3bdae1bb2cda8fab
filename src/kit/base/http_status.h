/*
 * Names for HTTP status codes, and a test for success.
 */
#pragma once

#include <cstdint>

namespace stillreel {

inline constexpr std::uint16_t HTTP_OK = 200;
inline constexpr std::uint16_t HTTP_MOVED_PERMANENTLY = 301;
inline constexpr std::uint16_t HTTP_FOUND = 302;
inline constexpr std::uint16_t HTTP_SEE_OTHER = 303;
inline constexpr std::uint16_t HTTP_TEMPORARY_REDIRECT = 307;
inline constexpr std::uint16_t HTTP_PERMANENT_REDIRECT = 308;
inline constexpr std::uint16_t HTTP_NOT_FOUND = 404;

// Takes in the whole 2xx range: 204 passes as HTTP_OK does, and 304 fails.
constexpr bool is_http_success(std::uint16_t status) {
    return status >= 200 && status <= 299;
}

} // namespace stillreel

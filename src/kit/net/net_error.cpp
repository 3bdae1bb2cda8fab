#include "kit/net/net_error.h"

#include <algorithm>

namespace stillreel {
namespace {

constexpr std::uint32_t HOST_NOT_FOUND_CODES[] = {11001, 11004};

constexpr std::uint32_t CONNECTION_CODES[] = {
    10061,              // refused
    10054,              // reset
    10065, 1232,        // host unreachable
    10051, 1231,        // network unreachable
    10053,              // aborted
    10057,              // not connected
    10050,              // network down
    109,   232,  10058, // broken pipe
};

/// "Would block", and every code with which Windows reports a time-out.
constexpr std::uint32_t TIMEOUT_CODES[] = {10035, 10060, 121,  258,  995,  1460, 594,   1053,  1121,
                                           5910,  7012,  7040, 8014, 8226, 9705, 13805, 15402, 15403};

} // namespace

NetError net_error_from_io(std::uint32_t system_code, std::string message, std::string host) {
    using enum NetError::Kind;
    if (std::ranges::contains(HOST_NOT_FOUND_CODES, system_code))
        return {HostNotFound, std::move(host)};
    if (std::ranges::contains(CONNECTION_CODES, system_code))
        return {Connect, std::move(message)};
    if (std::ranges::contains(TIMEOUT_CODES, system_code))
        return {Timeout};
    return {Io, std::move(message)};
}

} // namespace stillreel

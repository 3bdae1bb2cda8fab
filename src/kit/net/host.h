#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stillreel {

using Ipv6Address = std::array<std::uint16_t, 8>;

/// Four decimal numbers without leading zeros; the first becomes the highest byte.
std::optional<std::uint32_t> parse_ipv4(std::string_view text);
std::optional<Ipv6Address> parse_ipv6(std::string_view text);
std::optional<std::uint16_t> parse_port(std::string_view digits);

/// In lower case and without the brackets of an IPv6 address.
std::string bare_host(std::string_view host);

bool is_loopback_host(std::string_view host);

} // namespace stillreel

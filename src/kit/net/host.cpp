/*
 * Reads addresses and ports from text without looking anything up. The parsers give no value for
 * malformed text, so callers can try one form after another. IPv6 parsing splits at the "::" gap,
 * reads the groups on both sides and can take an IPv4 ending. `is_loopback_host` combines these
 * parsers with the localhost names.
 */
#include "kit/net/host.h"

#include "kit/base/text.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

namespace stillreel {
namespace {

constexpr std::uint32_t LOOPBACK_NETWORK = 127;
constexpr Ipv6Address IPV6_LOOPBACK = {0, 0, 0, 0, 0, 0, 0, 1};

std::optional<std::uint16_t> parse_group(std::string_view digits) {
    constexpr std::size_t MOST_DIGITS = 4;
    std::uint16_t group = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, so the end must be reached. Four
    // digits always fit 16 bits.
    if (digits.empty() || digits.size() > MOST_DIGITS || std::from_chars(digits.data(), end, group, 16).ptr != end)
        return std::nullopt;
    return group;
}

/// Groups between colons. At the end of the address, an IPv4 address may stand for the last two.
std::optional<std::vector<std::uint16_t>> parse_groups(std::string_view text, bool ends_address) {
    std::vector<std::uint16_t> groups;
    // No text means no groups and is no error: "::1" has nothing before its gap.
    if (text.empty())
        return groups;
    const std::vector<std::string_view> pieces = split(text, ":");
    // By reference, because the test for the last piece compares addresses, not texts.
    for (const std::string_view& piece : pieces) {
        if (const auto group = parse_group(piece))
            groups.push_back(*group);
        else if (const auto ipv4 = parse_ipv4(piece); ipv4 && ends_address && &piece == &pieces.back())
            groups.insert(groups.end(), {static_cast<std::uint16_t>(*ipv4 >> 16), static_cast<std::uint16_t>(*ipv4)});
        else
            return std::nullopt;
    }
    return groups;
}

} // namespace

std::optional<std::uint32_t> parse_ipv4(std::string_view text) {
    const std::vector<std::string_view> pieces = split(text, ".");
    if (pieces.size() != sizeof(std::uint32_t))
        return std::nullopt;
    std::uint32_t address = 0;
    for (const std::string_view piece : pieces) {
        const auto octet = parse_digits(piece);
        // A leading zero is refused, since some programs read "010" as octal 8 and others as 10.
        if (!octet || !std::in_range<std::uint8_t>(*octet) || (piece.size() > 1 && piece.starts_with('0')))
            return std::nullopt;
        address = address << 8 | *octet;
    }
    return address;
}

std::optional<Ipv6Address> parse_ipv6(std::string_view text) {
    const auto [before_gap, after_gap] = split_once(text, "::");
    // The head ends the address only when there is no gap. A second "::" leaves an empty piece in
    // the tail, which fails.
    const auto head = parse_groups(before_gap, !after_gap), tail = parse_groups(after_gap.value_or(""), true);
    if (!head || !tail)
        return std::nullopt;
    Ipv6Address address{};
    const std::size_t given = head->size() + tail->size();
    // A gap must stand for at least one group, so at most 7 may be given with it; without it,
    // exactly 8.
    if (after_gap ? given >= address.size() : given != address.size())
        return std::nullopt;
    // The head fills from the front and the tail from the back, with zeros left between: "1::2:3"
    // gives 1, 0, 0, 0, 0, 0, 2, 3.
    std::ranges::copy(*head, address.begin());
    std::ranges::copy_backward(*tail, address.end());
    return address;
}

std::optional<std::uint16_t> parse_port(std::string_view digits) {
    const auto number = parse_digits(digits);
    if (!number || !std::in_range<std::uint16_t>(*number))
        return std::nullopt;
    return static_cast<std::uint16_t>(*number);
}

std::string bare_host(std::string_view host) {
    return to_ascii_lower(trim_matches(host, "[]"));
}

bool is_loopback_host(std::string_view host) {
    const std::string name = bare_host(host);
    // The top octet decides, so all of 127.x.x.x counts, such as 127.5.0.1.
    if (const auto ipv4 = parse_ipv4(name))
        return *ipv4 >> 24 == LOOPBACK_NETWORK;
    return name == "localhost" || name.ends_with(".localhost") || parse_ipv6(name) == IPV6_LOOPBACK;
}

} // namespace stillreel

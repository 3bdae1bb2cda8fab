/*
 * Decides which hosts skip the proxy. `parse_bypass_list` tries each piece as the local marker, a
 * network, a wildcard and finally a host, so the order of the tests settles what a piece becomes.
 * `bypass_matches` reduces the host to its bare form and stops at the first entry that fits. List
 * and host are both put in lower case, so the comparisons can be exact.
 */
#include "kit/net/bypass.h"

#include "kit/base/overloaded.h"
#include "kit/base/text.h"
#include "kit/net/host.h"

#include <algorithm>
#include <span>
#include <utility>

namespace stillreel {
namespace {

constexpr unsigned ADDRESS_BITS = 32;

/// Missing octets are 0, so "10/8" is a network.
std::optional<BypassCidr> parse_network(std::string_view piece) {
    const auto [octets, prefix_text] = split_once(piece, "/");
    const auto prefix = prefix_text.and_then(parse_unsigned);
    if (!prefix || *prefix > ADDRESS_BITS)
        return std::nullopt;
    BypassCidr network{.prefix = static_cast<unsigned>(*prefix)};
    unsigned free_bits = ADDRESS_BITS;
    // Octets fill the address from the top: "10.1/16" sets 10 << 24, then 1 << 16. A fifth octet
    // finds no free bits and fails.
    for (const std::string_view text : split(octets, ".")) {
        const auto octet = parse_unsigned(text);
        if (!octet || !std::in_range<std::uint8_t>(*octet) || free_bits == 0)
            return std::nullopt;
        free_bits -= 8;
        network.address |= *octet << free_bits;
    }
    return network;
}

// Only digits after the first colon make a port. Otherwise the whole piece stays the name, as with
// "::1". Leading dots go, so ".example.com" equals "example.com".
BypassHost parse_host(std::string_view piece) {
    const auto [name, digits] = split_once(piece, ":");
    const bool has_port = digits && !digits->empty() && std::ranges::all_of(*digits, is_ascii_digit);
    return {.name = std::string(trim_start_matches(has_port ? name : piece, ".")),
            .port = has_port ? parse_port(*digits) : std::nullopt};
}

bool matches_wildcard(std::string_view pattern, std::string_view host) {
    const std::vector<std::string_view> pieces = split(pattern, "*");
    const std::string_view first = pieces.front(), last = pieces.back();
    // The length test keeps the two ends from sharing characters: "ab*ba" must not match "aba".
    if (host.size() < first.size() + last.size() || !host.starts_with(first) || !host.ends_with(last))
        return false;
    host.remove_prefix(first.size());
    host.remove_suffix(last.size());
    // Taking the leftmost match of each middle piece leaves the most text for the next. The parser
    // makes wildcards only from text with a "*", so there are at least two pieces and the
    // subtraction cannot wrap.
    for (const std::string_view middle : std::span(pieces).subspan(1, pieces.size() - 2)) {
        const std::optional<std::string_view> rest = split_once(host, middle).after;
        if (!rest)
            return false;
        host = *rest;
    }
    return true;
}

bool in_network(const BypassCidr& network, std::string_view host) {
    const std::optional<std::uint32_t> address = parse_ipv4(host);
    return address && std::uint64_t{*address ^ network.address} >> (ADDRESS_BITS - network.prefix) == 0;
}

} // namespace

BypassList parse_bypass_list(std::string_view text) {
    BypassList list;
    const std::string lower = to_ascii_lower(text);
    for (const std::string_view piece : split_words(lower, ",;")) {
        if (piece == "<local>")
            list.bypass_local = true;
        else if (const std::optional<BypassCidr> network = parse_network(piece))
            list.entries.push_back(*network);
        else if (piece.contains('*'))
            list.entries.push_back(BypassWildcard{std::string(piece)});
        else
            list.entries.push_back(parse_host(piece));
    }
    return list;
}

bool bypass_matches(const BypassList& list, std::string_view host, std::uint16_t port) {
    const std::string name = bare_host(host);
    // An IPv6 address has no dot either, but is not a local name.
    if (list.bypass_local && !name.contains('.') && !parse_ipv6(name))
        return true;
    const Overloaded matches{
        [&](const BypassHost& entry) {
            // The added dot keeps "notexample.com" from matching "example.com".
            return entry.port.value_or(port) == port && (name == entry.name || name.ends_with('.' + entry.name));
        },
        [&](const BypassWildcard& entry) { return matches_wildcard(entry.pattern, name); },
        [&](const BypassCidr& entry) { return in_network(entry, name); },
    };
    return std::ranges::any_of(list.entries, [&](const BypassEntry& entry) { return std::visit(matches, entry); });
}

} // namespace stillreel

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace stillreel {

/// A host with everything below it, on one port or on all.
struct BypassHost {
    std::string name;
    std::optional<std::uint16_t> port;
};

/// Host names in which "*" stands for any text. "*" alone matches every host.
struct BypassWildcard {
    std::string pattern;
};

/// An IPv4 network.
struct BypassCidr {
    std::uint32_t address = 0;
    unsigned prefix = 0;
};

using BypassEntry = std::variant<BypassHost, BypassWildcard, BypassCidr>;

/// The hosts that are reached without a proxy.
struct BypassList {
    std::vector<BypassEntry> entries;
    /// Names without a dot.
    bool bypass_local = false;
};

/// Reads NO_PROXY, or the exceptions of the Windows settings. What fits no other form is a host name.
BypassList parse_bypass_list(std::string_view text);

bool bypass_matches(const BypassList& list, std::string_view host, std::uint16_t port);

} // namespace stillreel

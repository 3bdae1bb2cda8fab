#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stillreel {

struct ReleaseVersion {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    /// The tag after the first "-"; never empty.
    std::optional<std::string> prerelease;

    std::array<std::uint64_t, 3> numbers() const { return {major, minor, patch}; }

    /// The numbers decide, then a version without a tag ranks above one with a tag. Tags are never compared.
    std::weak_ordering operator<=>(const ReleaseVersion& other) const;
    bool operator==(const ReleaseVersion& other) const { return std::is_eq(*this <=> other); }
};

/// Reads "1.2.3" or "1.2.3-tag", with spaces and tabs allowed around it.
std::optional<ReleaseVersion> parse_release_version(std::string_view text);

} // namespace stillreel

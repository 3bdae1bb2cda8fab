/*
 * Parses and orders release versions.
 */
#include "kit/releases/release_version.h"

#include "kit/base/text.h"

#include <utility>

namespace stillreel {

std::weak_ordering ReleaseVersion::operator<=>(const ReleaseVersion& other) const {
    // false sorts below true, which gives 1.2.0-beta < 1.2.0 < 1.2.1-alpha.
    return std::pair(numbers(), !prerelease) <=> std::pair(other.numbers(), !other.prerelease);
}

std::optional<ReleaseVersion> parse_release_version(std::string_view text) {
    // The tag is cut off first, so its own dots do not add to the three parts: "1.2.3-rc.1" has
    // the tag "rc.1". In "1.2.3-" the tag is empty and the text is refused.
    const auto [numbers, tag] = split_once(trim_matches(text, " \t"), "-");
    if (tag && (tag->empty() || !is_alphanumeric_or(*tag, ".-")))
        return std::nullopt;
    const std::vector<std::string_view> parts = split(numbers, ".");
    if (parts.size() != 3)
        return std::nullopt;
    const auto major = parse_digits(parts[0]), minor = parse_digits(parts[1]), patch = parse_digits(parts[2]);
    if (!major || !minor || !patch)
        return std::nullopt;
    return ReleaseVersion{*major, *minor, *patch, std::optional<std::string>(tag)};
}

} // namespace stillreel

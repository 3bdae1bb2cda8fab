#pragma once

#include "kit/releases/manifest.h"
#include "kit/releases/release_version.h"

#include <optional>
#include <string>
#include <vector>

namespace stillreel {

struct Release {
    std::string version;
    std::string released;
    Notes notes;
};

/// Skips the elements that cannot be read. None when the answer as a whole is unusable.
std::optional<std::vector<Release>> parse_release_list(const SiteAnswer& answer);

/// The releases after the running one up to the offered one: newest first, each version once, and never empty.
/// `manifest` is one that `parse_manifest` accepted.
std::vector<Release> collect_release_notes(const Manifest& manifest, const ReleaseVersion& running,
                                           const std::optional<std::vector<Release>>& listed);

} // namespace stillreel

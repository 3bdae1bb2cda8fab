#pragma once

#include "kit/releases/notes.h"
#include "kit/releases/update_error.h"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stillreel {

/// The site's description of its newest release for one platform.
struct Manifest {
    std::uint32_t schema = 0;
    std::string platform;
    std::string target;
    std::string version;
    /// The installer's name: safe to append to a folder and to an address.
    std::string file;
    std::uint64_t size = 0;
    /// 64 lower-case hexadecimal digits.
    std::string sha256;
    std::string released;
    Notes notes;
};

struct SiteAnswer {
    std::uint16_t status = 0;
    std::string body;
};

/// The manifest, or a text for every rule that it breaks.
std::expected<Manifest, std::vector<std::string>> parse_manifest(std::string_view body, std::string_view platform,
                                                                 std::string_view target);

/// The manifest when it offers a version above the running one; none when there is no update.
std::expected<std::optional<Manifest>, UpdateError> read_manifest_response(const std::optional<SiteAnswer>& answer,
                                                                           std::string_view platform,
                                                                           std::string_view target,
                                                                           std::string_view running_version);

/// Without white space around it and without slashes at its end.
std::string trim_base_url(std::string_view base_url);

} // namespace stillreel

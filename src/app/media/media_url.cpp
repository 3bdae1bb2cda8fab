/*
 * Strips the verbatim prefix from a path's text.
 */
#include "app/media/media_url.h"

#include "kit/base/text.h"

namespace stillreel {

std::string media_url_from_path(const std::filesystem::path& path) {
    constexpr std::string_view VERBATIM = R"(\\?\)";
    constexpr std::string_view VERBATIM_SHARE = R"(\\?\UNC\)";
    const std::string text = path_text(path);
    // Tested first because the shorter prefix matches these too: `\\?\UNC\server\share` must
    // become `\\server\share`, not `UNC\server\share`.
    if (text.starts_with(VERBATIM_SHARE))
        return R"(\\)" + text.substr(VERBATIM_SHARE.size());
    return text.starts_with(VERBATIM) ? text.substr(VERBATIM.size()) : text;
}

} // namespace stillreel

// The input is the body of the site's answer.
#include "fuzz.h"

#include "kit/base/text.h"
#include "kit/net/url.h"
#include "kit/releases/manifest.h"
#include "kit/releases/release_version.h"

namespace stillreel {
namespace {

constexpr std::string_view PLATFORM = "windows", TARGET = "prod", RUNNING = "1.2.3";

/// The name can lead neither out of the update folder nor to another address than the site's.
void require_plain_file_name(const std::string& file) {
    require(!file.empty() && !file.starts_with('.') && !file.contains('\0'));
    require(file.find_first_of(R"(/\:*?"<>|%)") == file.npos);
    const std::string url = "https://site.example/downloads/" + file;
    require(url_parts(url).has_value() && url_for_display(url) == url);
}

} // namespace

void fuzz(std::string_view input) {
    const auto manifest = parse_manifest(input, PLATFORM, TARGET);
    const auto offer = read_manifest_response(SiteAnswer{200, std::string(input)}, PLATFORM, TARGET, RUNNING);
    require(offer.has_value() == manifest.has_value());
    if (!manifest)
        return require(!manifest.error().empty());

    require_plain_file_name(manifest->file);
    require(manifest->size > 0 && manifest->sha256.size() == 64);
    require(offer->has_value() == (parse_release_version(manifest->version).value() > parse_release_version(RUNNING)));
    for (const auto& lines : {manifest->notes.en, manifest->notes.uk})
        for (const std::string& line : lines)
            require(is_valid_utf8(line) && !trim(line).empty());
}

} // namespace stillreel

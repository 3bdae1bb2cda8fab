/*
 * Reads the site's list of releases and picks the notes to show with an update. A bad element
 * costs only itself, and collect_release_notes can do without the list, because the manifest
 * describes the offered release too.
 */
#include "kit/releases/release_list.h"

#include "kit/base/http_status.h"
#include "kit/releases/site_json.h"

#include <functional>
#include <map>
#include <ranges>

namespace stillreel {
namespace {

std::optional<Release> read_release(const nlohmann::json& element) {
    auto version = text_member(element, "version");
    auto released = read_released(element);
    auto notes = read_notes(element);
    if (!version || !released || !notes)
        return std::nullopt;
    return Release{std::move(*version), std::move(*released), std::move(*notes)};
}

} // namespace

std::optional<std::vector<Release>> parse_release_list(const SiteAnswer& answer) {
    if (answer.status != HTTP_OK)
        return std::nullopt;
    const std::optional<nlohmann::json> list = parse_site_json(answer.body);
    if (!list || !list->is_array())
        return std::nullopt;
    std::vector<Release> releases;
    for (const nlohmann::json& element : *list)
        if (std::optional<Release> release = read_release(element))
            releases.push_back(std::move(*release));
    return releases;
}

std::vector<Release> collect_release_notes(const Manifest& manifest, const ReleaseVersion& running,
                                           const std::optional<std::vector<Release>>& listed) {
    const ReleaseVersion offered = parse_release_version(manifest.version).value();
    // Of several entries for one version, the first stays.
    std::map<ReleaseVersion, Release, std::greater<>> newest_first;
    // value_or returns a temporary, which the loop keeps alive until it ends.
    for (const Release& release : listed.value_or(std::vector<Release>())) {
        const std::optional<ReleaseVersion> version = parse_release_version(release.version);
        // The lower bound heeds the tag, the upper one only the numbers: with 1.3.0-beta offered,
        // a listed 1.3.0 is kept.
        if (version && *version > running && version->numbers() <= offered.numbers())
            newest_first.try_emplace(*version, release);
    }
    // The first entry has the highest numbers, so it alone shows whether the offered release was
    // listed. With 1.0.0 running, 1.2.0 offered and only 1.1.0 listed, the manifest supplies
    // 1.2.0.
    if (newest_first.empty() || newest_first.begin()->first.numbers() != offered.numbers())
        newest_first.try_emplace(offered, manifest.version, manifest.released, manifest.notes);
    return newest_first | std::views::values | std::ranges::to<std::vector>();
}

} // namespace stillreel

/*
 * Fetches the manifest of the latest version from the site and, only if that is newer than the
 * running one, the list of releases for the notes. A failure with the manifest ends the check with
 * an error, whereas a failure with the list still gives an offer.
 */
#include "app/update/check.h"

#include <format>

namespace stillreel {
namespace {

constexpr std::string_view PLATFORM = "windows";
constexpr std::string_view TARGET = "prod";

// The status is passed on unjudged; none means that the request itself failed.
std::optional<SiteAnswer> ask_site(const UpdateSetup& setup, std::string_view path) {
    NetResult<NetResponse> response = fetch_url(*setup.client, {{.target_url = setup.base_url + std::string(path)}});
    if (!response)
        return std::nullopt;
    return SiteAnswer{response->status, std::move(response->body)};
}

/// Without the site's list, only the notes of the versions in between are lost.
UpdateOffer make_offer(const UpdateSetup& setup, const Manifest& manifest) {
    const auto listed =
        ask_site(setup, std::format("/api/releases?after={}&platform={}", setup.running_version, PLATFORM))
            .and_then(parse_release_list);
    // The running version must be a valid one, because value() throws otherwise.
    return {manifest, collect_release_notes(manifest, parse_release_version(setup.running_version).value(), listed)};
}

} // namespace

CheckOutcome check_for_update(const UpdateSetup& setup) {
    const std::optional<SiteAnswer> answer = ask_site(setup, std::format("/downloads/latest-{}.json", PLATFORM));
    const auto newer = read_manifest_response(answer, PLATFORM, TARGET, setup.running_version);
    RETURN_IF_ERROR(newer);
    if (!*newer)
        return std::nullopt;
    return make_offer(setup, **newer);
}

} // namespace stillreel

// The input is an address and, after the first line break, the Location that it redirects to.
#include "fuzz.h"

#include "kit/base/text.h"
#include "kit/net/redirect.h"
#include "kit/net/url.h"

#include <format>

namespace stillreel {
namespace {

std::string origin(const UrlParts& parts) {
    return to_ascii_lower(std::format("{}://{}:{}", parts.scheme, parts.host, parts.port));
}

void require_sound_address(std::string_view url, const UrlParts& parts) {
    require(url.find_first_of(" \r\n") == url.npos && !url.contains('\0'));
    require(url_scheme(url) == parts.scheme);
    require(url_parts(origin(parts)).transform(origin) == origin(parts));

    // The journal names the same server, and holds neither a password nor a query.
    const std::string shown = url_for_display(url);
    require(url_parts(shown) == parts && shown.find_first_of("?#") == shown.npos);
    require(!split(shown, "/").at(2).contains('@'));
}

void require_sound_redirect(std::string_view url, const UrlParts& from, std::string_view location) {
    const auto next =
        follow_redirect({.target_url = std::string(url), .headers = {{"Cookie", "secret"}}}, 302, location);
    const auto to = next.and_then([](const OutgoingRequest& request) { return url_parts(request.target_url); });
    if (!to)
        return;
    const bool stays = origin(*to) == origin(from);
    require(stays == find_header(next->headers, "cookie").has_value());
    require(stays || location.contains("//"));
}

} // namespace

void fuzz(std::string_view input) {
    const auto [url, location] = split_once(input, "\n");
    const NetResult<UrlParts> parts = url_parts(url);
    if (!parts)
        return;
    require_sound_address(url, *parts);
    require_sound_redirect(url, *parts, location.value_or(""));
}

} // namespace stillreel

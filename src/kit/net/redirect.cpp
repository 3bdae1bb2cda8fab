#include "kit/net/redirect.h"

#include "kit/base/http_status.h"
#include "kit/base/text.h"
#include "kit/net/url.h"

#include <algorithm>

namespace stillreel {
namespace {

constexpr std::uint16_t FOLLOWED_STATUSES[] = {HTTP_MOVED_PERMANENTLY, HTTP_FOUND, HTTP_SEE_OTHER,
                                               HTTP_TEMPORARY_REDIRECT, HTTP_PERMANENT_REDIRECT};

bool is_forwardable_header(std::string_view name) {
    const std::string lower = to_ascii_lower(name);
    return lower != "authorization" && lower != "cookie" && lower != "proxy-authorization";
}

bool describes_body(std::string_view name) {
    return equals_ignoring_ascii_case(name, "content-type") || equals_ignoring_ascii_case(name, "content-length");
}

bool becomes_get(NetMethod method, std::uint16_t status) {
    return status == HTTP_SEE_OTHER ||
           (method == NetMethod::Post && (status == HTTP_MOVED_PERMANENTLY || status == HTTP_FOUND));
}

bool is_same_origin(std::string_view url, std::string_view other_url) {
    const NetResult<UrlParts> a = url_parts(url), b = url_parts(other_url);
    return a && b && a->scheme == b->scheme && equals_ignoring_ascii_case(a->host, b->host) && a->port == b->port;
}

} // namespace

std::optional<std::string_view> redirect_location(const ResponseHead& head) {
    const std::optional<std::string_view> location = find_header(head.headers, "location");
    if (!std::ranges::contains(FOLLOWED_STATUSES, head.status) || !location || !is_header_text(*location))
        return std::nullopt;
    return location;
}

NetResult<OutgoingRequest> follow_redirect(OutgoingRequest request, std::uint16_t status, std::string_view location) {
    if (trim(location).empty())
        return bad_url(location);
    std::string next_url = join_location(request.target_url, trim(location));
    if (!is_same_origin(request.target_url, next_url))
        std::erase_if(request.headers, [](const Header& header) { return !is_forwardable_header(header.name); });
    request.target_url = std::move(next_url);
    if (becomes_get(request.method, status)) {
        request.method = NetMethod::Get;
        request.body.reset();
        std::erase_if(request.headers, [](const Header& header) { return describes_body(header.name); });
    }
    return request;
}

} // namespace stillreel

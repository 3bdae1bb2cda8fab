#include "kit/net/url.h"

#include "kit/base/text.h"
#include "kit/net/host.h"

#include <algorithm>
#include <format>

namespace stillreel {
namespace {

constexpr std::uint16_t HTTP_PORT = 80;
constexpr std::uint16_t HTTPS_PORT = 443;
constexpr std::size_t LONGEST_DISPLAYED_TEXT = 100;

struct UrlPieces {
    std::string_view scheme;
    std::string_view authority;
    /// Empty, or from the first "/" up to the query or the fragment.
    std::string_view path;

    std::string_view host_and_port() const { return authority.substr(authority.rfind('@') + 1); }
};

std::string_view before_query(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

std::optional<UrlPieces> url_pieces(std::string_view url) {
    const auto [scheme, rest] = split_once(before_query(url), "://");
    if (!rest)
        return std::nullopt;
    const std::string_view authority = split_once(*rest, "/").before;
    return UrlPieces{scheme, authority, rest->substr(authority.size())};
}

bool is_scheme(std::string_view text) {
    return !text.empty() && is_alphanumeric_or(text, "+-.");
}

bool is_host(std::string_view text) {
    if (text.starts_with('[') && text.ends_with(']'))
        return parse_ipv6(text.substr(1, text.size() - 2)).has_value();
    return !text.empty() && is_alphanumeric_or(text, "-._~");
}

bool is_space_or_control(unsigned char byte) {
    return byte <= ' ' || byte == '\x7F';
}

std::uint16_t default_port(std::string_view scheme) {
    return scheme == "http" ? HTTP_PORT : scheme == "https" ? HTTPS_PORT : 0;
}

} // namespace

NetResult<std::string> url_scheme(std::string_view url) {
    const auto [scheme, rest] = split_once(url, ":");
    if (!rest || !is_scheme(scheme))
        return bad_url(url);
    return to_ascii_lower(scheme);
}

NetResult<UrlParts> url_parts(std::string_view url) {
    const std::optional<UrlPieces> pieces = url_pieces(url);
    if (!pieces || !is_scheme(pieces->scheme) || std::ranges::any_of(url, is_space_or_control))
        return bad_url(url);
    const std::string scheme = to_ascii_lower(pieces->scheme);
    std::string_view host = pieces->host_and_port(), digits;
    if (const std::size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
        digits = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    const std::optional<std::uint16_t> port = digits.empty() ? default_port(scheme) : parse_port(digits);
    if (!port || !is_host(host))
        return bad_url(url);
    return UrlParts{scheme, std::string(host), *port};
}

std::string url_for_display(std::string_view url) {
    const std::optional<UrlPieces> pieces = url_pieces(url);
    if (!pieces)
        return std::string(first_characters(before_query(url), LONGEST_DISPLAYED_TEXT));
    return std::format("{}://{}{}", pieces->scheme, pieces->host_and_port(), pieces->path == "/" ? "" : pieces->path);
}

std::unexpected<NetError> bad_url(std::string_view url) {
    return net_failure(NetError::Kind::BadUrl, url_for_display(url));
}

std::string join_location(std::string_view current, std::string_view location) {
    if (const auto [scheme, rest] = split_once(location, "://"); rest && is_scheme(scheme))
        return std::string(location);
    const UrlPieces base = url_pieces(current).value_or(UrlPieces{});
    if (location.starts_with("//"))
        return std::format("{}:{}", base.scheme, location);
    const std::string_view path = base.path.empty() ? "/" : base.path;
    const std::string_view directory = path.substr(0, path.rfind('/') + 1);
    const std::string_view kept = location.starts_with('/') ? "" : location.starts_with('?') ? path : directory;
    return std::format("{}://{}{}{}", base.scheme, base.authority, kept, location);
}

} // namespace stillreel

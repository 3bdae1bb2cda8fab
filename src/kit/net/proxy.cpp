#include "kit/net/proxy.h"

#include "kit/base/overloaded.h"
#include "kit/base/text.h"
#include "kit/net/host.h"

#include <algorithm>
#include <format>

namespace stillreel {
namespace {

constexpr std::string_view PROXY_SCHEMES[] = {"http", "https", "socks4", "socks5", "socks5h"};

bool has_white_space(std::string_view text) {
    while (!text.empty())
        if (is_white_space(take_character(text)))
            return true;
    return false;
}

ProxyConfig env_proxy_config(const decltype(ProxySources::environment)& lookup) {
    const auto slot = [&](std::string_view name) {
        const ProxyChoice upper = lookup(name).and_then(normalise_proxy);
        return upper ? upper : lookup(to_ascii_lower(name)).and_then(normalise_proxy);
    };
    const auto exceptions = lookup("NO_PROXY").or_else([&] { return lookup("no_proxy"); });
    return {.bypass = parse_bypass_list(exceptions.value_or("")),
            .http_slot = slot("HTTP_PROXY"),
            .https_slot = slot("HTTPS_PROXY"),
            .all_slot = slot("ALL_PROXY")};
}

ProxyChoice automatic_proxy(std::string_view url, const UrlParts& parts, const ProxySources& sources) {
    if (is_loopback_host(parts.host))
        return std::nullopt;
    const ProxyConfig config = env_proxy_config(sources.environment);
    if (config.http_slot || config.https_slot || config.all_slot)
        return select_proxy(config, parts);
    return sources.system(url, parts);
}

void fill_if_absent(ProxyChoice& slot, std::string_view text) {
    if (!slot)
        slot = normalise_proxy(text);
}

} // namespace

ProxyChoice proxy_for_url(const ProxySetting& setting, std::string_view url, const UrlParts& parts,
                          const ProxySources& sources) {
    return std::visit(Overloaded{
                          [&](AutoProxy) { return automatic_proxy(url, parts, sources); },
                          [](DirectProxy) { return ProxyChoice(); },
                          [](const FixedProxy& fixed) { return ProxyChoice(fixed.url); },
                      },
                      setting);
}

ProxyChoice select_proxy(const ProxyConfig& config, const UrlParts& parts) {
    if (is_loopback_host(parts.host) || bypass_matches(config.bypass, parts.host, parts.port))
        return std::nullopt;
    if (parts.scheme != "http" && parts.scheme != "https")
        return std::nullopt;
    const ProxyChoice& own_slot = parts.scheme == "http" ? config.http_slot : config.https_slot;
    return own_slot ? own_slot : config.all_slot ? config.all_slot : config.socks_slot;
}

ProxyChoice normalise_proxy(std::string_view text) {
    const auto [before, after] = split_once(trim(text), "://");
    const std::string scheme = after ? to_ascii_lower(before) : "http";
    const std::string_view rest = trim_end_matches(after.value_or(before), "/");
    const std::string_view host = rest.substr(rest.rfind('@') + 1);
    if (!std::ranges::contains(PROXY_SCHEMES, scheme) || host.empty() || host.starts_with(':') || has_white_space(host))
        return std::nullopt;
    return std::format("{}://{}", scheme, rest);
}

ProxyConfig parse_proxy_list(std::string_view text) {
    ProxyConfig config;
    for (const std::string_view piece : split_words(text, ";")) {
        const auto [key, value] = split_once(piece, "=");
        if (!value)
            fill_if_absent(config.all_slot, piece);
        else if (equals_ignoring_ascii_case(key, "http"))
            fill_if_absent(config.http_slot, *value);
        else if (equals_ignoring_ascii_case(key, "https"))
            fill_if_absent(config.https_slot, *value);
        else if (equals_ignoring_ascii_case(key, "socks"))
            fill_if_absent(config.socks_slot, std::format("{}{}", value->contains("://") ? "" : "socks5://", *value));
    }
    return config;
}

} // namespace stillreel

#pragma once

#include "kit/net/bypass.h"
#include "kit/net/url.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Which proxy serves an address. Nothing is remembered, so a changed setting counts from the next request on.
namespace stillreel {

/// A proxy's address; none for a direct connection.
using ProxyChoice = std::optional<std::string>;

/// From the environment, else from the system; never for this machine itself.
struct AutoProxy {};
struct DirectProxy {};
struct FixedProxy {
    std::string url;
};
using ProxySetting = std::variant<AutoProxy, DirectProxy, FixedProxy>;

struct ProxyConfig {
    BypassList bypass;
    ProxyChoice http_slot;
    ProxyChoice https_slot;
    ProxyChoice all_slot;
    ProxyChoice socks_slot;
};

/// Where `AutoProxy` looks.
struct ProxySources {
    std::function<std::optional<std::string>(std::string_view name)> environment;
    std::function<ProxyChoice(std::string_view url, const UrlParts& parts)> system;
};

ProxyChoice proxy_for_url(const ProxySetting& setting, std::string_view url, const UrlParts& parts,
                          const ProxySources& sources);

ProxyChoice select_proxy(const ProxyConfig& config, const UrlParts& parts);

/// As "scheme://host:port", with "http" for a missing scheme; none for what cannot be a proxy.
ProxyChoice normalise_proxy(std::string_view text);

/// Reads the Windows form: "host:port", or entries such as "https=host:port;socks=host:port".
ProxyConfig parse_proxy_list(std::string_view text);

} // namespace stillreel

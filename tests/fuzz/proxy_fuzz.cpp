// The input's lines are a proxy list, its exceptions and the address that is asked for.
#include "fuzz.h"

#include "kit/base/text.h"
#include "kit/net/proxy.h"

namespace stillreel {

void fuzz(std::string_view input) {
    std::vector<std::string_view> lines = split(input, "\n");
    lines.resize(3);
    const std::string_view proxies = lines[0], exceptions = lines[1], url = lines[2];

    // A variable of the environment holds one proxy, and the Windows setting a list.
    ProxyConfig config = parse_proxy_list(proxies);
    for (const ProxyChoice& proxy :
         {normalise_proxy(proxies), config.http_slot, config.https_slot, config.all_slot, config.socks_slot})
        require(!proxy || normalise_proxy(*proxy) == proxy);

    const NetResult<UrlParts> parts = url_parts(url);
    if (!parts)
        return;
    // Exceptions can only take the proxy away, and the host's own name among them does.
    const ProxyChoice without_exceptions = select_proxy(config, *parts);
    config.bypass = parse_bypass_list(exceptions);
    const ProxyChoice chosen = select_proxy(config, *parts);
    require(!chosen || chosen == without_exceptions);
    config.bypass = parse_bypass_list(std::string(exceptions) + ";" + parts->host);
    require(parts->host.starts_with('[') || !select_proxy(config, *parts));
}

} // namespace stillreel

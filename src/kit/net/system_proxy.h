#pragma once

#include "kit/net/proxy.h"

namespace stillreel {

/// The proxy that the user's Windows settings give an address. Finding or running a script can take seconds.
ProxyChoice proxy_from_system(std::string_view url, const UrlParts& parts);

} // namespace stillreel

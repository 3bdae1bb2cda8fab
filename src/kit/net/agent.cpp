/*
 * Keeps connections for later requests, apart for each proxy choice. `agent_for` turns a choice
 * into a shared agent, and the agent lends out multi handles, each to one borrower at a time. The
 * pool given back last is lent first. Both classes guard their container with a mutex of their
 * own.
 */
#include "kit/net/agent.h"

#include "kit/base/text.h"

#include <curl/curl.h>

#include <format>

namespace stillreel {
namespace {

std::optional<ProxyEndpoint> parse_endpoint(std::string_view text) {
    const ProxyChoice normal = normalise_proxy(text);
    if (!normal)
        return std::nullopt;
    const auto [scheme, rest] = split_once(*normal, "://");
    // A password may hold characters that an address cannot.
    const std::size_t at = rest->rfind('@');
    // The last "@" ends the credentials: "u:p@w@host" gives "u:p@w" and "host". Without one, `at +
    // 1` wraps to 0 and the whole rest is kept.
    const std::string url = std::format("{}://{}", scheme, rest->substr(at + 1));
    const NetResult<UrlParts> parts = url_parts(url);
    if (!parts)
        return std::nullopt;
    return ProxyEndpoint{url, parts->port, std::string(at == rest->npos ? "" : rest->substr(0, at))};
}

} // namespace

void Agent::PoolCloser::operator()(void* multi) const {
    curl_multi_cleanup(multi);
}

Agent::ConnectionPool Agent::borrow_pool() {
    // A static is initialised once even when threads arrive together, and a failed start is
    // remembered.
    static const bool library_started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::lock_guard lock(mutex_);
    if (idle_pools_.empty())
        return ConnectionPool(library_started ? curl_multi_init() : nullptr);
    ConnectionPool pool = std::move(idle_pools_.back());
    idle_pools_.pop_back();
    return pool;
}

void Agent::return_pool(ConnectionPool pool) {
    const std::lock_guard lock(mutex_);
    idle_pools_.push_back(std::move(pool));
}

// The lock covers search and insertion, so two threads with the same new choice share one agent.
NetResult<std::shared_ptr<Agent>> AgentCache::agent_for(const ProxyChoice& proxy) {
    const std::lock_guard lock(mutex_);
    if (const auto cached = agents_.find(proxy); cached != agents_.end())
        return cached->second;
    std::optional<ProxyEndpoint> endpoint = proxy.and_then(parse_endpoint);
    if (proxy && !endpoint)
        return net_failure(NetError::Kind::Proxy, "not a proxy address");
    if (agents_.size() >= MAX_CACHED_AGENTS)
        agents_.clear();
    return agents_[proxy] = std::make_shared<Agent>(std::move(endpoint));
}

} // namespace stillreel

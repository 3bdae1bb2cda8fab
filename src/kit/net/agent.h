#pragma once

#include "kit/net/net_error.h"
#include "kit/net/proxy.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace stillreel {

/// A proxy in the pieces that the library is given.
struct ProxyEndpoint {
    /// Without user information.
    std::string url;
    /// For a `url` that names none; 0 leaves it to the library.
    std::uint16_t default_port = 0;
    /// "user:password", or empty.
    std::string credentials;
};

/// The open connections of one proxy choice. Any thread may use it.
///
/// The library keeps connections in a multi handle, which serves one thread at a time. So a request borrows one
/// and gives it back with whatever connection can be used again.
class Agent {
public:
    struct PoolCloser {
        void operator()(void* multi) const;
    };
    using ConnectionPool = std::unique_ptr<void, PoolCloser>;

    explicit Agent(std::optional<ProxyEndpoint> proxy) : proxy_(std::move(proxy)) {}

    const std::optional<ProxyEndpoint>& proxy() const { return proxy_; }

    /// Null when the library cannot start.
    ConnectionPool borrow_pool();
    void return_pool(ConnectionPool pool);

private:
    const std::optional<ProxyEndpoint> proxy_;
    std::mutex mutex_;
    std::vector<ConnectionPool> idle_pools_;
};

/// An agent for each proxy choice. Any thread may use it.
class AgentCache {
public:
    /// One more choice empties the cache. Requests that hold an agent go on with it.
    static constexpr std::size_t MAX_CACHED_AGENTS = 8;

    NetResult<std::shared_ptr<Agent>> agent_for(const ProxyChoice& proxy);

private:
    std::mutex mutex_;
    std::map<ProxyChoice, std::shared_ptr<Agent>> agents_;
};

} // namespace stillreel

#pragma once

#include "kit/base/time.h"
#include "kit/net/agent.h"
#include "kit/net/body.h"
#include "kit/net/message.h"
#include "kit/net/proxy.h"

#include <atomic>
#include <memory>

// The HTTP client. Every call blocks, and any number of threads may share one `NetClient`.
namespace stillreel {

struct NetClient {
    /// Empty sends none.
    std::string user_agent;
    ProxySetting proxy_setting;
    /// For finding a host and for connecting to it, each.
    Seconds phase_timeout{};
    /// The defaults of `fetch_url`.
    std::optional<Seconds> timeout;
    std::uint64_t body_limit = 0;
    std::uint32_t max_redirects = 0;
    /// Otherwise only "https" is spoken, also after a redirect.
    bool allow_http = false;
    bool requests_enabled = true;
    mutable AgentCache agent_cache;
};

struct RequestTimeouts {
    /// All redirects and the reading of the body included.
    std::optional<Seconds> total;
    std::optional<Seconds> per_read;
    /// From sending a request until its status and headers have come.
    std::optional<Seconds> response_head;
};

template <class Body>
struct Response {
    /// As `readable_headers` gives them.
    Headers headers;
    /// In display form.
    std::string final_url;
    Body body;
    std::uint16_t status = 0;
};
using StreamedResponse = Response<std::unique_ptr<BodyStream>>;
using NetResponse = Response<std::string>;

struct NetRequest {
    OutgoingRequest outgoing;
    /// In place of the client's.
    std::optional<Seconds> timeout;
    std::optional<std::uint64_t> body_limit;
};

/// Sends a request and follows its redirects. Every status is a response, never a failure.
/// Setting `cancel_flag`, which must outlive the body, ends any wait for the server with `Cancelled`.
NetResult<StreamedResponse> send_request(const NetClient& client, OutgoingRequest request,
                                         const RequestTimeouts& timeouts,
                                         const std::atomic<bool>* cancel_flag = nullptr);

/// The same, with the whole body in memory.
NetResult<NetResponse> fetch_url(const NetClient& client, NetRequest request);

} // namespace stillreel

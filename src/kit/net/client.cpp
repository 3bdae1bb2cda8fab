/*
 * Sends a request, follows redirects hop by hop and, in `fetch_url`, gathers the body under a size
 * limit. Each hop checks its URL, chooses a proxy, takes an agent from the cache and sends through
 * a new transfer. `send_request` stops at the first response without a redirect to follow and
 * hands over that transfer as the unread body.
 */
#include "kit/net/client.h"

#include "kit/base/environment.h"
#include "kit/net/redirect.h"
#include "kit/net/system_proxy.h"
#include "kit/net/transfer.h"

#include <algorithm>

namespace stillreel {
namespace {

using enum NetError::Kind;

// Runs on each hop, so a redirect cannot lead to a scheme that the client does not permit.
NetResult<UrlParts> permitted_url_parts(const NetClient& client, std::string_view url) {
    const NetResult<std::string> scheme = url_scheme(url);
    RETURN_IF_ERROR(scheme);
    if (*scheme != "https" && !(*scheme == "http" && client.allow_http))
        return net_failure(InsecureUrl, *scheme);
    return url_parts(url);
}

NetResult<std::unique_ptr<Transfer>> send_one_hop(const NetClient& client, const OutgoingRequest& request,
                                                  const TransferLimits& limits) {
    const NetResult<UrlParts> parts = permitted_url_parts(client, request.target_url);
    RETURN_IF_ERROR(parts);
    const ProxyChoice proxy = proxy_for_url(client.proxy_setting, request.target_url, *parts,
                                            {.environment = environment_text, .system = proxy_from_system});
    const NetResult<std::shared_ptr<Agent>> agent = client.agent_cache.agent_for(proxy);
    RETURN_IF_ERROR(agent);
    // Tested before a `Transfer` exists, so one unsendable header keeps the whole request back.
    if (!std::ranges::all_of(request.headers, is_sendable_header))
        return bad_url(request.target_url);
    auto transfer = std::make_unique<Transfer>(*agent, *parts, limits);
    RETURN_IF_ERROR(transfer->send(request, client.user_agent));
    return transfer;
}

} // namespace

NetResult<StreamedResponse> send_request(const NetClient& client, OutgoingRequest request,
                                         const RequestTimeouts& timeouts, const std::atomic<bool>* cancel_flag) {
    if (!client.requests_enabled)
        return net_failure(Disabled);
    // The deadline is one moment, fixed before the first hop and shared by all of them. The other
    // limits are lengths of time.
    const TransferLimits limits{.deadline = monotonic_now() + timeouts.total.value_or(NO_TIME_LIMIT),
                                .phase = client.phase_timeout,
                                .response_head = timeouts.response_head.value_or(NO_TIME_LIMIT),
                                .per_read = timeouts.per_read.value_or(NO_TIME_LIMIT),
                                .cancel_flag = cancel_flag};
    for (std::uint32_t hop = 0;; ++hop) {
        NetResult<std::unique_ptr<Transfer>> transfer = send_one_hop(client, request, limits);
        RETURN_IF_ERROR(transfer);
        // Held in a local, so that the view in `location` stays valid until `follow_redirect` has
        // used it.
        const ResponseHead head = (*transfer)->head();
        const std::optional<std::string_view> location = redirect_location(head);
        if (!location)
            return StreamedResponse{readable_headers(head.headers), url_for_display(request.target_url),
                                    std::move(*transfer), head.status};
        // `hop` counts the redirects already followed. With a maximum of 2, requests go out at
        // hops 0, 1 and 2, and a third redirect fails. With 0, a response that does not redirect
        // still succeeds, because it has returned above.
        if (hop == client.max_redirects)
            return net_failure(TooManyRedirects);
        NetResult<OutgoingRequest> next = follow_redirect(std::move(request), head.status, *location);
        RETURN_IF_ERROR(next);
        // The next pass sends the rewritten request; this hop's transfer is dropped with its body
        // unread.
        request = std::move(*next);
    }
}

NetResult<NetResponse> fetch_url(const NetClient& client, NetRequest request) {
    // Only the total limit is set, from the request or else the client. The client's phase timeout
    // applies as well.
    NetResult<StreamedResponse> response = send_request(client, std::move(request.outgoing),
                                                        {.total = request.timeout ? request.timeout : client.timeout});
    RETURN_IF_ERROR(response);
    NetResult<std::string> body = read_body_limited(*response->body, request.body_limit.value_or(client.body_limit));
    RETURN_IF_ERROR(body);
    return NetResponse{std::move(response->headers), std::move(response->final_url), std::move(*body),
                       response->status};
}

} // namespace stillreel

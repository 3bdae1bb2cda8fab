/*
 * Checks how a curl code, a socket error and the proxy state together decide the kind of network
 * error and the detail it carries.
 */
#include "kit/net/client_error.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

// The failures that a server on loopback cannot be relied on to cause.
TEST(ClientError, IsClassifiedByItsCodes) {
    using enum NetError::Kind;
    // A reset or timed-out socket overrides the general send or receive code. While awaiting the
    // proxy, a failed certificate stays Tls.
    const std::pair<ClientFailure, NetError> cases[] = {
        {{CURLE_COULDNT_RESOLVE_HOST, 0, "why"}, {HostNotFound, "site"}},
        {{.code = CURLE_COULDNT_RESOLVE_PROXY, .message = "why", .awaiting_proxy = true}, {Proxy, "why"}},
        {{.code = CURLE_PEER_FAILED_VERIFICATION, .message = "why", .awaiting_proxy = true}, {Tls, "why"}},
        {{CURLE_RECV_ERROR, WSAECONNRESET, "why"}, {Connect, "why"}},
        {{CURLE_SEND_ERROR, WSAETIMEDOUT, "why"}, {Timeout}},
        {{CURLE_RECV_ERROR, 0, "why"}, {Io, "why"}},
    };
    for (const auto& [failure, error] : cases)
        EXPECT_EQ(net_error_from_client(failure, "site"), error) << failure.code;
}

} // namespace
} // namespace stillreel

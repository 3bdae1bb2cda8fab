/*
 * Sorts a failed exchange into one of the program's error kinds, from the most telling code to the
 * vaguest.
 */
#include "kit/net/client_error.h"

namespace stillreel {

NetError net_error_from_client(const ClientFailure& failure, const std::string& host) {
    using enum NetError::Kind;
    switch (failure.code) {
    case CURLE_URL_MALFORMAT: return {BadUrl, failure.message};
    case CURLE_OPERATION_TIMEDOUT: return {Timeout};
    case CURLE_COULDNT_RESOLVE_HOST: return {HostNotFound, host};
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT: return {Tls, failure.message};
    default: break;
    }
    // Must precede the connect test: a proxy that cannot be reached also gives
    // `CURLE_COULDNT_CONNECT`, and would pass for a server failure.
    if (failure.awaiting_proxy)
        return {Proxy, failure.message};
    if (failure.code == CURLE_COULDNT_CONNECT)
        return {Connect, failure.message};
    // These two codes say little, so the Windows error behind them decides.
    if (failure.code == CURLE_SEND_ERROR || failure.code == CURLE_RECV_ERROR)
        return net_error_from_io(failure.system_code, failure.message, host);
    return {Io, failure.message};
}

} // namespace stillreel

#pragma once

#include "kit/base/result.h"

#include <string_view>

namespace stillreel {

/// Succeeds when the peer of a Schannel connection showed a certificate that Windows trusts for `host`.
/// `security_context` points to the connection's `CtxtHandle`; null, for a connection without TLS, fails.
Result<> verify_server_certificate(void* security_context, std::string_view host);

} // namespace stillreel

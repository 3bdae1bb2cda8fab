#pragma once

#include "kit/net/message.h"
#include "kit/net/net_error.h"

namespace stillreel {

/// The Location of a response that is to be followed; none for a response that is the answer.
std::optional<std::string_view> redirect_location(const ResponseHead& head);

/// The request that a redirect asks for. Credentials stay behind when it leads to another origin.
NetResult<OutgoingRequest> follow_redirect(OutgoingRequest request, std::uint16_t status, std::string_view location);

} // namespace stillreel

/*
 * Collects a streamed body into one string until it ends or outgrows a limit.
 */
#include "kit/net/body.h"

#include <algorithm>
#include <vector>

namespace stillreel {

NetResult<std::string> read_body_limited(BodyStream& body, std::uint64_t limit) {
    std::string bytes;
    std::vector<char> buffer(BODY_CHUNK_SIZE);
    while (bytes.size() <= limit) {
        // With a limit of 10 and 8 bytes read, this asks for min(2, 65535) + 1 = 3. Adding the 1
        // last keeps the largest limit from overflowing.
        const std::size_t wanted = std::min<std::uint64_t>(limit - bytes.size(), buffer.size() - 1) + 1;
        const NetResult<std::size_t> count = body.read(std::span(buffer).first(wanted));
        RETURN_IF_ERROR(count);
        if (*count == 0)
            return bytes;
        bytes.append(buffer.data(), *count);
    }
    return net_failure(NetError::Kind::TooLarge, {}, limit);
}

} // namespace stillreel

#pragma once

#include "kit/net/net_error.h"

#include <cstdint>
#include <span>
#include <string>

namespace stillreel {

inline constexpr std::size_t BODY_CHUNK_SIZE = 64 * 1024;

/// The decoded body of a response. One thread reads it; dropping it abandons the rest.
class BodyStream {
public:
    virtual ~BodyStream() = default;

    /// Waits for some bytes, puts them at the start of a non-empty `buffer` and gives their count: 0 at the end.
    virtual NetResult<std::size_t> read(std::span<char> buffer) = 0;
};

/// The whole body, or `TooLarge` after reading one byte more than `limit`.
NetResult<std::string> read_body_limited(BodyStream& body, std::uint64_t limit);

} // namespace stillreel

#pragma once

#include <expected>
#include <string>
#include <utility>

namespace stillreel {

/// A value, or the text of what went wrong.
template <class T = void>
using Result = std::expected<T, std::string>;

inline std::unexpected<std::string> fail(std::string reason) {
    return std::unexpected(std::move(reason));
}

} // namespace stillreel

/// Returns the error of a failed `std::expected` to the caller.
#define RETURN_IF_ERROR(expression)                                                                                    \
    do {                                                                                                               \
        if (auto&& checked_result = (expression); !checked_result)                                                     \
            return std::unexpected(checked_result.error());                                                            \
    } while (false)

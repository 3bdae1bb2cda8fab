#include "kit/journal/fault.h"

#include "kit/base/win32.h"

#include <algorithm>
#include <format>
#include <string_view>
#include <utility>

namespace stillreel {
namespace {

#define NAMED(code) std::pair<std::uint32_t, std::string_view>(code, #code)

/// The codes that the documentation of EXCEPTION_RECORD lists.
constexpr std::pair<std::uint32_t, std::string_view> NAMES[] = {
    NAMED(EXCEPTION_ACCESS_VIOLATION),
    NAMED(EXCEPTION_ARRAY_BOUNDS_EXCEEDED),
    NAMED(EXCEPTION_BREAKPOINT),
    NAMED(EXCEPTION_DATATYPE_MISALIGNMENT),
    NAMED(EXCEPTION_FLT_DENORMAL_OPERAND),
    NAMED(EXCEPTION_FLT_DIVIDE_BY_ZERO),
    NAMED(EXCEPTION_FLT_INEXACT_RESULT),
    NAMED(EXCEPTION_FLT_INVALID_OPERATION),
    NAMED(EXCEPTION_FLT_OVERFLOW),
    NAMED(EXCEPTION_FLT_STACK_CHECK),
    NAMED(EXCEPTION_FLT_UNDERFLOW),
    NAMED(EXCEPTION_ILLEGAL_INSTRUCTION),
    NAMED(EXCEPTION_IN_PAGE_ERROR),
    NAMED(EXCEPTION_INT_DIVIDE_BY_ZERO),
    NAMED(EXCEPTION_INT_OVERFLOW),
    NAMED(EXCEPTION_INVALID_DISPOSITION),
    NAMED(EXCEPTION_NONCONTINUABLE_EXCEPTION),
    NAMED(EXCEPTION_PRIV_INSTRUCTION),
    NAMED(EXCEPTION_SINGLE_STEP),
    NAMED(EXCEPTION_STACK_OVERFLOW),
};

#undef NAMED

} // namespace

std::string fault_message(std::uint32_t code) {
    const auto named = std::ranges::find(NAMES, code, &std::pair<std::uint32_t, std::string_view>::first);
    if (named == std::end(NAMES))
        return std::format("exception 0x{:08X}", code);
    return std::format("{} (0x{:08X})", named->second, code);
}

} // namespace stillreel

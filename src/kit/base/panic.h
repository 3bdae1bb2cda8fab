#pragma once

#include <functional>
#include <source_location>
#include <string_view>

// The fatal-error path. Expected failures are values; a panic is for what must not happen.
namespace stillreel {

struct PanicInfo {
    std::string_view message;
    std::source_location location;
};

/// Runs on the panicking thread.
using PanicHook = void (*)(const PanicInfo&);

/// Gives the hook that was there before. The first one prints to standard error.
PanicHook set_panic_hook(PanicHook hook);

/// Runs the hook, then unwinds to the nearest `catch_panic`.
[[noreturn]] void panic(std::string_view message, std::source_location location = std::source_location::current());

/// False when `body` panicked. Any other exception that escapes it is handed to the hook as a panic.
bool catch_panic(const std::function<void()>& body, std::source_location location = std::source_location::current());

} // namespace stillreel

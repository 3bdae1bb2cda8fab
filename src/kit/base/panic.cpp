/*
 * Reports a failure through a replaceable hook, then unwinds by exception to catch_panic, which
 * turns it into false. The hook runs before the throw, while the stack of the panic is still
 * whole.
 */
#include "kit/base/panic.h"

#include <atomic>
#include <cstdio>
#include <exception>

namespace stillreel {
namespace {

/// Not a `std::exception`, so that no library's handler swallows it.
struct Unwinding {};

void print_panic(const PanicInfo& info) {
    // A string_view need not end in a terminator, so its length is passed along.
    std::fprintf(stderr, "panicked at %s:%u: %.*s\n", info.location.file_name(), info.location.line(),
                 static_cast<int>(info.message.size()), info.message.data());
}

std::atomic<PanicHook> panic_hook = print_panic;

} // namespace

PanicHook set_panic_hook(PanicHook hook) {
    return panic_hook.exchange(hook);
}

void panic(std::string_view message, std::source_location location) {
    panic_hook.load()({message, location});
    throw Unwinding();
}

bool catch_panic(const std::function<void()>& body, std::source_location location) {
    // An Unwinding is not reported again, since panic has called the hook already; other
    // exceptions are reported here, with the location given to catch_panic.
    try {
        body();
        return true;
    } catch (const Unwinding&) {
    } catch (const std::exception& exception) {
        panic_hook.load()({exception.what(), location});
    } catch (...) {
        panic_hook.load()({"(not a text)", location});
    }
    return false;
}

} // namespace stillreel

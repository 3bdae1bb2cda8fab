#include "kit/base/thread.h"

#include "kit/base/panic.h"

#include <system_error>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

namespace stillreel {
namespace {

const std::thread::id main_thread = std::this_thread::get_id();
thread_local const char* thread_name = nullptr;

#ifdef _WIN32
/// Six times what recording a fault was measured to take, 10 KiB with the system's dispatch of the exception.
constexpr ULONG FAULT_STACK_RESERVE = 64 * 1024;
#endif

} // namespace

Result<> spawn_thread(std::string name, std::function<void()> body, std::source_location location) {
    try {
        std::thread([name = std::move(name), body = std::move(body), location] {
            reserve_stack_for_faults();
            thread_name = name.empty() ? nullptr : name.c_str();
            catch_panic(body, location);
            thread_name = nullptr;
        }).detach();
        return {};
    } catch (const std::system_error& error) {
        return fail(error.what());
    }
}

void reserve_stack_for_faults() {
#ifdef _WIN32
    ULONG size = FAULT_STACK_RESERVE;
    SetThreadStackGuarantee(&size);
#endif
}

std::string current_thread_name() {
    if (thread_name)
        return thread_name;
    return std::this_thread::get_id() == main_thread ? "main" : "unnamed";
}

} // namespace stillreel

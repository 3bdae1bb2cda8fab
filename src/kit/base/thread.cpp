#include "kit/base/thread.h"

#include "kit/base/panic.h"

#include <system_error>
#include <thread>

namespace stillreel {
namespace {

const std::thread::id main_thread = std::this_thread::get_id();
thread_local const char* thread_name = nullptr;

} // namespace

Result<> spawn_thread(std::string name, std::function<void()> body, std::source_location location) {
    try {
        std::thread([name = std::move(name), body = std::move(body), location] {
            thread_name = name.empty() ? nullptr : name.c_str();
            catch_panic(body, location);
            thread_name = nullptr;
        }).detach();
        return {};
    } catch (const std::system_error& error) {
        return fail(error.what());
    }
}

std::string current_thread_name() {
    if (thread_name)
        return thread_name;
    return std::this_thread::get_id() == main_thread ? "main" : "unnamed";
}

} // namespace stillreel

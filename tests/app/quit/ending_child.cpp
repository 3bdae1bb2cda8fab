// Starts a journal and ends in the way that its argument names.
#include "app/quit/quit.h"
#include "kit/base/panic.h"
#include "kit/base/thread.h"
#include "kit/base/win32.h"
#include "kit/journal/process_journal.h"

#include <future>

extern "C" const IMAGE_TLS_DIRECTORY _tls_used;

using namespace stillreel;

namespace {

const struct Static {
    ~Static() { log_warn("child", "static destructor"); }
} STATIC;

/// What `ExitProcess` does on Windows. Wine leaves the program's own TLS callbacks out.
void exit_as_windows_does(UINT code) {
    for (auto* callback = reinterpret_cast<PIMAGE_TLS_CALLBACK*>(_tls_used.AddressOfCallBacks); *callback; ++callback)
        (*callback)(GetModuleHandleW(nullptr), DLL_PROCESS_DETACH, nullptr);
    TerminateProcess(GetCurrentProcess(), code);
}

/// Runs `body` on a thread of that name, and returns once the thread has ended.
void on_a_worker(std::function<void()> body) {
    auto thread_ended = std::make_shared<std::promise<void>>();
    const std::future<void> broken_promise = thread_ended->get_future();
    std::ignore = spawn_thread("worker", [body = std::move(body), owned = std::move(thread_ended)] { body(); });
    broken_promise.wait();
}

/// A page that may not be touched.
volatile char* forbidden_page() {
    return static_cast<volatile char*>(VirtualAlloc(nullptr, 4096, MEM_RESERVE, PAGE_NOACCESS));
}

/// Calls itself until the stack reaches `end`, and raises there what Windows raises when a stack overflows.
int overflow_at(std::uintptr_t end) {
    volatile char frame[512];
    frame[0] = 1;
    if (reinterpret_cast<std::uintptr_t>(&frame) >= end + sizeof frame)
        return overflow_at(end) + frame[0];
    RaiseException(EXCEPTION_STACK_OVERFLOW, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    return 0;
}

/// Windows raises a stack overflow when what is left of the stack is the reserve that the thread asked for
/// (SetThreadStackGuarantee). Wine 8 ignores the reserve and ends a thread whose stack runs out, so the overflow is
/// played out here, where Windows would raise it.
void overflow_stack() {
    ULONG_PTR low, high;
    GetCurrentThreadStackLimits(&low, &high);
    ULONG guarantee = 0;
    SetThreadStackGuarantee(&guarantee);
    overflow_at(low + guarantee);
}

void fault(std::string_view kind) {
    if (kind == "access-violation")
        *forbidden_page() = 1;
    if (kind == "stack-overflow")
        overflow_stack();
    if (kind == "illegal-instruction")
        __builtin_trap();
}

} // namespace

int main(int, char** arguments) {
    const std::string_view ending = arguments[1];
    init_journal({"Child", "CHILD"}, "1.0");
    init_journal({"Ignored", "CHILD"}, "2.0");
    if (ending == "return")
        return 4;
    if (ending == "exit-process")
        exit_as_windows_does(5);
    if (ending == "hang") {
        log_warn("child", "hanging");
        Sleep(INFINITE);
    }
    if (ending == "panic")
        on_a_worker([] { panic("it broke"); });
    if (ending == "fault") {
        const std::string_view kind = arguments[2];
        if (arguments[3] == std::string_view("main"))
            fault(kind);
        else
            on_a_worker([kind] { fault(kind); });
    }
    if (ending == "handled-fault")
        log_warn("child", "readable: {}", !IsBadReadPtr(const_cast<char*>(forbidden_page()), 1));
    if (ending == "throw")
        std::thread([] { throw std::runtime_error("it escaped"); }).join();
    quit_process(7);
}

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

void panic_on_a_worker() {
    auto thread_ended = std::make_shared<std::promise<void>>();
    const std::future<void> broken_promise = thread_ended->get_future();
    std::ignore = spawn_thread("worker", [owned = std::move(thread_ended)] { panic("it broke"); });
    broken_promise.wait();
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
        panic_on_a_worker();
    if (ending == "throw")
        std::thread([] { throw std::runtime_error("it escaped"); }).join();
    quit_process(7);
}

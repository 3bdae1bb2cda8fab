#include "kit/journal/process_journal.h"

#include "kit/base/panic.h"
#include "kit/base/thread.h"
#include "kit/base/win32.h"
#include "kit/folders/folders.h"
#include "kit/journal/backtrace.h"
#include "kit/journal/fault.h"

#include <cstdlib>
#include <exception>

namespace stillreel {
namespace {

// Atomics and no lock, because the panic and exit paths must not wait. The journal is never destroyed.
std::atomic<Journal*> process_journal = nullptr;
std::atomic<PanicHook> previous_panic_hook = nullptr;
std::atomic<bool> exit_hook_armed = false;
std::atomic<LPTOP_LEVEL_EXCEPTION_FILTER> previous_fault_filter = nullptr;
/// Set while this thread records a fault, which may fault again.
thread_local bool recording_fault = false;

void record_crash(std::string message, std::string location, std::string backtrace) {
    process_journal.load()->write_panic_record({
        .when = unix_seconds(std::chrono::system_clock::now()),
        .message = std::move(message),
        .location = std::move(location),
        .thread = current_thread_name(),
        .backtrace = std::move(backtrace),
    });
}

void journal_panic_hook(const PanicInfo& info) {
    const std::source_location& where = info.location;
    record_crash(std::string(info.message), std::format("{}:{}:{}", where.file_name(), where.line(), where.column()),
                 capture_backtrace());
    if (const PanicHook previous = previous_panic_hook)
        previous(info);
}

/// Runs on the faulting thread once no handler took the exception, so it sees only what ends the process. (A
/// vectored handler would also see the faults that a library expects and handles.) After a stack overflow it runs on
/// the stack's reserve (`reserve_stack_for_faults`).
LONG WINAPI record_fault(EXCEPTION_POINTERS* fault) {
    const LPTOP_LEVEL_EXCEPTION_FILTER previous = previous_fault_filter;
    // The C runtime's filter resumes the exceptions by which C++ unwinds, and runs the handlers of `signal`.
    const LONG action = previous ? previous(fault) : EXCEPTION_CONTINUE_SEARCH;
    if (action != EXCEPTION_CONTINUE_EXECUTION && !std::exchange(recording_fault, true)) {
        const EXCEPTION_RECORD& exception = *fault->ExceptionRecord;
        record_crash(fault_message(exception.ExceptionCode), describe_address(exception.ExceptionAddress),
                     capture_backtrace(exception.ExceptionAddress));
        recording_fault = false;
    }
    return action;
}

/// An exception that nothing catches, as on one of the system's threads, is a panic too.
[[noreturn]] void record_termination() {
    catch_panic([] {
        if (const std::exception_ptr exception = std::current_exception())
            std::rethrow_exception(exception);
        panic("std::terminate was called");
    });
    std::abort();
}

/// Sees an `ExitProcess`, which passes the C runtime's exit list by.
void NTAPI on_tls_event(void*, DWORD reason, void*) {
    if (reason == DLL_PROCESS_DETACH && exit_hook_armed)
        mark_clean_exit();
}

// The linker sorts these sections by name, which puts this one before the C runtime's own callbacks.
[[gnu::used, gnu::section(".CRT$XLAB")]] const PIMAGE_TLS_CALLBACK TLS_CALLBACK = on_tls_event;

std::shared_ptr<Journal> install_journal(const AppIdentity& identity, std::string_view version,
                                         JournalOptions options) {
    const bool exit_hook = options.exit_hook;
    auto journal = std::make_shared<Journal>(resolve_log_dir(identity), identity, version, std::move(options));
    process_journal = journal.get();
    previous_panic_hook = set_panic_hook(journal_panic_hook);
    std::set_terminate(record_termination);
    previous_fault_filter = SetUnhandledExceptionFilter(record_fault);
    reserve_stack_for_faults();
    install_logger(journal, journal->level());
    if (exit_hook) {
        std::atexit(mark_clean_exit);
        exit_hook_armed = true;
    }
    return journal;
}

} // namespace

const Journal& init_journal(const AppIdentity& identity, std::string_view version, JournalOptions options) {
    [[clang::no_destroy]] static const auto journal = install_journal(identity, version, std::move(options));
    return *journal;
}

void mark_clean_exit() {
    if (Journal* journal = process_journal)
        journal->record_clean_exit();
}

} // namespace stillreel

#include "quiet_exit.h"

#include <cstdint>

// Windows has no call for this, so it speaks to the x86-64 Linux kernel itself.
namespace stillreel::wine {
namespace {

constexpr std::uint64_t SYS_RT_SIGACTION = 13;
constexpr std::uint64_t SYS_EXIT_THREAD = 60;
constexpr std::uint64_t SIGNAL_QUIT = 3;
constexpr std::uint64_t SA_RESTORER = 0x04000000;
constexpr std::uint64_t SA_ONSTACK = 0x08000000;

struct SignalAction {
    void (*handler)();
    std::uint64_t flags;
    void (*restorer)();
    std::uint64_t mask;
};

void end_thread() {
    asm volatile("syscall" : : "a"(SYS_EXIT_THREAD), "D"(0));
}

} // namespace

void make_exit_quiet() {
    // The kernel insists on a restorer, although the handler never returns.
    const SignalAction action{end_thread, SA_ONSTACK | SA_RESTORER, end_thread, ~std::uint64_t{0}};
    std::uint64_t call = SYS_RT_SIGACTION;
    asm volatile("mov %[mask_size], %%r10; syscall"
                 : "+a"(call)
                 : "D"(SIGNAL_QUIT), "S"(&action), "d"(nullptr), [mask_size] "i"(sizeof(action.mask))
                 : "rcx", "r10", "r11", "memory");
}

} // namespace stillreel::wine

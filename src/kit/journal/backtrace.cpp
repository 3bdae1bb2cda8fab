#include "kit/journal/backtrace.h"

#include "kit/base/text.h"
#include "kit/base/win32.h"

#include <algorithm>
#include <format>
#include <span>

namespace stillreel {
namespace {

constexpr std::size_t MAX_FRAMES = 64;
constexpr std::size_t MAX_MODULE_PATH = 1024;

} // namespace

std::string describe_address(const void* address) {
    constexpr DWORD BY_ADDRESS = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(BY_ADDRESS, static_cast<const wchar_t*>(address), &module))
        return std::format("{}", address);
    wchar_t buffer[MAX_MODULE_PATH];
    const std::filesystem::path path = std::wstring_view(buffer, GetModuleFileNameW(module, buffer, std::size(buffer)));
    // A module's handle is the address it was loaded at.
    const auto offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(module);
    return std::format("{}+{:#x}", path_text(path.filename()), offset);
}

std::string capture_backtrace(const void* fault) {
    void* frames[MAX_FRAMES];
    std::span<void*> stack(frames, CaptureStackBackTrace(0, std::size(frames), frames, nullptr));
    if (const auto faulted = std::ranges::find(stack, fault); fault && faulted != stack.end())
        stack = {faulted, stack.end()};
    std::string text;
    for (const void* address : stack)
        text += describe_address(address) + '\n';
    return text;
}

} // namespace stillreel

#include "kit/installer/installer.h"

#include "kit/base/text.h"
#include "kit/base/win32.h"
#include "kit/installer/command_line.h"

namespace stillreel {
namespace {

std::vector<std::string> installer_arguments(const std::filesystem::path& log_file) {
    return {"/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/RELAUNCH=1", "/LOG=" + path_text(log_file)};
}

/// A copy of a standard handle that a child can inherit; null when this process has none.
UniqueHandle inheritable_standard_handle(DWORD which) {
    const HANDLE own = GetStdHandle(which);
    HANDLE copy = nullptr;
    if (own && own != INVALID_HANDLE_VALUE)
        DuplicateHandle(GetCurrentProcess(), own, GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS);
    return UniqueHandle(copy);
}

} // namespace

Result<> run_installer(const std::filesystem::path& installer, const std::filesystem::path& update_folder) {
    const auto line = build_command_line(path_text(installer), installer_arguments(update_folder / "setup.log"));
    RETURN_IF_ERROR(line);
    std::wstring writable_line = to_utf16(*line);

    const UniqueHandle input = inheritable_standard_handle(STD_INPUT_HANDLE);
    const UniqueHandle output = inheritable_standard_handle(STD_OUTPUT_HANDLE);
    const UniqueHandle errors = inheritable_standard_handle(STD_ERROR_HANDLE);
    STARTUPINFOW startup{.cb = sizeof startup,
                         .dwFlags = input || output || errors ? STARTF_USESTDHANDLES : DWORD{0},
                         .hStdInput = input.get(),
                         .hStdOutput = output.get(),
                         .hStdError = errors.get()};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(installer.c_str(), writable_line.data(), nullptr, nullptr, /*bInheritHandles=*/TRUE,
                        DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP | CREATE_UNICODE_ENVIRONMENT, nullptr, nullptr,
                        &startup, &started))
        return fail(last_error("CreateProcessW"));
    const UniqueHandle process(started.hProcess), thread(started.hThread);
    return {};
}

} // namespace stillreel

/*
 * Turns the command line into a list of absolute file paths, without checking that the files
 * exist.
 */
#include "app/launch/file_arguments.h"

#include "kit/base/win32.h"

#include <ranges>

namespace stillreel {
namespace {

/// The argument itself when the system cannot make it absolute.
std::filesystem::path full_path(const wchar_t* argument) {
    // With no buffer the call gives the size needed, terminating zero included. The second call
    // gives the length without it, so a result of 0 or one not below the size means failure.
    std::wstring path(GetFullPathNameW(argument, 0, nullptr, nullptr), L'\0');
    const DWORD length = GetFullPathNameW(argument, static_cast<DWORD>(path.size()), path.data(), nullptr);
    return length > 0 && length < path.size() ? path.c_str() : argument;
}

} // namespace

std::vector<std::filesystem::path> file_arguments(std::span<const wchar_t* const> arguments) {
    std::vector<std::filesystem::path> files;
    for (const wchar_t* argument : arguments | std::views::drop(1))
        if (argument[0] != L'-')
            files.push_back(full_path(argument));
    return files;
}

} // namespace stillreel

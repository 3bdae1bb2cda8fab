/*
 * Reads environment variables, through the wide call on Windows and getenv elsewhere.
 * environment_text builds on environment_path and gives none where exact_path_text does.
 */
#include "kit/base/environment.h"

#include "kit/base/text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdlib>
#endif

namespace stillreel {

std::optional<std::filesystem::path> environment_path(std::string_view name) {
#ifdef _WIN32
    const std::wstring wide_name = to_utf16(name);
    std::wstring value;
    for (;;) {
        // An empty value and a missing variable both give 0.
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetEnvironmentVariableW(wide_name.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND)
            return std::nullopt;
        // A buffer that is too small gives the size needed with the terminator, otherwise the
        // length comes without it: for a value of three characters the first round gives 4, the
        // second 3, which ends the loop. A value that grew in between takes another round.
        const bool complete = length == 0 || length < value.size();
        value.resize(length);
        if (complete)
            return value;
    }
#else
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::optional<std::filesystem::path>(value) : std::nullopt;
#endif
}

std::optional<std::string> environment_text(std::string_view name) {
    return environment_path(name).and_then(exact_path_text);
}

} // namespace stillreel

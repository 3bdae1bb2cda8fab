#include "app/conductor/builtin_clip.h"

#include "kit/base/win32.h"

#include <system_error>

namespace stillreel {
namespace {

namespace fs = std::filesystem;

constexpr std::wstring_view CLIP_NAME = L"minute-of-silence.mp4";
constexpr DWORD LONGEST_PATH = 32768;

/// Empty when it is not known.
fs::path running_program_folder() {
    std::wstring program(LONGEST_PATH, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), LONGEST_PATH));
    return fs::path(program).parent_path();
}

} // namespace

std::optional<fs::path> find_builtin_clip() {
    const fs::path folder = running_program_folder();
    return folder.empty() ? std::nullopt : find_builtin_clip(folder);
}

std::optional<fs::path> find_builtin_clip(const fs::path& program_folder) {
    for (const fs::path& folder : {program_folder / ".." / "Resources", program_folder}) {
        std::error_code error;
        if (!fs::is_regular_file(folder / CLIP_NAME, error))
            continue;
        const fs::path clip = fs::canonical(folder / CLIP_NAME, error);
        return error ? std::nullopt : std::optional(clip);
    }
    return std::nullopt;
}

fs::path expected_builtin_clip() {
    return running_program_folder() / CLIP_NAME;
}

} // namespace stillreel

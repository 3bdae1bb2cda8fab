#include "kit/folders/folders.h"

#include "kit/base/text.h"
#include "kit/base/win32.h"

#include <format>

namespace stillreel {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> unless_empty(std::optional<fs::path> value) {
    return value && !value->empty() ? value : std::nullopt;
}

fs::path program_folder(std::string_view base_variable, const AppIdentity& identity, const EnvPathLookup& env) {
    if (auto folder = data_dir_override(identity, env))
        return *folder;
    const auto base = unless_empty(env(base_variable));
    return (base ? *base : temporary_folder()) / path_from_text(identity.name);
}

} // namespace

fs::path temporary_folder() {
    auto get_path = find_system_function<decltype(GetTempPathW)>(L"kernel32.dll", "GetTempPath2W");
    if (!get_path)
        get_path = GetTempPathW;
    std::wstring folder;
    // A buffer that is too small is answered with the size needed.
    for (;;) {
        const DWORD length = get_path(static_cast<DWORD>(folder.size()), folder.data());
        const bool complete = length <= folder.size();
        folder.resize(length);
        if (complete)
            return folder;
    }
}

std::optional<fs::path> data_dir_override(const AppIdentity& identity, const EnvPathLookup& env) {
    return unless_empty(env(std::format("{}_DATA_DIR", identity.env_prefix)));
}

fs::path resolve_data_dir(const AppIdentity& identity, const EnvPathLookup& env) {
    return program_folder("APPDATA", identity, env);
}

fs::path resolve_log_dir(const AppIdentity& identity, const EnvPathLookup& env) {
    return program_folder("LOCALAPPDATA", identity, env) / "Logs";
}

std::vector<fs::directory_entry> list_folder(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        entries.push_back(*entry);
    return entries;
}

} // namespace stillreel

/*
 * Keeps a list of files with the latest in front and no path twice, and stores it as JSON in the
 * data folder. Loading rebuilds the list through `push_recent`, so a stored list is held to the
 * same rules as one built by use.
 */
#include "app/store/recent.h"

#include "app/store/atomic_write.h"
#include "app/store/json_file.h"
#include "app/store/recent_json.h"
#include "core/paths.h"
#include "kit/base/text.h"
#include "kit/base/win32.h"
#include "kit/folders/broken_copy.h"

#include <ranges>
#include <system_error>

namespace stillreel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FILE_NAME = "recent.json";

/// By the rules of no particular language.
std::wstring lower_case(const fs::path& path) {
    const std::wstring text = to_utf16(path_text(path));
    const int length = static_cast<int>(text.size());
    // This mapping keeps the length, so a buffer of the same size will do. For an empty path the
    // call fails, and the copy stays empty.
    std::wstring lower = text;
    LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, text.data(), length, lower.data(), length, nullptr, nullptr,
                  0);
    return lower;
}

} // namespace

bool same_path(const fs::path& a, const fs::path& b) {
    return same_components(a, b) || lower_case(a) == lower_case(b);
}

void forget_recent(RecentFiles& recent, const fs::path& path) {
    std::erase_if(recent, [&](const fs::path& entry) { return same_path(entry, path); });
}

void push_recent(RecentFiles& recent, fs::path path) {
    // Removing first lets a known path move to the front: A, B, C with b pushed becomes b, A, C,
    // in the new spelling.
    forget_recent(recent, path);
    recent.insert(recent.begin(), std::move(path));
    if (recent.size() > MAX_RECENT_FILES)
        recent.resize(MAX_RECENT_FILES);
}

RecentFiles keep_existing_recent(RecentFiles recent) {
    std::error_code ignored;
    // An entry whose check fails, say on a drive that is not connected, is dropped like a missing
    // file.
    std::erase_if(recent, [&](const fs::path& entry) { return !fs::is_regular_file(entry, ignored); });
    return recent;
}

RecentFiles load_recent(const fs::path& data_dir) {
    const fs::path file = data_dir / FILE_NAME;
    const std::string bytes = read_file(file).value_or("");
    if (is_blank_json_file(bytes))
        return {};
    const Result<RecentFiles> stored = recent_from_json(bytes);
    if (!stored) {
        // The next save replaces the file, so its unreadable text is kept aside first.
        keep_broken_copy(file, bytes);
        return {};
    }
    RecentFiles recent;
    // Pushing from the back keeps the order, and the first of two equal paths stays: A, B, a loads
    // as A, B.
    for (const fs::path& path : *stored | std::views::reverse)
        push_recent(recent, path);
    return recent;
}

Result<> save_recent(const RecentFiles& recent, const fs::path& data_dir) {
    const Result<std::string> text = recent_to_json(recent);
    RETURN_IF_ERROR(text);
    return write_atomic(data_dir / FILE_NAME, *text);
}

} // namespace stillreel

#include "core/paths.h"

#include "kit/base/text.h"

namespace stillreel {
namespace {

/// Unlike `lexically_normal` this keeps "..", which after a link names another folder.
std::filesystem::path without_empty_steps(const std::filesystem::path& path) {
    std::filesystem::path result = path.root_path().make_preferred();
    for (const std::filesystem::path& component : path.relative_path()) {
        if (!component.empty() && component != ".")
            result /= component;
    }
    return result;
}

} // namespace

std::string display_name(const std::filesystem::path& path) {
    const std::filesystem::path name = without_empty_steps(path).filename();
    return path_text(name.empty() || name == ".." ? path : name);
}

bool same_components(const std::filesystem::path& a, const std::filesystem::path& b) {
    return without_empty_steps(a) == without_empty_steps(b);
}

} // namespace stillreel

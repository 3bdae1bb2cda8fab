#pragma once

#include <filesystem>
#include <string>

namespace stillreel {

/// How Media Foundation wants a path: without the `\\?\` prefix, which it does not understand.
std::string media_url_from_path(const std::filesystem::path& path);

} // namespace stillreel

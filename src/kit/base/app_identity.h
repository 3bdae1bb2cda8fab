#pragma once

#include <string_view>

namespace stillreel {

/// All that the kit knows of the program it serves.
struct AppIdentity {
    /// Names its folders and its log files.
    std::string_view name;
    /// Begins the names of its environment variables.
    std::string_view env_prefix;
};

} // namespace stillreel

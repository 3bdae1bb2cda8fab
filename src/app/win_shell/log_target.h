/*
 * Names the log target that the window shell's messages carry.
 */
#pragma once

#include <string_view>

namespace stillreel {

inline constexpr std::string_view SHELL_LOG = "stillreel::win_shell";

} // namespace stillreel
